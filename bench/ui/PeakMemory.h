// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's peak resident memory so far (VmHWM), in KiB; -1 when the
// system does not say.

#include <QByteArray>
#include <QFile>
#include <QString>

inline long peakKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
