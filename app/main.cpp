// The program entry: the application, its language, title and look, the main window
// with its creation sequence (which asks for the player before the window is
// on screen), then the message loop. Closing the main window ends the program,
// as does closing the first New Game dialog without a name.

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include <chrono>
#include <cstdint>

#include "Language.h"
#include "Main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations(); // the desktop's language, or English
    quorbel::installWindowFonts();
    QIcon icon;
    icon.addFile(QStringLiteral(":/design/Icon-128.png"));
    icon.addFile(QStringLiteral(":/design/Icon-256.png"));
    QApplication::setWindowIcon(icon);

    // One random generator for the process, seeded from the clock.
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    quorbel::TfrmMain frmMain(seed);
    frmMain.FormCreate();
    if (frmMain.quitting()) return 0; // the New Game dialog was closed before any game
    frmMain.showCentred();
    return QApplication::exec();
}
