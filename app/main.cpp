// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application, its language, title and look, the main window
// with its creation sequence (which asks for the player before the window is
// on screen), then the message loop. Closing the main window ends the program,
// as does closing the first New Game dialog without a name. Only what the New
// Game dialog's first paint needs is done before it: the main window's
// controls, the icon and the sound module follow once it is on screen.

#include <QApplication>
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

    // One random generator for the process, seeded from the clock.
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    quorbel::TfrmMain frmMain(seed);
    frmMain.FormCreate();
    if (frmMain.quitting()) return 0; // the New Game dialog was closed before any game
    frmMain.showCentred();
    return QApplication::exec();
}
