/*
 * Builds the fixed-size settings entry dialog with name, values, actions, x and y fields, default
 * texts, and add and cancel buttons. For a new entry FormCreate places y below the existing
 * entries; for an edited one it fills in that entry's texts. The action, x and y fields are
 * checked as they are typed for the entry at m_radek, which nastavRadek changes and then checks
 * again. A left click released on the values or actions field shows a balloon on separating
 * values, and accept() refuses a new entry whose actions or values are empty.
 */
#include "dialogs/dialog_nastaveni.h"

#include "preview/nalezy_pole.h"
#include "ui/hlaseni.h"
#include "ui/kontrola_pole.h"
#include "ui/pevny_dialog.h"
#include "ui/vzhled.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>

using generatory::PolozkaNastaveni;

namespace {

const char* const napovedaPozice = "Jednotlivé možnosti, oddělujte středníkem";
const char* const textBubliny = "Jednotlivé hodnoty oddělujte středníkem.";

} // namespace

TNastaveni::TNastaveni(const std::optional<PolozkaNastaveni>& upravovana, int pocetPolozek,
                       QWidget* rodic)
    : PevnyDialog(QSize(338, 230), PismoBodu(8), rodic), m_pridava(!upravovana),
      m_radek(pocetPolozek) {
    setObjectName(QStringLiteral("Nastaveni"));
    setWindowTitle(QStringLiteral("Kodovar - Přidat položku"));

    QLabel* popisekNazvu =
        Popisek(this, "sLabel1", QStringLiteral("Název položky:"), {24, 24}, PismoPixelu(13));
    QLabel* popisekHodnot =
        Popisek(this, "sLabel2", QStringLiteral("Nastavení:"), {49, 56}, PismoPixelu(13));
    QLabel* popisekAkci =
        Popisek(this, "sLabel5", QStringLiteral("Akce:"), {77, 86}, PismoPixelu(13));
    QLabel* popisekX =
        Popisek(this, "sLabel3", QStringLiteral("Pozice x:"), {58, 120}, PismoPixelu(13));
    QLabel* popisekY =
        Popisek(this, "sLabel4", QStringLiteral("Pozice y:"), {58, 152}, PismoPixelu(13));
    m_nazev = novePole("sEdit1", QStringLiteral("Zvuk"), {130, 23, 167, 21});
    m_hodnoty = novePole("sEdit2", QStringLiteral("ano;ne"), {130, 53, 167, 21});
    m_akce =
        novePole("sEdit5", QStringLiteral("global.zvuk = 1;global.zvuk = 0"), {130, 85, 167, 21});
    m_x = novePole("sEdit3", QStringLiteral("200"), {130, 119, 79, 21});
    m_y = novePole("sEdit4", QStringLiteral("150"), {130, 150, 79, 21});
    m_x->setToolTip(QString::fromUtf8(napovedaPozice));
    m_y->setToolTip(QString::fromUtf8(napovedaPozice));
    popisekNazvu->setBuddy(m_nazev);
    popisekHodnot->setBuddy(m_hodnoty);
    popisekAkci->setBuddy(m_akce);
    popisekX->setBuddy(m_x);
    popisekY->setBuddy(m_y);
    // The balloon appears only on a click, so a screen reader gets its words with the field.
    m_hodnoty->setAccessibleDescription(QString::fromUtf8(textBubliny));
    m_akce->setAccessibleDescription(QString::fromUtf8(textBubliny));
    m_pridat = noveTlacitko("sButton1", QStringLiteral("&Přidat"), {80, 195, 75, 25});
    m_zrusit = noveTlacitko("sButton2", QStringLiteral("&Zrušit"), {176, 197, 75, 25});

    setTabOrder(m_pridat, m_zrusit);
    setTabOrder(m_zrusit, m_nazev);
    setTabOrder(m_nazev, m_hodnoty);
    setTabOrder(m_hodnoty, m_x);
    setTabOrder(m_x, m_y);
    setTabOrder(m_y, m_akce);
    m_pridat->setFocus();

    // The filter lets the dialog see clicks on these two fields. eventFilter passes every event on
    // afterwards, so the fields still get them.
    m_hodnoty->installEventFilter(this);
    m_akce->installEventFilter(this);
    connect(m_pridat, &QPushButton::clicked, this, &TNastaveni::sButton1Click);
    connect(m_zrusit, &QPushButton::clicked, this, &TNastaveni::sButton2Click);

    FormCreate(upravovana, pocetPolozek);

    const auto kontroluj = [this](QLineEdit* pole, generatory::Pole druh) {
        KontrolaPole::Pripoj(pole, [this, druh] {
            // polozka() and m_radek are read each time the check runs, so the task uses the
            // current texts and the current row.
            return [polozka = polozka(), radek = static_cast<std::size_t>(m_radek), druh] {
                return nahled::NalezyPoleNastaveni(polozka, radek, druh);
            };
        });
    };
    kontroluj(m_akce, generatory::Pole::NastaveniAkce);
    // The generator turns the x into a whole number and writes the y as typed.
    kontroluj(m_x, generatory::Pole::NastaveniX);
    kontroluj(m_y, generatory::Pole::NastaveniY);
}

void TNastaveni::nastavRadek(int radek) {
    m_radek = radek;
    for (QLineEdit* pole : {m_akce, m_x, m_y})
        pole->findChild<KontrolaPole*>()->zkontroluj();
}

void TNastaveni::FormCreate(const std::optional<PolozkaNastaveni>& upravovana, int pocetPolozek) {
    if (!upravovana) {
        // Example: with 2 entries in the list a new entry gets y = 2 × 30 + 150 = 210, one
        // 30-pixel step below the last entry, and x stays at its default of 200.
        m_y->setText(QString::number(pocetPolozek * 30 + 150));
        return;
    }
    const PolozkaNastaveni& p = *upravovana;
    m_nazev->setText(QString::fromStdString(p.Nazev));
    m_hodnoty->setText(QString::fromStdString(p.Hodnoty));
    m_akce->setText(QString::fromStdString(p.Akce));
    m_x->setText(QString::fromStdString(p.PoziceX));
    m_y->setText(QString::fromStdString(p.PoziceY));
}

PolozkaNastaveni TNastaveni::polozka() const {
    // The aggregate's order is name, x, y, values, actions, which is not the order of the fields
    // on screen.
    return {m_nazev->text().toStdString(), m_x->text().toStdString(), m_y->text().toStdString(),
            m_hodnoty->text().toStdString(), m_akce->text().toStdString()};
}

void TNastaveni::accept() {
    // Actions are checked before values, so when both are empty only the actions message shows.
    // Returning without calling accept leaves the dialog open.
    if (m_pridava && m_akce->text().isEmpty()) {
        Hlaseni::UkazOdmitnuti(this, QStringLiteral("Musíte vyplnit položku akce!"));
        return;
    }
    if (m_pridava && m_hodnoty->text().isEmpty()) {
        Hlaseni::UkazOdmitnuti(this, QStringLiteral("Musíte vyplnit nastavení!"));
        return;
    }
    PevnyDialog::accept();
}

void TNastaveni::sButton1Click() {
    accept();
}

void TNastaveni::sButton2Click() {
    reject();
}

void TNastaveni::sEdit2Click() {
    ukazBublinu(m_hodnoty, QStringLiteral("Nastavení"));
}

void TNastaveni::sEdit5Click() {
    ukazBublinu(m_akce, QStringLiteral("Akce"));
}

void TNastaveni::ukazBublinu(QLineEdit* pole, const QString& titulek) {
    const QString text =
        QStringLiteral("<b>%1</b><br>%2").arg(titulek, QString::fromUtf8(textBubliny));
    // The balloon is placed under the field's bottom-left corner and stays for 1000 ms.
    QToolTip::showText(pole->mapToGlobal(QPoint(0, pole->height())), text, pole, {}, 1000);
}

bool TNastaveni::eventFilter(QObject* objekt, QEvent* udalost) {
    // Only the release of the left button counts. The event is never consumed, so the field still
    // handles the click itself.
    if (udalost->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(udalost)->button() == Qt::LeftButton) {
        if (objekt == m_hodnoty)
            sEdit2Click();
        else if (objekt == m_akce)
            sEdit5Click();
    }
    return QDialog::eventFilter(objekt, udalost);
}
