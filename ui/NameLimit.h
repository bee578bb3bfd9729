// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typing limit of a name field, in characters as a player sees them: an
// emoji, a flag or a letter with its accents counts as one, and none is ever
// cut in part. Like a limit set on the field itself it refuses typed
// characters beyond the limit and cuts a paste to what fits; unlike
// QLineEdit::maxLength it leaves a longer text set by the program whole and
// only keeps it from growing. A mark typed on its own right after a character
// was refused there (an accent, a skin tone, typed as code points one by one)
// belongs to the refused character and is refused with it, never joining the
// character before: the field shows, and the game stores, only what the
// player could see typed. The field's text must be announced by expect()
// before the program sets it.

#include <QValidator>

#include <optional>

class QLineEdit;

namespace quorbel {

// The number of characters a player sees in `text`.
qsizetype visibleLength(const QString& text);

class NameLimit final : public QValidator {
public:
    NameLimit(int limit, QLineEdit* field);
    void expect(const QString& text) { previous_ = text; }

    State validate(QString& input, int& pos) const override;

private:
    // The field's text and the cursor where an insertion was last refused.
    struct Refusal {
        QString text;
        qsizetype at = 0;
    };
    State refuse(const QString& input, int pos) const;

    int limit_;
    QString previous_;
    mutable std::optional<Refusal> refused_;
};

} // namespace quorbel
