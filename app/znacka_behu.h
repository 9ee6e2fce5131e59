#pragma once

// Marks for as long as the process lives that Kodovar runs, where its installer and uninstaller
// look before they touch its files. Nothing on systems without such an installer.
void OznacBehProgramu();
