/*
 * Drives the "Načíst ze skriptu…" dialog through real key presses and clicks, pasting generated
 * scripts into its boxes and checking what the tab's form, panes and status bar hold afterwards.
 * Each test hands a handler to obsluzModalni before pressing Ctrl+O, because that press opens the
 * modal dialog and the handler does the work inside it. The test then waits until no modal widget
 * remains before checking results. The anonymous-namespace helpers share the work: vloz pastes
 * through the clipboard, odpovez answers the replace question from a polling timer, and Okno sets
 * up the settings tab with a known two-entry script.
 */
#include "app/hlavni.h"
#include "app/zalozka_highskore.h"
#include "app/zalozka_menu.h"
#include "app/zalozka_nastaveni.h"
#include "app/zalozka_titulky.h"
#include "generators/generuj_highskore.h"
#include "generators/generuj_menu.h"
#include "generators/generuj_nastaveni.h"
#include "generators/generuj_titulky.h"
#include "generators/nove_vstupy.h"
#include "na_displeji.h"
#include "pomocnici.h"
#include "systemovy_vstup.h"
#include "ui/pole_kodu.h"
#include "vlozene_texty.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

using generatory::Udalost;

// "Načíst ze skriptu…" as a person uses it, on a real X server: Ctrl+O, a paste with Ctrl+V into
// each box, "Načíst" pressed from the keyboard, the question answered either way (Alt+A for
// "Ano").

namespace {

// Two settings entries; Okno generates its script from them, and nacteni expects the tab's input
// to equal them after a successful read-back. The last two fields of each entry hold two
// ';'-separated parts apiece.
const std::vector<generatory::PolozkaNastaveni> dvePolozky{
    {"Zvuk", "200", "150", "ano;ne", "global.zvuk = 1;global.zvuk = 0"},
    {"Hudba", "200", "180", "nahlas;potichu", "global.hudba = 1;global.hudba = 0"}};

// Pastes the text into the box as a person does: a click into it, Ctrl+A, Ctrl+V.
void vloz(QPlainTextEdit* box, const QString& text) {
    // The clipboard is filled first so that Ctrl+V inserts exactly this text; Ctrl+A selects the
    // box's old content, so the paste replaces it instead of adding to it.
    QGuiApplication::clipboard()->setText(text);
    QTest::mouseClick(box->viewport(), Qt::LeftButton);
    // The keys go to fokus(), so the click's focus change must have landed on the box before they
    // are sent.
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(fokus(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(fokus(), Qt::Key_V, Qt::ControlModifier);
}

// Answers the question box once it stands over the dialog.
void odpovez(bool ano, bool& polozena) {
    // Polling is needed because the question opens modally while "Načíst" is being pressed, and
    // that press does not return until the question closes. The timer fires inside the question's
    // own event loop.
    auto* casovac = new QTimer;
    casovac->setInterval(10);
    QObject::connect(casovac, &QTimer::timeout, casovac, [casovac, ano, &polozena] {
        QWidget* otazka = QApplication::activeModalWidget();
        // Any other modal widget, such as the load dialog itself, is skipped; polling goes on
        // until the box named "Otazka" is on top.
        if (!otazka || otazka->objectName() != QLatin1String("Otazka"))
            return;
        // Stopping on the first match means the answer is given only once; deleteLater is used
        // because the timer is being deleted from within its own slot.
        casovac->stop();
        casovac->deleteLater();
        // polozena is captured by reference, so the caller's bool must outlive the question;
        // nacteni keeps it in the test body, which lives until the dialog is gone.
        polozena = true;
        aktivuj(otazka);
        // Focus starts on "Ne", so Space refuses; Alt+A picks "Ano" by its mnemonic.
        QCOMPARE(fokus()->objectName(), QStringLiteral("Ne"));
        QCOMPARE(otazka->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text(),
                 QStringLiteral("Nahradit obsah záložky Nastavení?"));
        if (ano)
            QTest::keyClick(fokus(), Qt::Key_A, Qt::AltModifier);
        else
            QTest::keyClick(fokus(), Qt::Key_Space);
    });
    casovac->start();
}

// Texts come back in findChildren order, which the callers compare against the Create, Step, Draw
// order of the boxes.
QStringList textyBoxu(QWidget* dialog) {
    QStringList texty;
    for (const QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
        texty << box->toPlainText();
    return texty;
}

// The settings tab holding the two entries, their script in the panes.
struct Okno {
    // Members initialise in declaration order, so hlavni is fully built before nastaveni searches
    // it; swapping the two lines would search an object not yet constructed.
    THlavni hlavni;
    ZalozkaNastaveni* nastaveni = hlavni.findChild<ZalozkaNastaveni*>();
    // The script generated from dvePolozky; tests paste its per-event lines and expect the panes
    // to hold them after loading.
    generatory::Skript skript = generatory::GenerujNastaveni(dvePolozky);

    Okno() {
        // Index 1 is the Nastavení tab, as the rows of dialogZalozky_data show, so Ctrl+O opens
        // that tab's dialog.
        najdi<QTabWidget>(&hlavni, "PageControl1")->setCurrentIndex(1);
        aktivuj(&hlavni);
    }
    // Joins the script's lines for one event through textRadku; this is the exact text a pane
    // should hold.
    QString text(Udalost udalost) const { return textRadku(skript.radky(udalost)); }
};

} // namespace

class TestNacteniSkriptu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dialogZalozky_data();
    void dialogZalozky();
    void nacteni_data();
    void nacteni();
#ifdef Q_OS_WIN
    void vlozeniSCrLf();
#endif
    void odmitnutiNechaTexty();
    void barvaMimoSeznam();
    void novaOkna();
    void dlouheVlozeni_data();
    void dlouheVlozeni();
    void stavPoNacteni_data();
    void stavPoNacteni();
};

// Ctrl+O opens the dialog of the active tab: its caption, one box per pane named by its event,
// and Enter in a box makes a new line without pressing a button. Escape, Alt+Z and Space on
// "Zrušit" each close it.
void TestNacteniSkriptu::dialogZalozky_data() {
    // zavreni picks how the dialog is closed: 0 is Escape, 1 is Alt+Z, and 2 tabs to "Zrusit" and
    // presses Space.
    QTest::addColumn<int>("zalozka");
    QTest::addColumn<QString>("nazev");
    QTest::addColumn<QStringList>("udalosti");
    QTest::addColumn<int>("zavreni");
    QTest::addRow("Menu, Escape") << 0 << "Menu" << QStringList{"Create", "Step", "Draw"} << 0;
    QTest::addRow("Nastavení, Alt+Z")
        << 1 << "Nastavení" << QStringList{"Create", "Step", "Draw"} << 1;
    // HighSkóre has only a Draw box, and Titulky has Alarm[0] where the others have Step, so the
    // expected box names differ per tab.
    QTest::addRow("HighSkóre, Zrušit") << 2 << "HighSkóre" << QStringList{"Draw"} << 2;
    QTest::addRow("Titulky, Escape")
        << 3 << "Titulky" << QStringList{"Create", "Alarm[0]", "Draw"} << 0;
}

void TestNacteniSkriptu::dialogZalozky() {
    QFETCH(int, zalozka);
    QFETCH(QString, nazev);
    QFETCH(QStringList, udalosti);
    QFETCH(int, zavreni);
    THlavni okno;
    najdi<QTabWidget>(&okno, "PageControl1")->setCurrentIndex(zalozka);
    aktivuj(&okno);

    bool otevren = false;
    // otevren records that the handler ran at all; without it, a Ctrl+O that opens nothing would
    // pass silently.
    obsluzModalni([&](QWidget* dialog) {
        otevren = true;
        aktivuj(dialog);
        QCOMPARE(dialog->windowTitle(), "Kodovar - Načíst ze skriptu: " + nazev);
        QStringList nazvy;
        for (const QPlainTextEdit* box : dialog->findChildren<QPlainTextEdit*>())
            nazvy << box->accessibleName();
        QCOMPARE(nazvy, udalosti);
        // The first box is Create for three of the tabs and Draw for HighSkóre.
        auto* prvni = dialog->findChildren<QPlainTextEdit*>().front();
        QTest::mouseClick(prvni->viewport(), Qt::LeftButton);
        QTest::keyClicks(fokus(), QStringLiteral("a"));
        // Return must insert a line break rather than trigger a default button; "a\nb" and a
        // still-visible dialog prove both.
        QTest::keyClick(fokus(), Qt::Key_Return);
        QTest::keyClicks(fokus(), QStringLiteral("b"));
        QCOMPARE(prvni->toPlainText(), QStringLiteral("a\nb"));
        QVERIFY(dialog->isVisible());
        if (zavreni == 2) {
            tabulatoremNa(QStringLiteral("Zrusit"));
            QTest::keyClick(fokus(), Qt::Key_Space);
        } else {
            QTest::keyClick(fokus(), zavreni == 0 ? Qt::Key_Escape : Qt::Key_Z,
                            zavreni == 0 ? Qt::NoModifier : Qt::AltModifier);
        }
        QTRY_VERIFY(!dialog->isVisible());
    });
    QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(otevren);
}

// Pasted into the boxes, the script becomes the form again; over a form that is not a new
// window's, only when the author answers "Ano".
void TestNacteniSkriptu::nacteni_data() {
    // prazdna leaves the tab untouched so that no question is asked; ano is the answer given when
    // one is asked; preodsazeno pastes a re-indented copy of the script.
    QTest::addColumn<bool>("prazdna");
    QTest::addColumn<bool>("ano");
    QTest::addColumn<bool>("preodsazeno");
    QTest::addRow("empty tab, no question") << true << false << false;
    QTest::addRow("question answered Ano") << false << true << false;
    QTest::addRow("question answered Ne") << false << false << false;
    QTest::addRow("re-indented with tabs and doubled blanks") << true << false << true;
}

void TestNacteniSkriptu::nacteni() {
    QFETCH(bool, prazdna);
    QFETCH(bool, ano);
    QFETCH(bool, preodsazeno);
    Okno o;
    // The last row pastes text changed by preodsazeny. The panes are still checked against o.text,
    // not the pasted text, so the panes hold the script as generated rather than as pasted.
    const VlozenySkript vlozeny =
        preodsazeno ? preodsazeny(VlozenySkript::z(o.skript)) : VlozenySkript::z(o.skript);
    const auto vlozenyText = [&vlozeny](Udalost u) {
        return QString::fromStdString(vlozeny.text(u));
    };
    const std::vector<generatory::PolozkaNastaveni> jina{{"Jazyk", "10", "20", "cs;en", "a();b()"}};
    // Filling the tab with jina makes its form differ from a new window's, which is what makes the
    // question appear.
    if (!prazdna)
        o.nastaveni->nastavVstup(jina);

    bool otazka = false;
    bool zustalOtevren = false;
    obsluzModalni([&](QWidget* dialog) {
        aktivuj(dialog);
        // Each box is named "Vlozeni" plus the event's title, as in "VlozeniDraw" used by
        // dlouheVlozeni.
        for (Udalost u : {Udalost::Create, Udalost::Step, Udalost::Draw})
            vloz(najdi<QPlainTextEdit>(
                     dialog, qPrintable(QStringLiteral("Vlozeni") +
                                        QString::fromUtf8(generatory::TitulekUdalosti(u)))),
                 vlozenyText(u));
        // The answerer must be started before the press that opens the question, since that press
        // blocks until the question is answered.
        if (!prazdna)
            odpovez(ano, otazka);
        tabulatoremNa(QStringLiteral("Nacist"));
        QTest::keyClick(fokus(), Qt::Key_Space);
        // After "Ne" the dialog stays open with its pasted texts kept; it is closed here so that
        // the Ctrl+O press can return.
        zustalOtevren = dialog->isVisible();
        if (zustalOtevren) {
            QCOMPARE(textyBoxu(dialog),
                     (QStringList{vlozenyText(Udalost::Create), vlozenyText(Udalost::Step),
                                  vlozenyText(Udalost::Draw)}));
            dialog->close();
        }
    });
    QTest::keyClick(&o.hlavni, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Worked case: prazdna false and ano false gives a question asked, nacteno false, the dialog
    // left open and the input still jina. prazdna true gives no question and the entries loaded.
    QCOMPARE(otazka, !prazdna);
    const bool nacteno = prazdna || ano;
    QCOMPARE(zustalOtevren, !nacteno);
    QCOMPARE(o.nastaveni->vstup(), nacteno ? dvePolozky : jina);
    // Both must read -1 whichever way the question went.
    QCOMPARE(o.hlavni.KtereUpravit(), -1);
    QCOMPARE(o.hlavni.Ktere2Upravit(), -1);
    if (nacteno)
        for (Udalost u : {Udalost::Create, Udalost::Step, Udalost::Draw})
            QCOMPARE(o.nastaveni->panely()->panel(u)->toPlainText(), o.text(u));
}

#ifdef Q_OS_WIN
// A script copied from a Windows program stands on the system's clipboard with CRLF line ends;
// put there by the system's own calls and pasted with Ctrl+V pressed the system's way, it reads
// back as the script it is.
void TestNacteniSkriptu::vlozeniSCrLf() {
    Okno o;
    QString zprava;
    obsluzModalni([&](QWidget* dialog) {
        aktivuj(dialog);
        for (Udalost u : {Udalost::Create, Udalost::Step, Udalost::Draw}) {
            auto* box = najdi<QPlainTextEdit>(
                dialog, qPrintable(QStringLiteral("Vlozeni") +
                                   QString::fromUtf8(generatory::TitulekUdalosti(u))));
            // Every \n is turned into CRLF before the text goes to the system clipboard; the box
            // must still end up holding the LF-only script. QTRY_COMPARE waits because system key
            // input arrives through the event queue.
            QVERIFY(doSchrankySystemem(o.text(u).replace(u'\n', QStringLiteral("\r\n"))));
            QTest::mouseClick(box->viewport(), Qt::LeftButton);
            QTRY_VERIFY(box->hasFocus());
            QVERIFY(stiskniSystemem({VK_CONTROL, 'V'}));
            QTRY_COMPARE(box->toPlainText(), o.text(u));
        }
        tabulatoremNa(QStringLiteral("Nacist"));
        QTest::keyClick(fokus(), Qt::Key_Space);
        // A visible dialog means the load was refused; its message is kept so the failure report
        // shows it.
        if (dialog->isVisible()) {
            zprava = najdi<QLabel>(dialog, "Zprava")->text();
            dialog->close();
        }
    });
    QTest::keyClick(&o.hlavni, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(zprava.isEmpty(), qPrintable(zprava));
    QCOMPARE(o.nastaveni->vstup(), dvePolozky);
    for (Udalost u : {Udalost::Create, Udalost::Step, Udalost::Draw})
        QCOMPARE(o.nastaveni->panely()->panel(u)->toPlainText(), o.text(u));
}
#endif

// A refusal changes nothing: the message stands in the dialog, every pasted text stays, and
// the cursor waits on the line it names.
void TestNacteniSkriptu::odmitnutiNechaTexty() {
    Okno o;
    QString draw = o.text(Udalost::Draw);
    // Changes one number on the Draw line that draws "potichu"; the refusal is then expected to
    // name exactly that line.
    draw.replace(QStringLiteral("(380,180,\"potichu\""), QStringLiteral("(380,190,\"potichu\""));
    // Counts the newlines before "potichu" and adds one to get a 1-based line: with two newlines
    // before it, radek is 3. blockNumber is 0-based, hence radek - 1 below.
    const int radek = draw.left(draw.indexOf(QStringLiteral("potichu"))).count(u'\n') + 1;

    obsluzModalni([&](QWidget* dialog) {
        aktivuj(dialog);
        const QStringList texty{o.text(Udalost::Create), o.text(Udalost::Step), draw};
        const auto boxy = dialog->findChildren<QPlainTextEdit*>();
        for (int i = 0; i < 3; ++i)
            vloz(boxy[i], texty[i]);
        tabulatoremNa(QStringLiteral("Nacist"));
        QTest::keyClick(fokus(), Qt::Key_Space);
        QVERIFY(dialog->isVisible());
        auto* zprava = najdi<QLabel>(dialog, "Zprava");
        QVERIFY(zprava->isVisible());
        QVERIFY2(zprava->text().startsWith(QStringLiteral("Draw, řádek %1:").arg(radek)),
                 qPrintable(zprava->text()));
        QCOMPARE(textyBoxu(dialog), texty);
        QCOMPARE(fokus(), boxy[2]);
        QCOMPARE(boxy[2]->textCursor().blockNumber(), radek - 1);
        dialog->close();
    });
    QTest::keyClick(&o.hlavni, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Okno's tab was never filled, so after the refusal its input must still be empty.
    QVERIFY(o.nastaveni->vstup().empty());
    QVERIFY(o.nastaveni->panely()->panel(Udalost::Draw)->toPlainText().isEmpty());
}

// A script whose colour no colour box can hold is refused, and the tab keeps what it held.
void TestNacteniSkriptu::barvaMimoSeznam() {
    THlavni okno;
    // Index 3 is the Titulky tab.
    najdi<QTabWidget>(&okno, "PageControl1")->setCurrentIndex(3);
    aktivuj(&okno);
    auto* titulky = okno.findChild<ZalozkaTitulky*>();
    generatory::VstupTitulku vstup = titulky->vstup();
    vstup.polozky = {{"Programovani", true}};
    // The position colour is set to "c_orange", and the test expects the load to refuse it with a
    // message containing "nepřevezme".
    vstup.barvaPozice = "c_orange";
    const generatory::Skript skript = generatory::GenerujTitulky(vstup);

    obsluzModalni([&](QWidget* dialog) {
        aktivuj(dialog);
        const auto boxy = dialog->findChildren<QPlainTextEdit*>();
        for (int i = 0; i < 3; ++i)
            vloz(boxy[i], textRadku(skript.radky(titulky->udalostiPanelu()[i])));
        tabulatoremNa(QStringLiteral("Nacist"));
        QTest::keyClick(fokus(), Qt::Key_Space);
        QVERIFY(dialog->isVisible());
        QVERIFY2(najdi<QLabel>(dialog, "Zprava")->text().contains(QStringLiteral("nepřevezme")),
                 qPrintable(najdi<QLabel>(dialog, "Zprava")->text()));
        dialog->close();
    });
    QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The tab must still equal a new window's form, and the Create pane must stay empty.
    QVERIFY(titulky->vstup() == titulky->novyVstup());
    QVERIFY(titulky->panely()->panel(Udalost::Create)->toPlainText().isEmpty());
}

// A new window's forms ask no question before they are replaced.
void TestNacteniSkriptu::novaOkna() {
    THlavni okno;
    // One generic lambda serves each tab type; each tab of a fresh window equals its novyVstup,
    // which is the state that asks no question before being replaced.
    const auto nova = [](const auto* stranka) { return stranka->vstup() == stranka->novyVstup(); };
    QVERIFY(nova(okno.findChild<ZalozkaMenu*>()));
    QVERIFY(nova(okno.findChild<ZalozkaNastaveni*>()));
    QVERIFY(nova(okno.findChild<ZalozkaHighskore*>()));
    QVERIFY(nova(okno.findChild<ZalozkaTitulky*>()));
}

// A paste too long for a box stays out whole and the message line says how long it may be; one
// as long as the box takes goes in whole.
void TestNacteniSkriptu::dlouheVlozeni_data() {
    QTest::addColumn<QString>("vlozeny");
    QTest::addColumn<bool>("prijat");
    QString radky;
    // Repeats one line, escaped non-ASCII characters included, until the text reaches at least ten
    // million characters.
    while (radky.size() < 10'000'000)
        radky += QStringLiteral("draw_text(200,100,\"Polo\u017Eka\u00A0\u010D\");\n");
    QTest::addRow("ten megabytes of lines") << radky << false;
    QTest::addRow("one line of ten megabytes") << QString(10'000'000, QLatin1Char('x')) << false;
    // The two rows below sit on the boundary: NejvetsiVlozeniKodu + 1 characters are refused, and
    // exactly NejvetsiVlozeniKodu are accepted.
    QTest::addRow("one character over") << radky.left(NejvetsiVlozeniKodu + 1) << false;
    QTest::addRow("as long as the box takes") << radky.left(NejvetsiVlozeniKodu) << true;
}

void TestNacteniSkriptu::dlouheVlozeni() {
    QFETCH(QString, vlozeny);
    QFETCH(bool, prijat);
    Okno o;
    bool otevren = false;
    obsluzModalni([&](QWidget* dialog) {
        otevren = true;
        aktivuj(dialog);
        auto* box = najdi<QPlainTextEdit>(dialog, "VlozeniDraw");
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        // Typing "puvodni" first lets the refused rows prove the box kept its old text, even
        // though vloz selects it all before pasting.
        QTest::keyClicks(fokus(), QStringLiteral("puvodni"));
        vloz(box, vlozeny);
        auto* zprava = najdi<QLabel>(dialog, "Zprava");
        if (prijat) {
            QCOMPARE(PresnyText(box), vlozeny);
            QVERIFY(zprava->isHidden());
        } else {
            QCOMPARE(PresnyText(box), QStringLiteral("puvodni"));
            QVERIFY(zprava->isVisible());
            // Both counts are formatted with the Czech locale, so the digit grouping matches the
            // message.
            const QLocale cesky(QLocale::Czech);
            QCOMPARE(zprava->text(),
                     QStringLiteral("Vložený text je pro toto pole příliš dlouhý (%1 znaků). Pole "
                                    "přijme najednou nejvýše %2 znaků; nic z vloženého textu "
                                    "nebylo vloženo.")
                         .arg(cesky.toString(vlozeny.size()), cesky.toString(NejvetsiVlozeniKodu)));
        }
        dialog->close();
    });
    QTest::keyClick(&o.hlavni, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(otevren);
}

namespace {

// Joins each listed event's script lines, in the order given, to match the order of the dialog's
// boxes.
QStringList textyUdalosti(const generatory::Skript& skript,
                          std::initializer_list<Udalost> udalosti) {
    QStringList texty;
    for (Udalost u : udalosti)
        texty << textRadku(skript.radky(u));
    return texty;
}

} // namespace

void TestNacteniSkriptu::stavPoNacteni_data() {
    QTest::addColumn<int>("zalozka");
    QTest::addColumn<QStringList>("texty");
    QTest::addColumn<QString>("tlacitko");
    QTest::addColumn<QString>("stav");

    generatory::VstupMenu menu = generatory::NoveMenu();
    // pocet is "3", and rows 1 and 2 are filled in besides row 0, so the status expects "3
    // položky".
    menu.pocet = "3";
    menu.radky[1] = {"Moznosti", "250", "180", "room_goto(moznosti)"};
    menu.radky[2] = {"Konec", "250", "210", "game_end()"};
    QTest::addRow("Menu") << 0
                          << textyUdalosti(generatory::GenerujMenu(menu),
                                           {Udalost::Create, Udalost::Step, Udalost::Draw})
                          << "sButton1"
                          << "Načteno do záložky Menu: 3 položky";
    QTest::addRow("Nastavení") << 1
                               << textyUdalosti(generatory::GenerujNastaveni({dvePolozky[0]}),
                                                {Udalost::Create, Udalost::Step, Udalost::Draw})
                               << "sButton2"
                               << "Načteno do záložky Nastavení: 1 položka";
    std::vector<generatory::PolozkaHighskore> skore;
    // Five rows are built, numbered 1 to 5, giving "5 řádků".
    for (int i = 0; i < 5; ++i)
        skore.push_back({std::to_string(i + 1), "global.nick" + std::to_string(i),
                         "global.skore" + std::to_string(i)});
    QTest::addRow("HighSkóre") << 2
                               << textyUdalosti(generatory::GenerujHighskore(skore),
                                                {Udalost::Draw})
                               << "sButton3"
                               << "Načteno do záložky HighSkóre: 5 řádků";
    generatory::VstupTitulku titulky = generatory::NoveTitulky();
    // Two items marked true and three marked false give "2 pozice, 3 osoby".
    titulky.polozky = {
        {"Grafika", true}, {"Jan", false}, {"Petr", false}, {"Hudba", true}, {"Eva", false}};
    QTest::addRow("Titulky") << 3
                             << textyUdalosti(generatory::GenerujTitulky(titulky),
                                              {Udalost::Create, Udalost::Alarm0, Udalost::Draw})
                             << "sButton4"
                             << "Načteno do záložky Titulky: 2 pozice, 3 osoby";
}

// The status bar says what a read-back brought in, "Načíst" pressed with Alt+N; the tab's next
// generation leaves it empty, as any generation does.
void TestNacteniSkriptu::stavPoNacteni() {
    QFETCH(int, zalozka);
    QFETCH(QStringList, texty);
    QFETCH(QString, tlacitko);
    QFETCH(QString, stav);
    THlavni okno;
    najdi<QTabWidget>(&okno, "PageControl1")->setCurrentIndex(zalozka);
    aktivuj(&okno);
    obsluzModalni([&](QWidget* dialog) {
        aktivuj(dialog);
        const QList<QPlainTextEdit*> boxy = dialog->findChildren<QPlainTextEdit*>();
        // The texts must match the boxes one to one: three boxes, or one for HighSkóre.
        QCOMPARE(boxy.size(), texty.size());
        for (qsizetype i = 0; i < boxy.size(); ++i)
            vloz(boxy[i], texty[i]);
        // Alt+N presses "Načíst" by its mnemonic from whichever box has focus.
        QTest::keyClick(fokus(), Qt::Key_N, Qt::AltModifier);
    });
    QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(okno.statusBar()->currentMessage(), stav);

    // tlacitko names the tab's generate button; pressing it must clear the status message and
    // leave Panel0 empty.
    QTest::mouseClick(najdi<QPushButton>(&okno, qPrintable(tlacitko)), Qt::LeftButton);
    QCOMPARE(okno.statusBar()->currentMessage(), QString());
    QVERIFY(najdi<QLabel>(&okno, "Panel0")->text().isEmpty());
}

// QTEST_MAIN creates a full application object, which the widgets and the clipboard need.
QTEST_MAIN(TestNacteniSkriptu)
#include "test_nacteni_skriptu.moc"
