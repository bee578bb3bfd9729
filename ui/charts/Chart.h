// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a chart in a widget of its own. The first call loads the charts
// module (quorbel-charts.so, beside the program) and with it the Qt Charts
// library, so that neither costs anything before the first chart.
//
// When the module cannot be loaded the widget is a label saying so (and
// why); the window around it stays usable, its numbers given as text.

#include "ChartData.h"

class QWidget;

namespace quorbel::charts {

// A new widget, a child of `parent`, showing `content`.
QWidget* makeChart(const ChartData& content, QWidget* parent);

// True once the module has been loaded in this run (for tests that check
// nothing loads it before a chart is shown).
bool moduleLoaded();

} // namespace quorbel::charts
