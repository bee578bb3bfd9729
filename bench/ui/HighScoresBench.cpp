// SPDX-License-Identifier: GPL-3.0-or-later
// The High Scores window opened on a store whose place 1 holds a name of a
// given size (as a damaged or hand-edited store may), each case in fresh
// processes: the time from opening to the window painted on screen, and the
// growth of peak resident memory (VmHWM) that opening it caused.
// Prints the medians of N runs per case.
//
//   ui_high_scores_bench [runs]            the parent: runs the children, prints figures
//   ui_high_scores_bench --child           one opening, on the store of $XDG_CONFIG_HOME

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ChildFigures.h"
#include "highscores/HighScores.h"
#include "KeyStore.h"
#include "PeakMemory.h"
#include "Registry.h"
#include "StoreAccess.h"

namespace {

// A store in `folder` whose place 1 holds a name of `nameBytes` bytes and
// places 2 to 10 short ones.
bool makeStore(const QString& folder, long long nameBytes) {
    qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
    quorbel::KeyStore store(quorbel::KeyStore::defaultPath());
    if (quorbel::CreateRegistryKeys(store) || !store.OpenKey(quorbel::highScoresKeyPath)) return false;
    for (int k = 1; k <= quorbel::topTenPlaces; ++k) {
        store.WriteString(quorbel::placeValueName(k, "Name"),
                          k == 1 ? std::string(static_cast<std::size_t>(nameBytes), 'x') : "Player");
        store.WriteInteger(quorbel::placeValueName(k, "Value"), 400 - k);
        store.WriteString(quorbel::placeValueName(k, "Date"), "04 Mar 2024");
    }
    return true;
}

// Opens the window on the store of $XDG_CONFIG_HOME; prints "<ms> <KiB>".
int child(int argc, char** argv) {
    QApplication app(argc, argv);
    quorbel::StoreAccess access;
    QApplication::processEvents();
    const long before = peakKiB();
    QElapsedTimer clock;
    clock.start();
    {
        quorbel::TfrmHighScores window([](const QString&) {}, nullptr, access);
        window.GameInProgress = true;
        window.show();
        window.repaint();
        QApplication::processEvents();
    }
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    std::printf("%.2f %ld\n", ms, peakKiB() - before);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--child") return child(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QCoreApplication app(argc, argv);
    std::printf("%-16s %12s %18s\n", "place-1 name", "open (ms)", "peak growth (KiB)");
    for (long long bytes : {6LL, 30LL, 1LL << 20, 10LL << 20}) {
        QTemporaryDir config;
        if (!makeStore(config.path(), bytes)) return 1;
        std::vector<double> times;
        std::vector<long> growth;
        for (int r = 0; r < runs; ++r) {
            const std::optional<QList<QByteArray>> figures = childFigures({QStringLiteral("--child")});
            if (!figures) return 1;
            times.push_back(figures->value(0).toDouble());
            growth.push_back(figures->value(1).toLong());
        }
        std::printf("%-16lld %12.2f %18ld\n", bytes, median(times), median(growth));
    }
    return 0;
}
