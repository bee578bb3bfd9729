// SPDX-License-Identifier: GPL-3.0-or-later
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

QValidator::State NameLimit::refuse(const QString& input, int pos) const {
    // Where the insertion began in the text as it stands.
    const qsizetype at = pos - (input.size() - previous_.size());
    if (input.size() > previous_.size()) refused_ = Refusal{previous_, at};
    return Invalid;
}

QValidator::State NameLimit::validate(QString& input, int& pos) const {
    const qsizetype allowed = std::max<qsizetype>(limit_, visibleLength(previous_));
    if (visibleLength(input) <= allowed) {
        // An insertion that adds no character only changes the one before it.
        // Right where an insertion was just refused, it is the mark of the
        // refused character.
        const bool growsNoCharacter =
            input.size() > previous_.size() && visibleLength(input) == visibleLength(previous_);
        const qsizetype at = pos - (input.size() - previous_.size());
        if (growsNoCharacter && refused_ && refused_->text == previous_ && refused_->at == at)
            return refuse(input, pos);
        return Acceptable;
    }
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
    if (room <= 0) return refuse(input, pos);
    inserted = dropLast(inserted, std::max<qsizetype>(visibleLength(inserted) - room, 0));
    while (!inserted.isEmpty() && visibleLength(before + inserted + after) > allowed)
        inserted = dropLast(inserted, 1);
    if (inserted.isEmpty()) return refuse(input, pos);
    const QString original = input;
    const int originalPos = pos;
    input = before + inserted + after;
    pos = static_cast<int>(before.size() + inserted.size());
    if (input != previous_) return Acceptable;
    return refuse(original, originalPos);
}

} // namespace quorbel
