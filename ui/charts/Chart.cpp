#include "charts/Chart.h"

#include <QLabel>

namespace quorbel::charts {

QWidget* makeChart(const Spec& spec, QWidget* parent) {
    auto* label = new QLabel(spec.accessibleName, parent);
    return label;
}

bool moduleLoaded() { return false; }

} // namespace quorbel::charts
