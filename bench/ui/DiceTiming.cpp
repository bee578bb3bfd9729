// SPDX-License-Identifier: GPL-3.0-or-later
// The dice timers of the real main window: over 20 rolls, when each die's
// last tick comes, measured from its first tick (nominal 740, 820, 900, 980,
// 1060 ms) and from the click; whether the dice always stop in ascending
// order; then the CPU the window uses while idle between rolls.
// Sound is off, so the tumble starts at the click.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "main/Main.h"
#include "main/MainImage.h"
#include "newgame/New.h"

namespace {

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3) +
           (static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installWindowFonts();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    quorbel::TfrmMain w(1);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget())) {
            dialog->edtPlayer1->setText(QStringLiteral("Bench"));
            dialog->btnOK->click();
            answer.stop();
        }
    });
    answer.start(5);
    w.FormCreate();
    w.showCentred();
    w.game().pMute = true;

    constexpr int rolls = 20;
    constexpr std::array<double, 5> nominal{740, 820, 900, 980, 1060};
    std::array<qint64, 5> first{}, stop{};
    QElapsedTimer clock;
    for (int i = 0; i < 5; ++i)
        QObject::connect(w.tmrDice[static_cast<std::size_t>(i)], &QTimer::timeout, [&, i] {
            const auto k = static_cast<std::size_t>(i);
            const qint64 now = clock.nsecsElapsed();
            if (first[k] < 0) first[k] = now;
            if (stop[k] < 0 && !w.game().dice.die(i + 1).timer.running) stop[k] = now;
        });

    std::array<std::vector<double>, 5> fromFirst, fromClick;
    int ordered = 0;
    for (int r = 0; r < rolls; ++r) {
        first.fill(-1);
        stop.fill(-1);
        w.game().rollPhase = quorbel::RollPhase::BeforeFirstRoll; // every roll a first roll: no third roll ends the turn
        clock.start();
        w.imgDiceRoll->onClick();
        while (w.game().dice.anyTimerRunning()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        bool ascending = true;
        for (std::size_t k = 0; k < 5; ++k) {
            fromFirst[k].push_back(static_cast<double>(stop[k] - first[k]) / 1e6);
            fromClick[k].push_back(static_cast<double>(stop[k]) / 1e6);
            if (k > 0 && stop[k] <= stop[k - 1]) ascending = false;
        }
        ordered += ascending ? 1 : 0;
    }

    std::printf("%d rolls, platform %s\n", rolls, qPrintable(QGuiApplication::platformName()));
    std::printf("die  nominal  median(first tick->stop)  deviation  median(click->stop)  max\n");
    for (std::size_t k = 0; k < 5; ++k) {
        const double m = median(fromFirst[k]);
        std::printf("%zu    %6.0f   %8.1f ms              %+5.1f %%    %8.1f ms          %7.1f ms\n", k + 1,
                    nominal[k], m, (m - nominal[k]) / nominal[k] * 100.0, median(fromClick[k]),
                    *std::max_element(fromFirst[k].begin(), fromFirst[k].end()));
    }
    std::printf("stopped in ascending order: %d of %d rolls\n", ordered, rolls);

    // Idle between rolls: no timer of the window runs.
    int active = 0;
    for (QTimer* t : w.tmrDice) active += t->isActive() ? 1 : 0;
    const double before = cpuMs();
    QEventLoop idle;
    QTimer::singleShot(3000, &idle, &QEventLoop::quit);
    idle.exec();
    const double used = cpuMs() - before;
    std::printf("idle: %d dice timers running; CPU %.1f ms in 3000 ms (%.2f %%)\n", active, used,
                used / 30.0);
    return 0;
}
