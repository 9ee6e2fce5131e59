// The Windows smoke test's eyes on the clipboard: writes the text a Windows program put there
// into the file named by its argument, as UTF-8 bytes, line ends untouched. Under wine the X
// clipboard receives that text with its carriage returns taken out, so only a Windows program
// sees what Kodovar really copied. Exit codes: 1 no file named, 2 no text on the clipboard,
// 3 the file could not be written.
#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: cti_schranku FILE\n", stderr);
        return 1;
    }
    // Another program may hold the clipboard open for a moment.
    bool otevreno = false;
    for (int pokus = 0; pokus < 50 && !otevreno; ++pokus) {
        otevreno = OpenClipboard(nullptr);
        if (!otevreno)
            Sleep(100);
    }
    if (!otevreno)
        return 2;
    std::vector<char> bajty;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) {
            const int delka =
                WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
            if (delka > 0) {
                bajty.resize(static_cast<std::size_t>(delka));
                WideCharToMultiByte(CP_UTF8, 0, text, -1, bajty.data(), delka, nullptr, nullptr);
                bajty.pop_back(); // the terminating zero
            }
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    if (bajty.empty())
        return 2;
    std::FILE* soubor = std::fopen(argv[1], "wb");
    if (!soubor)
        return 3;
    const bool zapsano = std::fwrite(bajty.data(), 1, bajty.size(), soubor) == bajty.size();
    return std::fclose(soubor) == 0 && zapsano ? 0 : 3;
}
