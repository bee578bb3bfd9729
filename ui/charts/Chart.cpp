// SPDX-License-Identifier: GPL-3.0-or-later
#include "charts/Chart.h"

#include <QCoreApplication>
#include <QLabel>

#include <exception>

#include "LazyModule.h"
#include "Paths.h"

namespace quorbel::charts {

namespace {

using MakeFunction = QWidget*(const ChartData*, QWidget*);
using VersionFunction = int();

// The module's file name: joined to the program folder for loading, and shown alone in the
// fallback label when the load leaves no error text.
constexpr const char* moduleFile = "quorbel-charts.so";

// A function-local static, so the folder lookup and the LazyModule are built once, at the first
// chart, and are shared by every later call.
LazyModule& module() {
    static LazyModule m([] {
        try {
            return programFolder() + moduleFile;
        } catch (const std::exception&) {
            return std::string(moduleFile); // no program folder: not found, told below
        }
    }());
    return m;
}

// Becomes true at the first call that finds the module available and is never reset afterwards.
bool loaded = false;

} // namespace

QWidget* makeChart(const ChartData& content, QWidget* parent) {
    LazyModule& m = module();
    // Both entry points are looked up on every call; a name the module lacks comes back as a null
    // pointer.
    auto* version = m.function<VersionFunction>("quorbel_charts_data_version");
    auto* make = m.function<MakeFunction>("quorbel_charts_make");
    loaded = loaded || m.available();
    QWidget* chart = nullptr;
    // A chart is made only when both functions exist and the module's data version equals this
    // build's dataVersion; a null result from make also falls through to the label.
    if (make && version && version() == dataVersion) chart = make(&content, parent);
    if (chart) return chart;
    // The window keeps its numbers as text; the chart's place says why it is empty.
    auto* label = new QLabel(QCoreApplication::translate("quorbel::charts::Chart",
                                                         "The chart cannot be shown: %1")
                                 .arg(QString::fromStdString(m.error().empty() ? std::string(moduleFile)
                                                                               : m.error())),
                             parent);
    label->setWordWrap(true);
    // The label carries the chart's accessible name and description, so a screen reader hears the
    // same words it would for the chart.
    label->setAccessibleName(content.accessibleName);
    label->setAccessibleDescription(content.accessibleDescription);
    return label;
}

bool moduleLoaded() { return loaded; }

} // namespace quorbel::charts
