#pragma once

// For the tests that run on a real display with a window manager: a window made active, the
// control with the focus, and Tab pressed until a named control has it.

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// The platform code of a real desktop: X11 on Linux, Windows' own on Windows (under wine too).
inline bool naDispleji() {
    const QString platforma = QGuiApplication::platformName();
    return platforma == QLatin1String("xcb") || platforma == QLatin1String("windows");
}

#ifdef Q_OS_WIN
// Wine marks itself by an export of its ntdll that Windows' lacks; a row that meets a place
// where wine behaves unlike Windows skips there and says what wine did.
inline bool podWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
#endif

// Test events carry no X timestamps, so the window manager's focus-stealing guard would keep a
// new window in the background; a person's real key press would not meet it. The wait is for
// Qt's own active window, which shortcuts and the focus follow: on Windows the system names the
// window foreground before Qt has handled its activation, and a key sent in between finds no
// active window and the focus still in a menu just closed.
inline bool jeAktivni(const QWidget* okno) {
    return QApplication::activeWindow() == okno->window();
}

inline void aktivuj(QWidget* okno) {
    okno->show();
    okno->activateWindow();
    QTRY_VERIFY(jeAktivni(okno));
}

inline QWidget* fokus() {
    return QApplication::focusWidget();
}

inline void tabulatoremNa(const QString& jmeno) {
    for (int i = 0; i < 12 && fokus()->objectName() != jmeno; ++i)
        QTest::keyClick(fokus(), Qt::Key_Tab);
    QCOMPARE(fokus()->objectName(), jmeno);
}
