#include "NameLimit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorbel {

qsizetype visibleLength(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0) ++count;
    return count;
}

namespace {

// `text` without its last `count` characters (fewer when it has fewer).
QString dropLast(const QString& text, qsizetype count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toEnd();
    qsizetype end = text.size();
    for (qsizetype n = 0; n < count && end > 0; ++n) end = finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(end, 0));
}

} // namespace

NameLimit::NameLimit(int limit, QLineEdit* field) : QValidator(field), limit_(limit) {
    connect(field, &QLineEdit::textChanged, this, [this](const QString& t) { previous_ = t; });
}

QValidator::State NameLimit::validate(QString& input, int& pos) const {
    const qsizetype allowed = std::max<qsizetype>(limit_, visibleLength(previous_));
    if (visibleLength(input) <= allowed) return Acceptable;
    // The text just inserted ends at the cursor and starts after what the
    // edit left of the text before it. Its last characters are dropped, whole,
    // until the text fits; nothing left of the insertion refuses the edit.
    const QString after = input.mid(pos);
    qsizetype start = 0;
    const qsizetype keptBefore = std::min<qsizetype>(pos, previous_.size() - after.size());
    while (start < keptBefore && input[start] == previous_[start]) ++start;
    const QString before = input.left(start);
    QString inserted = input.mid(start, pos - start);
    // Cut to the room left, then one more character at a time while the
    // edges join (an accent inserted after a letter adds none).
    const qsizetype room = allowed - visibleLength(before + after);
    if (room <= 0) return Invalid;
    inserted = dropLast(inserted, std::max<qsizetype>(visibleLength(inserted) - room, 0));
    while (!inserted.isEmpty() && visibleLength(before + inserted + after) > allowed)
        inserted = dropLast(inserted, 1);
    if (inserted.isEmpty()) return Invalid;
    input = before + inserted + after;
    pos = static_cast<int>(before.size() + inserted.size());
    return input == previous_ ? Invalid : Acceptable;
}

} // namespace quorbel
