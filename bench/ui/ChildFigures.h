// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs this program again, as a fresh process, and reads the figures it
// printed: what a measurement of a first time in a run needs.

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

// The blank-separated figures the child run with `arguments` printed, or
// nothing (its errors written to stderr) when it failed.
inline std::optional<QList<QByteArray>> childFigures(const QStringList& arguments) {
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), arguments);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        std::fprintf(stderr, "child failed: %s\n", p.readAllStandardError().constData());
        return std::nullopt;
    }
    return p.readAllStandardOutput().trimmed().split(' ');
}

// The middle value of the runs' figures (the upper middle of an even count).
template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
