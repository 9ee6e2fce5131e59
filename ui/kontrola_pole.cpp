/*
 * Attaches a delayed check to a line edit. Each text change restarts a single-shot timer. Its
 * timeout, or leaving the field while it still runs, takes the current text and runs the task the
 * source builds on a worker thread. The answer is applied only if the field still holds the text
 * that was read, so answers to older text are dropped. Applying it sets the error property, the
 * trailing icon, the tooltip and the accessible description, keeping the field's own ones to give
 * back, while the status bar follows the focus.
 */
#include "ui/kontrola_pole.h"

#include "ui/vzhled.h"

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtConcurrentRun>

namespace {

// Within the half second a pause in typing may last before the field is checked.
constexpr int PauzaMs = 400;

// The main window of the field, whose dialog may stand above it.
QStatusBar* stavovyRadek(QWidget* pole) {
    // Walks up the parents to the first main window, so a field in a dialog parented to it still
    // reaches that window's bar; with no main window it returns null and nothing is shown there.
    for (QWidget* w = pole; w; w = w->parentWidget())
        if (auto* okno = qobject_cast<QMainWindow*>(w))
            return okno->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

} // namespace

// The field is the check's QObject parent, so the field deletes it.
KontrolaPole* KontrolaPole::Pripoj(QLineEdit* pole, Zdroj zdroj) {
    return new KontrolaPole(pole, std::move(zdroj));
}

KontrolaPole::KontrolaPole(QLineEdit* pole, Zdroj zdroj)
    : QObject(pole), m_pole(pole), m_zdroj(std::move(zdroj)), m_pauza(new QTimer(this)),
      m_ikona(new QAction(this)) {
    m_pauza->setSingleShot(true);
    m_pauza->setInterval(PauzaMs);
    connect(m_pauza, &QTimer::timeout, this, &KontrolaPole::zkontroluj);
    connect(pole, &QLineEdit::textChanged, this, [this] { m_pauza->start(); });
    connect(&m_kontrola, &QFutureWatcherBase::finished, this, [this] {
        // Typing after the check began leaves a newer text: this answer is dropped, and the
        // restarted timer brings a new check.
        if (m_pole->text() == m_kontrolovany)
            ukaz(m_kontrola.result());
    });
    // A click on the icon says at once what a hover would say.
    connect(m_ikona, &QAction::triggered, this, [this] {
        QToolTip::showText(m_pole->mapToGlobal(QPoint(0, m_pole->height())), m_zprava, m_pole);
    });
    pole->installEventFilter(this);
}

KontrolaPole::~KontrolaPole() {
    skryjZeStavu();
}

void KontrolaPole::zkontroluj() {
    // Stopped so that a check forced by leaving the field is not followed by a second one for the
    // same text.
    m_pauza->stop();
    m_kontrolovany = m_pole->text();
    // The source is called here, on the window's thread, to build the task; only the returned task
    // runs in the thread pool.
    m_kontrola.setFuture(QtConcurrent::run(m_zdroj()));
}

bool KontrolaPole::eventFilter(QObject* objekt, QEvent* udalost) {
    if (objekt == m_pole && udalost->type() == QEvent::FocusIn) {
        ukazVeStavu();
    } else if (objekt == m_pole && udalost->type() == QEvent::FocusOut) {
        if (m_pauza->isActive())
            zkontroluj();
        // A menu of the field's own leaves it the author's place.
        if (static_cast<QFocusEvent*>(udalost)->reason() != Qt::PopupFocusReason)
            skryjZeStavu();
    }
    // The event is never swallowed: the field still gets its focus events.
    return QObject::eventFilter(objekt, udalost);
}

void KontrolaPole::ukaz(const std::vector<nahled::Nalez>& nalezy) {
    QStringList chyby, rady;
    for (const nahled::Nalez& n : nalezy)
        (n.rada ? rady : chyby) << QString::fromStdString(n.zprava);
    const QString zprava = (chyby + rady).join(QLatin1Char('\n'));
    const bool chyba = !chyby.isEmpty();
    // The same answer again changes nothing, and the tooltip and icon are not reset.
    if (zprava == m_zprava && m_pole->property(VlastnostChyby).toBool() == chyba)
        return;
    // The field's own tooltip and description are saved only while no message stands, so a message
    // is never saved as the original.
    if (m_zprava.isEmpty()) {
        m_tip = m_pole->toolTip();
        m_popis = m_pole->accessibleDescription();
    }
    m_zprava = zprava;
    m_pole->setProperty(VlastnostChyby, chyba);
    if (zprava.isEmpty()) {
        m_pole->removeAction(m_ikona);
        m_pole->setToolTip(m_tip);
        m_pole->setAccessibleDescription(m_popis);
    } else {
        m_ikona->setIcon(m_pole->style()->standardIcon(chyba ? QStyle::SP_MessageBoxCritical
                                                             : QStyle::SP_MessageBoxInformation,
                                                       nullptr, m_pole));
        m_ikona->setText(chyba ? QStringLiteral("Chyba v poli") : QStringLiteral("Rada k poli"));
        m_ikona->setToolTip(zprava);
        if (!m_pole->actions().contains(m_ikona))
            m_pole->addAction(m_ikona, QLineEdit::TrailingPosition);
        m_pole->setToolTip(m_tip.isEmpty() ? zprava : zprava + QStringLiteral("\n\n") + m_tip);
        m_pole->setAccessibleDescription(m_popis.isEmpty() ? zprava
                                                           : zprava + QLatin1Char('\n') + m_popis);
    }
    m_pole->update();
    if (m_pole->hasFocus())
        ukazVeStavu();
}

void KontrolaPole::ukazVeStavu() {
    if (m_zprava.isEmpty())
        return skryjZeStavu();
    m_stav = stavovyRadek(m_pole);
    if (!m_stav)
        return;
    // The status bar shows one line, so the lines are joined: "a\nb" becomes "a — b".
    m_veStavu = QString(m_zprava).replace(QLatin1Char('\n'), QStringLiteral(" — "));
    m_stav->showMessage(m_veStavu);
}

void KontrolaPole::skryjZeStavu() {
    // Cleared only if the bar still shows this field's message, so a later message from elsewhere
    // stays.
    if (m_stav && !m_veStavu.isEmpty() && m_stav->currentMessage() == m_veStavu)
        m_stav->clearMessage();
    m_veStavu.clear();
}
