// SPDX-License-Identifier: GPL-3.0-or-later
// The first moments of a game as a player meets them, each in a fresh
// process with the real main window and sound (SDL's dummy driver unless
// SDL_AUDIODRIVER says otherwise):
//   the New Game dialog on screen, then a pause while the "player types"
//   (the window and the sound module are made meanwhile), then Start;
//   Start's click to the main window painted, and the end of Start's hold
//   sound (the dialog closes after it) to the main window painted;
//   the first roll's click to the first frame of its rattle on the device.
// Prints the medians of N runs.
//
//   ui_game_ready [runs] [typing ms]     the parent
//   ui_game_ready --child typing-ms      one run: prints its three figures

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameBench.h"
#include "main/MainImage.h"
#include "newgame/New.h"

namespace {

int child(int argc, char** argv, int typingMs) {
    QApplication app(argc, argv);
    bench::setUpApplication();
    bench::startClock();
    bench::TimedWindow w(1);
    double startAt = -1;
    bench::whenNewGameOpens(true, [&](quorbel::TfrmNew* dialog) {
        QTimer::singleShot(typingMs, dialog, [&, dialog] {
            dialog->edtPlayer1->setText(QStringLiteral("Bench"));
            startAt = bench::now();
            dialog->btnOK->click();
        });
    });
    w.FormCreate();
    w.showCentred();
    while (!bench::painted(&w)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents(); // its first paint
    const double readyAt = bench::now();
    const double clickAt = bench::now();
    w.imgDiceRoll->onClick();
    std::printf("%.2f %.2f %.2f\n", readyAt - startAt, readyAt - w.holdEnded, w.rattleStarted - clickAt);
    std::fflush(stdout);
    std::_Exit(0);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return child(argc, argv, std::atoi(argv[2]));
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    const QString typing = QString::number(argc > 2 ? std::atoi(argv[2]) : 300);
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    if (!env.contains(QStringLiteral("SDL_AUDIODRIVER"))) env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    std::vector<double> fromStart, fromHoldEnd, rattle;
    for (int i = 0; i <= runs; ++i) { // the first run makes the store
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), typing});
        p.waitForFinished(30000);
        const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 3) {
            std::fprintf(stderr, "ui_game_ready: a run failed\n");
            return 1;
        }
        if (i == 0) continue;
        fromStart.push_back(f[0].toDouble());
        fromHoldEnd.push_back(f[1].toDouble());
        rattle.push_back(f[2].toDouble());
    }
    std::printf("%d runs (medians), platform %s, %s ms typing\n", runs,
                qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(),
                qPrintable(typing));
    std::printf("Start clicked to main window painted:   %6.1f ms (Start's hold sound included)\n", median(fromStart));
    std::printf("hold sound ended to main window painted: %6.1f ms (target <= 50)\n", median(fromHoldEnd));
    std::printf("first roll's click to its rattle's first frame: %6.1f ms (target <= 30)\n", median(rattle));
    return 0;
}
