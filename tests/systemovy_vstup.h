#pragma once

// Windows' own input for the tests on a real display: key presses that travel the system's way,
// through the foreground window's message queue and Qt's Windows key mapping, and text put on
// the system's clipboard by the system's calls, not by Qt's.

#include <QString>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <initializer_list>
#include <iterator>
#include <vector>

// Presses the keys in order and lets them go in reverse, as a person holds Shift or Ctrl.
inline bool stiskniSystemem(std::initializer_list<WORD> klavesy) {
    std::vector<INPUT> udalosti;
    const auto pridej = [&udalosti](WORD klavesa, DWORD priznaky) {
        INPUT u{};
        u.type = INPUT_KEYBOARD;
        u.ki.wVk = klavesa;
        u.ki.dwFlags = priznaky;
        udalosti.push_back(u);
    };
    for (const WORD klavesa : klavesy)
        pridej(klavesa, 0);
    for (auto k = std::rbegin(klavesy); k != std::rend(klavesy); ++k)
        pridej(*k, KEYEVENTF_KEYUP);
    return SendInput(static_cast<UINT>(udalosti.size()), udalosti.data(), sizeof(INPUT)) ==
           udalosti.size();
}

// Puts the text on the clipboard as UTF-16 exactly as given, line ends and all.
inline bool doSchrankySystemem(const QString& text) {
    if (!OpenClipboard(nullptr))
        return false;
    EmptyClipboard();
    const auto bajtu = static_cast<SIZE_T>(text.size() + 1) * sizeof(wchar_t);
    HGLOBAL pamet = GlobalAlloc(GMEM_MOVEABLE, bajtu);
    bool hotovo = false;
    if (pamet) {
        auto* znaky = static_cast<wchar_t*>(GlobalLock(pamet));
        text.toWCharArray(znaky);
        znaky[text.size()] = L'\0';
        GlobalUnlock(pamet);
        hotovo = SetClipboardData(CF_UNICODETEXT, pamet) != nullptr;
        if (!hotovo)
            GlobalFree(pamet);
    }
    CloseClipboard();
    return hotovo;
}
#endif
