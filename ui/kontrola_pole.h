#pragma once

// The check at a field that takes script. A short pause in typing, or leaving the field with a
// check still due, checks the text as it stands, beside the window, so typing never waits. A
// fault marks the field: a frame in the style's error colour and an icon at its right end; a
// hint shows only a quiet icon. The message goes into the field's tooltip and accessible
// description and, while the field has the focus, into the main window's status bar. Mending the
// text takes the mark away at the next check. Nothing else of the field changes, and nothing is
// refused. It attaches to a line edit that others may extend as well.

#include "preview/kontrola.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QLineEdit;
class QTimer;

class KontrolaPole : public QObject {
    Q_OBJECT
public:
    // The check of the field's text as it stands: taken on the window's thread, so it must hold
    // copies of what it reads, and run beside it.
    using Uloha = std::function<std::vector<nahled::Nalez>()>;
    using Zdroj = std::function<Uloha()>;

    // Lives as long as the field.
    static KontrolaPole* Pripoj(QLineEdit* pole, Zdroj zdroj);
    // A field that goes with its dialog takes its message from the status bar.
    ~KontrolaPole() override;

    // Checks now, as a pause in typing would.
    void zkontroluj();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    KontrolaPole(QLineEdit* pole, Zdroj zdroj);
    void ukaz(const std::vector<nahled::Nalez>& nalezy);
    void ukazVeStavu();
    void skryjZeStavu();

    QLineEdit* m_pole;
    Zdroj m_zdroj;
    QTimer* m_pauza;
    QFutureWatcher<std::vector<nahled::Nalez>> m_kontrola;
    // The text the check under way reads: its answer is stale once the field holds another.
    QString m_kontrolovany;
    // What the field says: its faults, then its hints, one a line; empty when sound.
    QString m_zprava;
    QAction* m_ikona;
    // What the field said before any message, given back once it is mended.
    QString m_tip, m_popis;
    // The message standing in the status bar, and the bar.
    QString m_veStavu;
    QPointer<QStatusBar> m_stav;
};
