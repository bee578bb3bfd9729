// SPDX-License-Identifier: GPL-3.0-or-later
// How long a hint takes, from the key press to its line painted, in a fresh
// process each run (the solved game's table opened at the first hint, as in
// play): the first hint of the run, and later hints (each after a hold
// changed the table). Prints the medians of N runs, in milliseconds.
//
//   ui_hint_latency [runs]            the parent
//   ui_hint_latency --child           one run: prints the first and the median later hint

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/Main.h"
#include "main/MainImage.h"
#include "newgame/New.h"

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void press(QWidget* w, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)).toLower());
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(key)).toLower());
    QApplication::sendEvent(w, &up);
}

// The key press to the hint's line painted.
double hintMs(quorbel::TfrmMain& w) {
    QElapsedTimer clock;
    clock.start();
    press(&w, Qt::Key_I);
    w.lblCoach->repaint();
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!w.coachText().startsWith(QStringLiteral("Best"))) {
        std::fprintf(stderr, "ui_hint_latency: no hint: %s\n", qPrintable(w.coachText()));
        std::_Exit(1);
    }
    return ms;
}

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    quorbel::installWindowFonts();
    quorbel::TfrmMain w(1);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<quorbel::TfrmNew*>(QApplication::activeModalWidget())) {
            answer.stop();
            dialog->edtPlayer1->setText(QStringLiteral("Bench"));
            dialog->btnOK->click();
        }
    });
    answer.start(1);
    w.FormCreate();
    w.showCentred();
    while (!w.isVisible() || !w.windowHandle()->isExposed()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    w.game().pMute = true;
    w.imgDiceRoll->onClick();
    while (w.game().dice.anyTimerRunning())
        for (int n = 1; n <= 5; ++n) w.tmrDiceTimer(n);
    const double first = hintMs(w);
    std::vector<double> later;
    for (int i = 0; i < 21; ++i) {
        press(&w, Qt::Key_1 + i % 2); // a hold changes the table: the next hint is asked afresh
        later.push_back(hintMs(w));
    }
    std::printf("%.3f %.3f\n", first, median(later));
    std::fflush(stdout);
    std::_Exit(0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--child") return child(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    QTemporaryDir config;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), config.path());
    if (!env.contains(QStringLiteral("SDL_AUDIODRIVER"))) env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    std::vector<double> first, later;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child")});
        p.waitForFinished(60000);
        const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
        if (f.size() != 2) {
            std::fprintf(stderr, "ui_hint_latency: a run failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        first.push_back(f[0].toDouble());
        later.push_back(f[1].toDouble());
    }
    std::printf("first hint of a run   %8.3f ms (median of %d runs, max %.3f)\n", median(first), runs,
                *std::max_element(first.begin(), first.end()));
    std::printf("later hints           %8.3f ms (median)\n", median(later));
    return 0;
}
