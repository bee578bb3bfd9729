// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting a control's property only when it differs from what the game
// reports, so unchanged controls are not repainted and a screen reader is
// not told of a change that is none. Used by the main window's parts after
// every event.

#include <QAnyStringView>
#include <QLabel>
#include <QLineEdit>
#include <QUtf8StringView>
#include <QWidget>

#include <optional>
#include <string>

namespace quorbel::render {

inline void setText(QLineEdit* edit, const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (edit->text() != t) edit->setText(t);
}

inline void setText(QLabel* label, const QString& t) {
    if (label->text() != t) label->setText(t);
}

inline void setShown(QWidget* widget, bool shown) {
    if (widget->isHidden() == shown) widget->setVisible(shown);
}

inline void setEnabledState(QWidget* widget, bool enabled) {
    if (widget->isEnabled() != enabled) widget->setEnabled(enabled);
}

// The names are UTF-8; comparing them with the control's name allocates nothing.
inline void setSpokenName(QWidget* widget, const std::string& name) {
    const QUtf8StringView utf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!QAnyStringView::equal(widget->accessibleName(), utf8))
        widget->setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// What a box shows of its number: nothing, or the number in decimal digits.
inline std::string shownNumber(std::optional<int> number) {
    return number ? std::to_string(*number) : std::string();
}

} // namespace quorbel::render
