// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/AccountAddress.h"

#include <QStringList>

#include "Registry.h"

namespace quorbel {

namespace {

// The usual limits of a DNS name: 253 characters in all, 63 for each dot-separated label.
constexpr qsizetype maxName = 64, maxServer = 253, maxLabel = 63;

// For example, "ann" passes, while "a b", an empty name and one with a slash fail.
bool soundName(const QString& name) {
    if (name.isEmpty() || name.size() > maxName) return false;
    for (QChar c : name)
        if (c.isSpace() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            QStringLiteral("\"&'/:<>@").contains(c))
            return false;
    return true;
}

bool soundServer(const QString& server) {
    if (server.isEmpty() || server.size() > maxServer) return false;
    // split keeps empty parts, so "example..org" and a trailing dot, as in "example.org.", both
    // fail.
    for (const QString& label : server.split(QLatin1Char('.'))) {
        if (label.isEmpty() || label.size() > maxLabel || label.startsWith(QLatin1Char('-')) ||
            label.endsWith(QLatin1Char('-')))
            return false;
        for (QChar c : label)
            if (!c.isLetterOrNumber() && c != QLatin1Char('-')) return false;
    }
    return true;
}

} // namespace

QString accountAddress(const QString& typed) {
    const QString address = typed.trimmed().toLower();
    if (address.size() > static_cast<qsizetype>(maxAddressLength)) return {};
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // indexOf finds the first "@"; a second one lands in the server part, where it fails the
    // character test.
    if (at < 0 || !soundName(address.left(at)) || !soundServer(address.mid(at + 1))) return {};
    return address;
}

// Without an "@", indexOf gives -1 and mid(0) returns the whole string.
QString serverOf(const QString& address) { return address.mid(address.indexOf(QLatin1Char('@')) + 1); }

} // namespace quorbel
