// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every event that reaches the program enters through `guarded`: an exception
// raised while handling it (a picture that will not load, a store failure) is
// shown in one error box with its text, the rest of that event is skipped, and
// the program runs on.

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <exception>
#include <utility>

#include "WindowCommon.h"

namespace quorbel {

// The text is shown as it is: it may quote a file name or a stored value.
inline void showErrorBox(QWidget* parent, const QString& text) {
    installApplicationIcon(); // it may come before the New Game dialog
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorbel"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

template <typename F> bool guarded(QWidget* parent, F&& handler) {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const std::exception& e) {
        showErrorBox(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        showErrorBox(parent, QCoreApplication::translate("ErrorBox", "An unexpected error occurred."));
    }
    return false;
}

} // namespace quorbel
