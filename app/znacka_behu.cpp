#include "app/znacka_behu.h"

#ifdef _WIN32
#include <windows.h>
#endif

// The mark is a named mutex in the user's session, the one name dist/windows/kodovar.nsi.in
// opens. The system drops it when the process ends, however it ends, so it never outlives the
// program; the handle is left open on purpose.
void OznacBehProgramu() {
#ifdef _WIN32
    CreateMutexW(nullptr, FALSE, L"Local\\Kodovar-bezi");
#endif
}
