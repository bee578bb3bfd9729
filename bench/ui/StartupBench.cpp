// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up cost of the main window against a bare Qt window of the same size,
// both started as fresh processes in the same way:
//   time from process start to the first paint of the first modal window (the
//   New Game dialog) or, for the bare window, of that window;
//   peak resident memory (VmHWM) at that moment.
// Prints the medians of N alternating runs and the two ratios.
// In a child's environment: QUORBEL_BENCH_PHASES=1 prints where its time went;
// QUORBEL_BENCH_SMAPS=FILE saves its memory map with resident sizes, and
// QUORBEL_BENCH_GRAB=FILE a picture of the window, once it is on screen.
//
//   ui_startup_bench [runs]          the parent: runs the children, prints figures
//   ui_startup_bench --child main|bare

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Language.h"
#include "PeakMemory.h"
#include "main/Main.h"

namespace {

// With QUORBEL_BENCH_PHASES set, the child prints where its time went.
QElapsedTimer phaseClock;
void phase(const char* name) {
    static const bool on = qEnvironmentVariableIsSet("QUORBEL_BENCH_PHASES");
    if (on) std::fprintf(stderr, "%-28s %7.1f ms\n", name, static_cast<double>(phaseClock.nsecsElapsed()) / 1e6);
}

// Reports right after the first paint of a window `isTarget` accepts, then
// ends the process at once. The report is queued when that window's paint
// event arrives, ahead of any work the window itself queues while painting
// (the game builds its main window after the New Game dialog's first paint):
// only what comes before the first paint counts.
class FirstPaintReport : public QObject {
public:
    explicit FirstPaintReport(std::function<bool(QWidget*)> isTarget) : isTarget_(std::move(isTarget)) {
        QApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::Paint || reported_ || !widget || !widget->isWindow() || !isTarget_(widget))
            return false;
        reported_ = true;
        phase("first paint");
        QTimer::singleShot(0, [widget] { report(widget); });
        return false;
    }

private:
    static void report(QWidget* window) {
        phase("painted");
        if (qEnvironmentVariableIsSet("QUORBEL_BENCH_GRAB"))
            window->grab().save(qEnvironmentVariable("QUORBEL_BENCH_GRAB"));
        if (qEnvironmentVariableIsSet("QUORBEL_BENCH_SMAPS")) {
            QFile f(QStringLiteral("/proc/self/smaps"));
            f.open(QIODevice::ReadOnly);
            QFile out(qEnvironmentVariable("QUORBEL_BENCH_SMAPS"));
            out.open(QIODevice::WriteOnly);
            out.write(f.readAll());
        }
        std::printf("%ld\n", peakKiB());
        std::fflush(stdout);
        std::_Exit(0);
    }

    std::function<bool(QWidget*)> isTarget_;
    bool reported_ = false;
};

int child(int argc, char** argv, bool main) {
    phaseClock.start();
    QApplication app(argc, argv);
    phase("application");
    QApplication::setApplicationName(QStringLiteral("Quorbel"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (main) {
        quorbel::installTranslations(); // as the program does: LANGUAGE=de measures German
        phase("translations");
        quorbel::installWindowFonts();
        phase("fonts");
        FirstPaintReport report([](QWidget* w) { return w == QApplication::activeModalWidget(); });
        quorbel::TfrmMain frmMain(1); // its controls are built after the dialog's first paint
        phase("main window object");
        frmMain.FormCreate(); // opens the New Game dialog
        return 1;              // not reached
    }
    QWidget bare;
    bare.setFixedSize(925, 470);
    FirstPaintReport report([&bare](QWidget* w) { return w == &bare; });
    bare.show();
    return QApplication::exec();
}

struct Run {
    double ms;
    long kib;
};

Run runChild(const QString& kind, const QString& configHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    p.waitForReadyRead(30000);
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    const long kib = p.readLine().trimmed().toLong();
    p.waitForFinished(5000);
    return {ms, kib};
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return child(argc, argv, std::string(argv[2]) == "main");

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QTemporaryDir config;
    std::vector<double> mainMs, bareMs;
    std::vector<long> mainKiB, bareKiB;
    runChild(QStringLiteral("main"), config.path()); // first run: the store is created; caches warm
    runChild(QStringLiteral("bare"), config.path());
    for (int i = 0; i < runs; ++i) {
        const Run m = runChild(QStringLiteral("main"), config.path());
        const Run b = runChild(QStringLiteral("bare"), config.path());
        mainMs.push_back(m.ms);
        bareMs.push_back(b.ms);
        mainKiB.push_back(m.kib);
        bareKiB.push_back(b.kib);
    }
    const double tm = median(mainMs), tb = median(bareMs);
    const long km = median(mainKiB), kb = median(bareKiB);
    std::printf("platform %s, %d runs each (medians)\n", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData(), runs);
    std::printf("start to New Game dialog: %.1f ms   bare window: %.1f ms   ratio %.2f (target <= 1.3)\n", tm, tb, tm / tb);
    std::printf("peak memory: %ld KiB   bare window: %ld KiB   ratio %.2f (target <= 1.3)\n", km, kb,
                static_cast<double>(km) / static_cast<double>(kb));
    return 0;
}
