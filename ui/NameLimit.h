#pragma once
// The typing limit of a name field, in characters as a player sees them: an
// emoji, a flag or a letter with its accents counts as one, and none is ever
// cut in part. Like a limit set on the field itself it refuses typed
// characters beyond the limit and cuts a paste to what fits; unlike
// QLineEdit::maxLength it leaves a longer text set by the program whole (a
// remembered name stored by other means is shown in full) and only keeps it
// from growing. The field's text must be announced by expect() before the
// program sets it.

#include <QValidator>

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
    int limit_;
    QString previous_;
};

} // namespace quorbel
