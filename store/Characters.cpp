#include "Characters.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace quorbel {

namespace {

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
        if (next < 0) return std::string(utf8);
        end = next;
    }
    return text.left(end).toStdString();
}

} // namespace quorbel
