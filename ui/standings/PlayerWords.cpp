#include "standings/PlayerWords.h"

#include <QCoreApplication>

namespace quorbel {

namespace {
constexpr const char* context = "PlayerWords";
}

QString strengthText(PlayerKind kind) {
    switch (kind) {
    case PlayerKind::Casual: return QCoreApplication::translate(context, "Casual");
    case PlayerKind::Strong: return QCoreApplication::translate(context, "Strong");
    case PlayerKind::Perfect: return QCoreApplication::translate(context, "Perfect");
    case PlayerKind::Person: break;
    }
    return {};
}

QString shownName(const QString& name, PlayerKind kind) {
    if (!isComputer(kind)) return name;
    //: A computer player's name and its strength, e.g. "Computer (Strong)".
    return QCoreApplication::translate(context, "%1 (%2)").arg(name, strengthText(kind));
}

QString nameAndPoints(const QString& shownName, int total) {
    return total == 1 ? QCoreApplication::translate(context, "%1: 1 point").arg(shownName)
                      : QCoreApplication::translate(context, "%1: %2 points").arg(shownName, QString::number(total));
}

} // namespace quorbel
