// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives every widget of class W the accessible role `role`, so that a screen
// reader meets the standings and the results as a list of rows, each read by
// its accessible name.

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorbel {

template <typename W, QAccessible::Role role> void giveAccessibleRole() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* w = dynamic_cast<W*>(object)) return new QAccessibleWidget(w, role);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

} // namespace quorbel
