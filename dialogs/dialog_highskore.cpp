/*
 * Builds the fixed-size highscore entry dialog with nick and score fields and add and cancel
 * buttons, with add focused first. FormCreate fills the fields with expressions numbered by the
 * list's row count, or with the edited entry's texts. Each field is checked as it is typed for the
 * row in m_radek. UpravySeznamu calls nastavRadek right after construction, so the checks run
 * again with the row that is actually being edited.
 */
#include "dialogs/dialog_highskore.h"

#include "preview/nalezy_pole.h"
#include "ui/kontrola_pole.h"
#include "ui/pevny_dialog.h"
#include "ui/vzhled.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using generatory::PolozkaHighskore;

THighskore::THighskore(const std::optional<PolozkaHighskore>& upravovana, int pocetRadku,
                       QWidget* rodic)
    : PevnyDialog(QSize(321, 171), PismoPixelu(11), rodic), m_radek(pocetRadku) {
    setObjectName(QStringLiteral("Highskore"));
    setWindowTitle(QStringLiteral("Kodovar - Přidat do Highskóre"));

    QLabel* popisekNicku =
        Popisek(this, "sLabel1", QStringLiteral("Nick:"), {50, 32}, PismoPixelu(13));
    QLabel* popisekSkore =
        Popisek(this, "sLabel2", QStringLiteral("Skóre:"), {40, 73}, PismoPixelu(13));
    m_nick = novePole("sEdit1", QString(), {104, 31, 169, 21});
    m_skore = novePole("sEdit2", QString(), {104, 72, 169, 21});
    popisekNicku->setBuddy(m_nick);
    popisekSkore->setBuddy(m_skore);
    m_pridat = noveTlacitko("sButton1", QStringLiteral("&Přidat"), {72, 128, 75, 25});
    m_zrusit = noveTlacitko("sButton2", QStringLiteral("&Zrušit"), {168, 128, 75, 25});

    // Tab goes from the buttons to nick and then to score, matching the focus starting on add.
    setTabOrder(m_pridat, m_zrusit);
    setTabOrder(m_zrusit, m_nick);
    setTabOrder(m_nick, m_skore);
    m_pridat->setFocus();

    connect(m_pridat, &QPushButton::clicked, this, &THighskore::sButton1Click);
    connect(m_zrusit, &QPushButton::clicked, this, &THighskore::sButton2Click);

    FormCreate(upravovana, pocetRadku);

    const auto kontroluj = [this](QLineEdit* pole, generatory::Pole druh) {
        KontrolaPole::Pripoj(pole, [this, druh] {
            // polozka() and m_radek are read each time the check runs, not when it is attached, so
            // the task sees the current texts and the current row.
            return [polozka = polozka(), radek = static_cast<std::size_t>(m_radek), druh] {
                return nahled::NalezyPoleHighskore(polozka, radek, druh);
            };
        });
    };
    kontroluj(m_nick, generatory::Pole::HighskoreNick);
    kontroluj(m_skore, generatory::Pole::HighskoreSkore);
}

void THighskore::nastavRadek(int radek) {
    m_radek = radek;
    // Runs again the checks attached in the constructor, so that their messages name the new row.
    for (QLineEdit* pole : {m_nick, m_skore})
        pole->findChild<KontrolaPole*>()->zkontroluj();
}

void THighskore::FormCreate(const std::optional<PolozkaHighskore>& upravovana, int pocetRadku) {
    const QString n = QString::number(pocetRadku);
    // Example: with 3 rows the proposal is global.nick3 and global.skore3, which is the next row's
    // index counted from 0. An edited entry then overwrites both.
    m_nick->setText(QStringLiteral("global.nick") + n);
    m_skore->setText(QStringLiteral("global.skore") + n);
    if (upravovana) {
        m_nick->setText(QString::fromStdString(upravovana->nick));
        m_skore->setText(QString::fromStdString(upravovana->skore));
    }
}

PolozkaHighskore THighskore::polozka() const {
    return {{}, m_nick->text().toStdString(), m_skore->text().toStdString()};
}

void THighskore::sButton1Click() {
    accept();
}

void THighskore::sButton2Click() {
    reject();
}
