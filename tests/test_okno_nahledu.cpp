/*
 * Checks the preview window opened from the main window: its menu item and F5 shortcut, the
 * message shown while the panes are empty, a generated menu driven by keys, the variables table
 * with the "Znovu" button, how unreadable code is reported, and how long messages wrap. Each test
 * builds its own THlavni and opens the preview through the Nahled1 action or F5. Most tests then
 * pause the preview with otevriPozastavene, so each nahled->krok() call is the only thing that
 * advances the room before kresby() or zpravy() are read.
 */
#include "app/hlavni.h"
#include "pomocnici.h"
#include "pomocnici_nahledu.h"
#include "preview/okno_nahledu.h"
#include "preview/platno_nahledu.h"
#include "ui/blok_panelu.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace {

// Turns each drawing of the room into "text colour", where the colour word is "žlutá" only when
// the drawing's colour equals the c_yellow constant and "jiná" for any other. This lets tests see
// which item is highlighted without comparing exact colours; a highlighted first menu item reads
// "Nova hra žlutá".
QStringList kresby(const OknoNahledu* nahled) {
    QStringList vysledek;
    for (const jazyk::Kresba& k : nahled->mistnost()->kresby())
        vysledek << QStringLiteral("%1 %2").arg(QString::fromStdString(k.text),
                                                k.barva == jazyk::BarvaKonstanty("c_yellow")
                                                    ? QStringLiteral("žlutá")
                                                    : QStringLiteral("jiná"));
    return vysledek;
}

// Stops the timer so that the test alone decides when a step runs.
OknoNahledu* otevriPozastavene(THlavni& okno) {
    // The preview must already be open (through Nahled1 or F5) before this is called. After the
    // click the button reads "&Pokračovat" and the "Casovac" timer is stopped, as menuKlavesami
    // checks.
    auto* nahled = najdi<OknoNahledu>(&okno, "Nahled");
    QTest::mouseClick(najdi<QPushButton>(nahled, "Pozastavit"), Qt::LeftButton);
    return nahled;
}

} // namespace

class TestOknoNahledu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void polozkaMenu();
    void prazdnePanely();
    void menuKlavesami();
    void promenneAZnovu();
    void zpravyVeSlovechFormulare();
    void dlouheZpravy();
};

// The preview action must sit directly after Funkce1 in the Zobrazit1 menu, so its index is
// exactly one more than that of Funkce1.
void TestOknoNahledu::polozkaMenu() {
    THlavni okno;
    auto* nahled = najdi<QAction>(&okno, "Nahled1");
    QCOMPARE(nahled->text(), QStringLiteral("&Náhled"));
    QCOMPARE(nahled->shortcut(), QKeySequence(Qt::Key_F5));
    const QList<QAction*> zobrazit = najdi<QMenu>(&okno, "Zobrazit1")->actions();
    QCOMPARE(zobrazit.indexOf(nahled), zobrazit.indexOf(najdi<QAction>(&okno, "Funkce1")) + 1);
}

// Before anything is generated the preview says why the room stays black.
void TestOknoNahledu::prazdnePanely() {
    THlavni okno;
    spustAkci(&okno, "Nahled1");
    auto* nahled = otevriPozastavene(okno);
    QCOMPARE(zpravy(nahled),
             QStringList{"Panely jsou prázdné: nejdřív stiskněte „Vygenerovat kód“."});
    // Generation fills the panes. The preview's own F5 then re-reads them; it needs the preview to
    // be the active window for that key to reach it.
    QTest::mouseClick(najdi<QPushButton>(&okno, "sButton1"), Qt::LeftButton);
    nahled->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nahled));
    QTest::keyClick(nahled, Qt::Key_F5);
    QVERIFY(!zpravy(nahled).contains("Panely jsou prázdné: nejdřív stiskněte „Vygenerovat kód“."));
}

void TestOknoNahledu::menuKlavesami() {
    THlavni okno;
    okno.show();
    QVERIFY(QTest::qWaitForWindowActive(&okno));
    // All four fields get game_end() and sEdit2 gets "Konec", so whichever item is chosen, its
    // action is reported as "akce: game_end()".
    const char* akce[] = {"sEdit17", "sEdit18", "sEdit19", "sEdit20"};
    for (const char* jmeno : akce)
        najdi<QLineEdit>(&okno, jmeno)->setText(QStringLiteral("game_end()"));
    najdi<QLineEdit>(&okno, "sEdit2")->setText(QStringLiteral("Konec"));
    QTest::mouseClick(najdi<QPushButton>(&okno, "sButton1"), Qt::LeftButton);

    // F5 opens the preview with its timer running at 33 ms. These checks come before the pause,
    // which stops the timer.
    QTest::keyClick(&okno, Qt::Key_F5);
    auto* casovac = najdi<QTimer>(&okno, "Casovac");
    QVERIFY(casovac->isActive());
    QCOMPARE(casovac->interval(), 33);
    OknoNahledu* nahled = otevriPozastavene(okno);
    QVERIFY(!casovac->isActive());
    QCOMPARE(najdi<QPushButton>(nahled, "Pozastavit")->text(), QStringLiteral("&Pokračovat"));
    QVERIFY(nahled->isVisible());
    QVERIFY(!nahled->isModal());
    QCOMPARE(nahled->windowTitle(), QStringLiteral("Náhled – Menu"));

    // The first step highlights the first item. Down moves the highlight to "Konec" on the next
    // step, and Return runs its action, which becomes the only message.
    nahled->krok();
    QCOMPARE(kresby(nahled).mid(0, 2), (QStringList{"Nova hra žlutá", "Konec jiná"}));
    auto* platno = najdi<PlatnoNahledu>(nahled, "Mistnost");
    QTest::keyClick(platno, Qt::Key_Down);
    nahled->krok();
    QCOMPARE(kresby(nahled).mid(0, 2), (QStringList{"Nova hra jiná", "Konec žlutá"}));
    QTest::keyClick(platno, Qt::Key_Return);
    nahled->krok();
    QCOMPARE(zpravy(nahled), QStringList{"akce: game_end()"});

    // F5 again turns the same window to the now active tab.
    najdi<QTabWidget>(&okno, "PageControl1")->setCurrentIndex(3);
    QTest::keyClick(&okno, Qt::Key_F5);
    QCOMPARE(okno.findChildren<OknoNahledu*>().size(), 1);
    QCOMPARE(nahled->windowTitle(), QStringLiteral("Náhled – Titulky"));
}

// Variables read before they are set appear in the table; values typed there count from
// "Znovu", which also reads the panes afresh.
void TestOknoNahledu::promenneAZnovu() {
    THlavni okno;
    najdi<QTabWidget>(&okno, "PageControl1")->setCurrentIndex(2);
    auto* panel = najdi<QPlainTextEdit>(&okno, "RichEdit9");
    VyplnPanel(
        panel,
        {"draw_text_color(190,50,global.nick0,c_white,c_white,c_white,c_white,true)",
         "draw_text_color(380,50,string(global.skore0),c_white,c_white,c_white,c_white,true)"});
    // Both globals are read before anything sets them, so the first step draws "0" twice. The
    // table lists them in the order the pane reads them.
    spustAkci(&okno, "Nahled1");
    OknoNahledu* nahled = otevriPozastavene(okno);
    nahled->krok();
    QCOMPARE(kresby(nahled), (QStringList{"0 jiná", "0 jiná"}));
    auto* tabulka = najdi<QTableWidget>(nahled, "Promenne");
    QCOMPARE(tabulka->rowCount(), 2);
    QCOMPARE(tabulka->item(0, 0)->text(), QStringLiteral("global.nick0"));
    QCOMPARE(tabulka->item(1, 0)->text(), QStringLiteral("global.skore0"));
    tabulka->item(0, 1)->setText(QStringLiteral("Petr"));
    tabulka->item(1, 1)->setText(QStringLiteral("1200"));

    VyplnPanel(
        panel,
        {"draw_text_color(190,50,global.nick0,c_white,c_white,c_white,c_white,true)",
         "draw_text_color(380,50,string(global.skore0 + 1),c_white,c_white,c_white,c_white,true)",
         "x = (1"});
    QTest::mouseClick(najdi<QPushButton>(nahled, "Znovu"), Qt::LeftButton);
    nahled->krok();
    // The unreadable line costs only itself: the lines above it draw.
    QCOMPARE(kresby(nahled), (QStringList{"Petr jiná", "1201 jiná"}));
    QCOMPARE(zpravy(nahled),
             QStringList{"Draw, řádek 3: nelze přečíst: čekám ')', stojí tu konec skriptu"});

    // Without the broken line, Znovu clears the message list, while the values typed into the
    // table still hold.
    VyplnPanel(
        panel,
        {"draw_text_color(190,50,global.nick0,c_white,c_white,c_white,c_white,true)",
         "draw_text_color(380,50,string(global.skore0 + 1),c_white,c_white,c_white,c_white,true)"});
    QTest::mouseClick(najdi<QPushButton>(nahled, "Znovu"), Qt::LeftButton);
    nahled->krok();
    QCOMPARE(kresby(nahled), (QStringList{"Petr jiná", "1201 jiná"}));
    QCOMPARE(zpravy(nahled), QStringList{});
}

// What cannot be read is told as the tab's check tells it while the panes hold what the tab
// generated, and a name of the game's own as its quiet hint; once a pane is changed, the
// runtime's own words with pane and line come back.
void TestOknoNahledu::zpravyVeSlovechFormulare() {
    THlavni okno;
    // The other action fields stay empty, so the tab's check reports items 2 to 5. None of those
    // messages comes from the runtime, so none starts with "Step, ".
    najdi<QLineEdit>(&okno, "sEdit8")->setText(QStringLiteral("room_got(hra)"));
    QTest::mouseClick(najdi<QPushButton>(&okno, "sButton1"), Qt::LeftButton);
    spustAkci(&okno, "Nahled1");
    auto* nahled = otevriPozastavene(okno);
    const auto zeStepu = [](const QString& z) { return z.startsWith(QStringLiteral("Step, ")); };
    QStringList z = zpravy(nahled);
    for (int k = 2; k <= 5; ++k)
        QVERIFY2(z.contains(QStringLiteral("Položka %1: Akce je prázdná").arg(k)),
                 qPrintable(z.join('\n')));
    QVERIFY(std::none_of(z.begin(), z.end(), zeStepu));
    const QList<QListWidgetItem*> rady =
        najdi<QListWidget>(nahled, "Zpravy")
            ->findItems(QStringLiteral("room_got není vestavěná funkce; je to skript vaší hry?"),
                        Qt::MatchExactly);
    // The hint about room_got must appear exactly once and not in red, which sets it apart from
    // errors.
    QCOMPARE(rady.size(), 1);
    QVERIFY(rady[0]->foreground().color() != QColor(Qt::red));

    // Once the Smazatve3 action has changed the panes, F5 reports the runtime's own words ("Step,
    // …") instead of the tab's wording.
    spustAkci(&okno, "Smazatve3");
    nahled->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(nahled));
    QTest::keyClick(nahled, Qt::Key_F5);
    z = zpravy(nahled);
    QVERIFY(!z.contains(QStringLiteral("Položka 2: Akce je prázdná")));
    QVERIFY2(std::any_of(z.begin(), z.end(), zeStepu), qPrintable(z.join('\n')));
}

// A message longer than the list is wide wraps inside it, and its tooltip holds all of it.
void TestOknoNahledu::dlouheZpravy() {
    // Only the empty-panes message is present, and its tooltip must hold the whole text.
    JEN_NA_LINUXU();
    THlavni okno;
    spustAkci(&okno, "Nahled1");
    OknoNahledu* nahled = otevriPozastavene(okno);
    nahled->resize(700, 540);
    QVERIFY(QTest::qWaitForWindowExposed(nahled));
    auto* seznam = najdi<QListWidget>(nahled, "Zpravy");
    QCOMPARE(seznam->count(), 1);
    QListWidgetItem* zprava = seznam->item(0);
    QCOMPARE(zprava->toolTip(), zprava->text());
    const int sirkaTextu = seznam->fontMetrics().horizontalAdvance(zprava->text());
    // The premise is checked first: measured in the list's font, the text is wider than the
    // 700-pixel-wide window's viewport. Otherwise the wrap checks below would pass trivially.
    QVERIFY2(sirkaTextu > seznam->viewport()->width(), "the message must not fit on one line");
    // QTRY waits because the items are laid out again after the resize. A height of at least two
    // font lines shows the text wrapped rather than being cut off.
    QTRY_VERIFY(seznam->visualItemRect(zprava).width() <= seznam->viewport()->width());
    QVERIFY(seznam->visualItemRect(zprava).height() >= 2 * seznam->fontMetrics().height());
}

QTEST_MAIN(TestOknoNahledu)
#include "test_okno_nahledu.moc"
