// SPDX-License-Identifier: GPL-3.0-or-later
#include "standings/PlayerWords.h"

#include <QCoreApplication>

namespace quorbel {

QString strengthText(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Casual: return QCoreApplication::translate("PlayerWords", "Casual");
    case PlayerKind::Strong: return QCoreApplication::translate("PlayerWords", "Strong");
    case PlayerKind::Perfect: return QCoreApplication::translate("PlayerWords", "Perfect");
    case PlayerKind::Person: break;
    }
    return {};
}

QString shownName(const QString& name, PlayerKind kind) {
    if (!isComputer(kind)) return name;
    // A name that already says its strength (the dialog offers "Computer
    // (Casual)") is not told it twice.
    if (name.endsWith(QLatin1Char('(') + strengthText(kind) + QLatin1Char(')'), Qt::CaseInsensitive))
        return name;
    //: A computer player's name and its strength, e.g. "Computer (Strong)".
    return QCoreApplication::translate("PlayerWords", "%1 (%2)").arg(name, strengthText(kind));
}

QString nameAndPoints(const QString& shownName, int total) {
    return total == 1 ? QCoreApplication::translate("PlayerWords", "%1: 1 point").arg(shownName)
                      : QCoreApplication::translate("PlayerWords", "%1: %2 points").arg(shownName, QString::number(total));
}

} // namespace quorbel
