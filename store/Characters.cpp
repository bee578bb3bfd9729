// SPDX-License-Identifier: GPL-3.0-or-later
#include "Characters.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace quorbel {

namespace {

// The length is passed explicitly, so the view needs no terminating nul.
QString fromUtf8(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

std::size_t characterCount(std::string_view utf8) {
    const QString text = fromUtf8(utf8);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    std::size_t count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

std::string firstCharacters(std::string_view utf8, std::size_t count) {
    const QString text = fromUtf8(utf8);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const qsizetype next = finder.toNextBoundary();
        // Fewer characters than asked for returns the whole input unchanged.
        if (next < 0) return std::string(utf8);
        end = next;
    }
    // Boundary positions count QString units, which is what left() takes.
    return text.left(end).toStdString();
}

std::string firstCodePoints(std::string_view utf8, std::size_t count) {
    std::size_t points = 0;
    std::size_t i = 0;
    while (i < utf8.size() && points < count) {
        // Step over a lead byte and its continuation bytes.
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
        ++points;
    }
    return std::string(utf8.substr(0, i));
}

} // namespace quorbel
