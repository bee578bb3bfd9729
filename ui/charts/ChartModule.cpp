// SPDX-License-Identifier: GPL-3.0-or-later
// The charts module, quorbel-charts.so: draws a ChartData with Qt Charts. It is
// loaded at the first chart a window shows (see Chart.cpp), so that neither
// it nor Qt Charts costs the program anything before then.
//
// The chart takes the look of the window it is put in: the parent's font for
// every text, the window's grey around a white plot area, and a small
// palette of colours that stay apart for readers with weak colour vision.

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartData.h"

namespace quorbel::charts {
namespace {

QColor paletteColour(int index) {
    switch (index) {
    case 1: return {0xD9, 0x6C, 0x00};  // orange
    case 2: return {0x80, 0x80, 0x80};  // grey
    case 3: return {0x2E, 0x7D, 0x32};  // green
    default: return {0x1F, 0x4E, 0x9A}; // dark blue
    }
}

const QColor windowGrey{0xD8, 0xD8, 0xD8};

// A range that holds every value, widened a little so that no point sits
// on the frame, with round ends.
Range fitted(double low, double high, bool fromZero) {
    if (!(low <= high)) return {0, 1};
    if (fromZero) low = std::min(low, 0.0);
    if (high - low < 1e-9) high = low + 1;
    const double margin = (high - low) * 0.05;
    if (!(fromZero && low == 0)) low -= margin;
    high += margin;
    const double step = std::pow(10.0, std::floor(std::log10(high - low)));
    return {std::floor(low / step * 2) * step / 2, std::ceil(high / step * 2) * step / 2};
}

QValueAxis* valueAxis(const QString& title, const Range& range, const QFont& font, bool integer) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(range.low, range.high);
    axis->setLabelsFont(font);
    QFont titleFont = font;
    titleFont.setBold(true);
    axis->setTitleFont(titleFont);
    const double span = range.high - range.low;
    axis->setLabelFormat(integer ? "%.0f" : span >= 0.5 ? "%.1f" : "%.2f");
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(range.low);
    // About five to eight labelled steps of 1, 2 or 5 times a power of ten.
    double step = std::pow(10.0, std::floor(std::log10(span / 5)));
    for (double f : {2.0, 5.0, 10.0})
        if (span / step > 8) step = std::pow(10.0, std::floor(std::log10(span / 5))) * f;
    if (integer) step = std::max(1.0, std::round(step));
    axis->setTickInterval(step);
    axis->setTickAnchor(std::ceil(range.low / step) * step);
    axis->setTruncateLabels(false); // numbers whole, never "…"
    axis->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
    axis->setLabelsColor(Qt::black);
    axis->setTitleBrush(Qt::black);
    return axis;
}

QPen seriesPen(const Series& s) {
    QPen pen(paletteColour(s.colour));
    pen.setWidthF(s.style == Series::Style::Dashed ? 1.5 : 2.0);
    if (s.style == Series::Style::Dashed) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QAbstractSeries* lineOrPoints(const Series& s, const QList<QPointF>& points) {
    auto* line = new QLineSeries;
    line->setName(s.name);
    if (s.style == Series::Style::Points) {
        // A line series with its points shown and no line: Qt's scatter
        // series draws each point as an item of its own, which takes
        // hundreds of milliseconds for a history of thousands of games.
        QPen pen(paletteColour(s.colour));
        pen.setWidthF(0);
        pen.setStyle(Qt::NoPen);
        line->setPen(pen);
        line->setColor(paletteColour(s.colour));
        line->setBrush(paletteColour(s.colour));
        line->setPointsVisible(true);
        line->setMarkerSize(points.size() > 200 ? 3 : 5);
    } else {
        line->setPen(seriesPen(s));
    }
    line->append(points);
    return line;
}

// Bars from x to x + width for each point (x, y), as one outline: filled
// (Bars) or not (Steps).
QAbstractSeries* histogram(const Series& s, double width) {
    auto* outline = new QLineSeries;
    for (const QPointF& p : s.points) {
        outline->append(p.x(), 0);
        outline->append(p.x(), p.y());
        outline->append(p.x() + width, p.y());
        outline->append(p.x() + width, 0);
    }
    auto* area = new QAreaSeries(outline);
    outline->setParent(area); // an area series does not own its outline
    area->setName(s.name);
    QColor fill = paletteColour(s.colour);
    fill.setAlphaF(0.6);
    area->setBrush(s.style == Series::Style::Bars ? QBrush(fill) : QBrush(Qt::NoBrush));
    QPen pen(paletteColour(s.colour));
    pen.setWidthF(s.style == Series::Style::Bars ? 1 : 2);
    area->setPen(pen);
    return area;
}

void dataRange(const ChartData& content, double& xLow, double& xHigh, double& yLow, double& yHigh) {
    xLow = yLow = std::numeric_limits<double>::infinity();
    xHigh = yHigh = -std::numeric_limits<double>::infinity();
    for (const Series& s : content.series) {
        const bool histogramSeries = s.style == Series::Style::Bars || s.style == Series::Style::Steps;
        const double width = histogramSeries && content.categories.isEmpty() ? content.barWidth : 0;
        for (const QPointF& p : s.points) {
            xLow = std::min(xLow, p.x()), xHigh = std::max(xHigh, p.x() + width);
            yLow = std::min(yLow, p.y()), yHigh = std::max(yHigh, p.y());
        }
        if (width > 0 && !s.points.isEmpty()) yLow = std::min(yLow, 0.0);
        for (double v : s.values) yLow = std::min(yLow, v), yHigh = std::max(yHigh, v);
    }
}

void fillLineChart(QChart* chart, const ChartData& content, const QFont& font) {
    double xLow, xHigh, yLow, yHigh;
    dataRange(content, xLow, xHigh, yLow, yHigh);
    // A single x (one game so far) gets room on both sides, or its point
    // would sit on an axis of no length and not be drawn at all.
    Range x = content.xRange.value_or(xLow <= xHigh ? Range{xLow, xHigh} : Range{0, 1});
    if (x.high - x.low < 1e-9) x = {x.low - 1, x.high + 1};
    // Points drawn as marks get room at the ends of a fitted axis, or the
    // first and the last are cut in half at the plot's edge.
    const bool marks = std::any_of(content.series.begin(), content.series.end(),
                                   [](const Series& s) { return s.style == Series::Style::Points; });
    if (marks && !content.xRange) {
        const double room = std::max(0.5, (x.high - x.low) * 0.02);
        x = {x.low - room, x.high + room};
    }
    // Histograms stand on zero.
    const bool bars = std::any_of(content.series.begin(), content.series.end(),
                                  [](const Series& s) { return s.style == Series::Style::Bars || s.style == Series::Style::Steps; });
    const Range y = content.yRange.value_or(fitted(yLow, yHigh, bars));
    QValueAxis* xAxis = valueAxis(content.xTitle, x, font, content.integerX);
    QValueAxis* yAxis = valueAxis(content.yTitle, y, font, y.high - y.low >= 5);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (const Series& s : content.series) {
        const bool histogramSeries = s.style == Series::Style::Bars || s.style == Series::Style::Steps;
        QAbstractSeries* series = histogramSeries ? histogram(s, content.barWidth) : lineOrPoints(s, s.points);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

void fillBarChart(QChart* chart, const ChartData& content, const QFont& font) {
    double xLow, xHigh, yLow, yHigh;
    dataRange(content, xLow, xHigh, yLow, yHigh);
    // Across, the first category is drawn at the bottom: the order is turned
    // so that the list reads from the top.
    const bool across = content.horizontal;
    const auto inOrder = [across](auto list) {
        if (across) std::reverse(list.begin(), list.end());
        return list;
    };
    auto* categories = new QBarCategoryAxis;
    categories->append(inOrder(content.categories));
    categories->setLabelsFont(font);
    categories->setTitleText(content.xTitle);
    QFont titleFont = font;
    titleFont.setBold(true);
    categories->setTitleFont(titleFont);
    categories->setLabelsColor(Qt::black);
    categories->setGridLineVisible(false);
    // Many categories leave too little room for level labels: they stand
    // upright then, whole, rather than cut to an ellipsis.
    if (!across && content.categories.size() > 8) categories->setLabelsAngle(-90);
    // Names are shown whole; the axis takes the room they need. Many names
    // down the side are a size smaller, so that each keeps its row.
    categories->setTruncateLabels(false);
    if (across && content.categories.size() > 8) {
        QFont small = font;
        if (font.pixelSize() > 0) small.setPixelSize(std::max(9, font.pixelSize() - 2));
        else small.setPointSizeF(std::max(7.0, font.pointSizeF() - 1.5));
        categories->setLabelsFont(small);
    }
    const Range y = content.yRange.value_or(fitted(yLow, yHigh, true));
    QValueAxis* yAxis = valueAxis(content.yTitle, y, font, y.high - y.low >= 5);
    chart->addAxis(categories, across ? Qt::AlignLeft : Qt::AlignBottom);
    chart->addAxis(yAxis, across ? Qt::AlignBottom : Qt::AlignLeft);
    QAbstractBarSeries* bars = across ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                      : static_cast<QAbstractBarSeries*>(new QBarSeries);
    bars->setBarWidth(0.8);
    for (const Series& s : content.series) {
        if (s.style != Series::Style::Bars) continue;
        auto* set = new QBarSet(s.name);
        set->setColor(paletteColour(s.colour));
        set->setBorderColor(paletteColour(s.colour).darker(120));
        for (double v : inOrder(s.values)) set->append(v);
        bars->append(set);
    }
    if (bars->count() > 0) {
        chart->addSeries(bars);
        bars->attachAxis(categories);
        bars->attachAxis(yAxis);
    } else {
        delete bars;
    }
    for (const Series& s : content.series) {
        if (s.style == Series::Style::Bars || across) continue; // lines go with upright bars only
        QList<QPointF> points;
        for (qsizetype i = 0; i < s.values.size(); ++i) points.append({static_cast<double>(i), s.values[i]});
        QAbstractSeries* series = lineOrPoints(s, points);
        chart->addSeries(series);
        series->attachAxis(categories);
        series->attachAxis(yAxis);
    }
}

} // namespace

QWidget* makeChartWidget(const ChartData& content, QWidget* parent) {
    const QFont font = parent ? parent->font() : QFont();
    auto* chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundBrush(windowGrey);
    chart->setBackgroundRoundness(0);
    chart->setPlotAreaBackgroundBrush(Qt::white);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    QFont titleFont = font;
    titleFont.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(Qt::black);
    chart->setTitle(content.title);
    // Numbers as the player's language writes them (0,25 in German).
    chart->setLocalizeNumbers(true);
    chart->setLocale(parent ? parent->locale() : QLocale());
    if (content.categories.isEmpty())
        fillLineChart(chart, content, font);
    else
        fillBarChart(chart, content, font);
    QLegend* legend = chart->legend();
    legend->setVisible(content.legend);
    legend->setFont(font);
    legend->setLabelColor(Qt::black);
    legend->setAlignment(Qt::AlignBottom);
    for (QLegendMarker* marker : legend->markers())
        if (marker->label().isEmpty()) marker->setVisible(false);

    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(windowGrey);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus); // the numbers beside it are the keyboard's way in
    view->setAccessibleName(content.accessibleName);
    view->setAccessibleDescription(content.accessibleDescription);
    view->setMinimumSize(QSize(360, 220));
    return view;
}

} // namespace quorbel::charts

// The module's entry points, found by name when it is loaded.
extern "C" __attribute__((visibility("default"))) int quorbel_charts_data_version() {
    return quorbel::charts::dataVersion;
}
extern "C" __attribute__((visibility("default"))) QWidget* quorbel_charts_make(const quorbel::charts::ChartData* content,
                                                                               QWidget* parent) {
    if (!content || content->version != quorbel::charts::dataVersion) return nullptr;
    return quorbel::charts::makeChartWidget(*content, parent);
}
