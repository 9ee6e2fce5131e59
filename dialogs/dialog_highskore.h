#pragma once

// The entry dialog of the highscore list. Opened with a row it edits its nick and score,
// without one it proposes the next row's expressions; accepted, it holds both as typed.

#include "ui/pevny_dialog.h"

#include "generators/generuj_highskore.h"

#include <optional>

class QLineEdit;
class QPushButton;

class THighskore : public PevnyDialog {
    Q_OBJECT
public:
    // `pocetRadku` numbers the proposed expressions.
    THighskore(const std::optional<generatory::PolozkaHighskore>& upravovana, int pocetRadku,
               QWidget* rodic = nullptr);

    // The row's ID is left to the list.
    generatory::PolozkaHighskore polozka() const;
    // The row's place in its list, from 0, which the messages at its fields name; its fields are
    // checked then. A new row's is at the end of the list.
    void nastavRadek(int radek);

public Q_SLOTS:
    void sButton1Click();
    void sButton2Click();

private:
    void FormCreate(const std::optional<generatory::PolozkaHighskore>& upravovana, int pocetRadku);

    int m_radek;
    QLineEdit* m_nick;
    QLineEdit* m_skore;
    QPushButton* m_pridat;
    QPushButton* m_zrusit;
};
