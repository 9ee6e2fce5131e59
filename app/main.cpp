/*
 * Starts the program: marks the process as running before anything else, then sets up the Qt
 * application's name, version, look, Qt translations and icon, and shows the main window maximized
 * until the event loop ends.
 */
#include "app/hlavni.h"
#include "app/verze.h"
#include "app/znacka_behu.h"
#include "ui/preklad_qt.h"
#include "ui/vzhled.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    OznacBehProgramu();
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kodovar"));
    QApplication::setApplicationVersion(QStringLiteral(KODOVAR_VERZE));
    NastavVzhled(aplikace);
    NactiPrekladQt(aplikace);

    QIcon ikona;
    // Each size is its own file, and Qt picks the closest one wherever the icon is shown.
    for (int velikost : {16, 32, 48, 64, 128, 256})
        ikona.addFile(QStringLiteral(":/ikona/kodovar-%1.png").arg(velikost));
    QApplication::setWindowIcon(ikona);

    THlavni hlavni;
    hlavni.showMaximized();
    return QApplication::exec();
}
