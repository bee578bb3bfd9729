// SPDX-License-Identifier: GPL-3.0-or-later
// The main window dragged larger: from its design size to 1920 x 1080 in
// equal steps, as a drag by hand sends them, and back, several times. Each
// frame is the resize (the table scaled, fonts set, pictures made for their
// new size) and its repaint to the screen. Prints the median, the 95th
// percentile and the longest frame, for the solo table and for one with the
// players' panel of six seats, and the GUI thread's processor time per frame
// (the X server's share of the frame is not in it). Run it on a screen of 1920 x 1080 at least.
//
//   ui_resize_bench [steps] [passes]     defaults 60 and 3

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "Language.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "newgame/New.h"

namespace {

bool painted(QWidget* w) { return w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

struct Frames {
    std::vector<double> whole, layout, paint; // the frame, the table scaled, its repaint
    std::vector<double> cpu; // the GUI thread's processor time in the frame: steadier on a busy machine
};

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Frames of dragging `w` between its present size and 1920 x 1080.
Frames drag(QWidget& w, int steps, int passes) {
    const QSize from = w.size(), to(1920, 1080);
    Frames frames;
    QElapsedTimer clock;
    for (int pass = 0; pass < passes; ++pass)
        for (int i = 1; i <= 2 * steps; ++i) {
            const int k = i <= steps ? i : 2 * steps - i; // out and back
            const QSize size(from.width() + (to.width() - from.width()) * k / steps,
                             from.height() + (to.height() - from.height()) * k / steps);
            const double cpuStart = threadCpuMs();
            clock.start();
            w.resize(size); // the table scaled at once
            const qint64 laidOut = clock.nsecsElapsed();
            QApplication::sendPostedEvents();
            w.repaint();
            const qint64 painted = clock.nsecsElapsed();
            QApplication::processEvents(); // the frame reaches the screen
            const qint64 done = clock.nsecsElapsed();
            frames.cpu.push_back(threadCpuMs() - cpuStart);
            frames.whole.push_back(static_cast<double>(done) / 1e6);
            frames.layout.push_back(static_cast<double>(laidOut) / 1e6);
            frames.paint.push_back(static_cast<double>(painted - laidOut) / 1e6);
        }
    return frames;
}

void report(const char* what, const Frames& frames) {
    const auto line = [](const char* part, const std::vector<double>& v) {
        std::printf("  %-22s median %6.2f ms  p95 %6.2f ms  max %6.2f ms\n", part, percentile(v, 0.5),
                    percentile(v, 0.95), percentile(v, 1.0));
    };
    std::printf("%s: %zu frames\n", what, frames.whole.size());
    line("frame", frames.whole);
    line("of which scaling", frames.layout);
    line("of which repaint", frames.paint);
    line("GUI thread's processor", frames.cpu);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installTranslations();
    quorbel::installWindowFonts();
    qputenv("SDL_AUDIODRIVER", "dummy");

    quorbel::TfrmMain w(1);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget());
        if (!dialog || !painted(dialog)) return;
        dialog->edtPlayer1->setText(QStringLiteral("Bench"));
        dialog->btnOK->click();
    });
    answer.start(1);
    w.FormCreate();
    answer.stop();
    w.showCentred();
    while (!painted(&w)) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    // A table in play: the dice shown.
    w.imgDiceRoll->onClick();
    while (w.game().dice.anyTimerRunning()) QApplication::processEvents();
    std::printf("resize from %dx%d to 1920x1080, %d steps out and back, %d passes, dpr %.1f\n", w.width(), w.height(),
                steps, passes, w.devicePixelRatioF());
    report("solo", drag(w, steps, passes));

    w.game().players = {quorbel::Seat{"Ann"}, quorbel::Seat{"Robo", quorbel::PlayerKind::Casual},
                        quorbel::Seat{"Lena"}, quorbel::Seat{"Max", quorbel::PlayerKind::Strong},
                        quorbel::Seat{"Ola"}, quorbel::Seat{"Zoe"}};
    QTimer::singleShot(0, [] {
        if (auto* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    QTimer close;
    QObject::connect(&close, &QTimer::timeout, [] {
        if (auto* dialog = QApplication::activeModalWidget()) dialog->close();
    });
    close.start(5);
    w.game().NewGame();
    close.stop();
    w.resize(w.minimumSize());
    QApplication::processEvents();
    report("six seats, with the panel", drag(w, steps, passes));
    std::fflush(stdout);
    std::_Exit(0);
}
