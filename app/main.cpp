// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the application, its language, title and look, the main window
// with its creation sequence (which asks for the player before the window is
// on screen), then the message loop. Closing the main window ends the program,
// as does closing the first New Game dialog without a name. Only what the New
// Game dialog's first paint needs is done before it: the main window's
// controls, the icon and the sound module follow once it is on screen.
//
// The command line is read first, before anything needs a display: --help
// and --version answer without a window, and a missing display is told in
// one line (CommandLine.h).

#include <QApplication>
#include <QStyleFactory>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "CommandLine.h"
#include "Language.h"
#include "main/Main.h"
#include "network/NetworkPlay.h"
#include "network/NetworkWiring.h"
#include "network/SecretStore.h"
#include "network/XmppConnectionTester.h"

int main(int argc, char** argv) {
    if (const auto request = quorbel::readCommandLine(argc, argv); request != quorbel::CommandLineRequest::Play)
        return quorbel::answerCommandLine(request);
    if (quorbel::toldNoDisplay(argc, argv)) return 1;
    std::optional<quorbel::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations(); // the desktop's language, or English
    quorbel::installWindowFonts();

    // One random generator for the process, seeded from the clock.
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    quorbel::TfrmMain frmMain(seed);
    // Network play: the account connects at start when one is remembered
    // (once the New Game dialog is on screen), invitations show as they
    // arrive. Made after the window, gone before it.
    quorbel::KeychainSecretStore secrets;
    quorbel::NetworkPlay network(frmMain);
    quorbel::wireNetworkPlay(frmMain, network, secrets,
                             [] { return std::make_unique<quorbel::XmppConnectionTester>(); });
    frmMain.afterFirstPaint = [&network] { network.connectAtStart(); };
    frmMain.FormCreate();
    if (frmMain.quitting()) return 0; // the New Game dialog was closed before any game
    frmMain.showCentred();
    return QApplication::exec();
}
