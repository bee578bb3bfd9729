// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a chart shows, as plain data: the windows fill one in and the charts
// module (quorbel-charts.so, loaded at the first chart) draws it. The module
// draws it in the windows' look: their font, colours and white plot area.
//
// Two kinds of chart:
//  - a line chart (categories empty): each series is a polyline, a dashed
//    line or a set of points over numeric x; a series of style Bars there
//    is a histogram: each point (x, y) a bar from x to x + barWidth, filled
//    half-transparent (Bars) or drawn as its outline only (Steps), so that
//    two histograms can be laid over each other;
//  - a bar chart (categories given): each series gives one value per
//    category, drawn as bars side by side; a series of style Line or Dashed
//    in a bar chart is drawn as a line across the categories (value i at
//    category i); `horizontal` lays the bars across, the categories down the
//    left side in their order (for long category names), without lines.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorbel::charts {

// The version of this structure; the module refuses any other.
inline constexpr int dataVersion = 2;

struct Range {
    double low = 0;
    double high = 1;
};

struct Series {
    // Steps: a line chart's histogram drawn as its outline only.
    enum class Style { Line, Dashed, Points, Bars, Steps };
    QString name;          // the legend's text; empty: not in the legend
    Style style = Style::Line;
    QList<QPointF> points; // line charts: (x, y) in order of x
    QList<double> values;  // bar charts: one per category
    // The palette's colour: 0 the main one (dark blue), 1 the second
    // (orange), 2 a quiet grey, 3 green.
    int colour = 0;
};

struct ChartData {
    int version = dataVersion;
    QString title;           // empty: none
    QString xTitle, yTitle;  // the axes' titles; empty: none
    QStringList categories;  // non-empty: a bar chart over these
    bool horizontal = false; // a bar chart's bars across
    double barWidth = 1;     // a line chart's histogram bars' width in x
    std::optional<Range> xRange, yRange; // empty: fitted to the data
    bool integerX = true;    // x labels as whole numbers
    bool legend = true;
    QList<Series> series;
    // The chart widget's accessible name and description (the numbers it
    // shows, as text, belong in the window beside it).
    QString accessibleName, accessibleDescription;
};

} // namespace quorbel::charts
