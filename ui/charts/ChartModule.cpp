// The charts module, quorbel-charts.so: draws a Spec with Qt Charts. It is
// loaded at the first chart a window shows (see Chart.cpp), so that neither
// it nor Qt Charts costs the program anything before then.
//
// The chart takes the look of the window it is put in: the parent's font for
// every text, the window's grey around a white plot area, and a small
// palette of colours that stay apart for readers with weak colour vision.

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartSpec.h"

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
    if (s.style == Series::Style::Points) {
        auto* scatter = new QScatterSeries;
        scatter->setName(s.name);
        scatter->setMarkerSize(6);
        scatter->setColor(paletteColour(s.colour));
        scatter->setBorderColor(paletteColour(s.colour));
        scatter->append(points);
        return scatter;
    }
    auto* line = new QLineSeries;
    line->setName(s.name);
    line->setPen(seriesPen(s));
    line->append(points);
    return line;
}

void dataRange(const Spec& spec, double& xLow, double& xHigh, double& yLow, double& yHigh) {
    xLow = yLow = std::numeric_limits<double>::infinity();
    xHigh = yHigh = -std::numeric_limits<double>::infinity();
    for (const Series& s : spec.series) {
        for (const QPointF& p : s.points) {
            xLow = std::min(xLow, p.x()), xHigh = std::max(xHigh, p.x());
            yLow = std::min(yLow, p.y()), yHigh = std::max(yHigh, p.y());
        }
        for (double v : s.values) yLow = std::min(yLow, v), yHigh = std::max(yHigh, v);
    }
}

void fillLineChart(QChart* chart, const Spec& spec, const QFont& font) {
    double xLow, xHigh, yLow, yHigh;
    dataRange(spec, xLow, xHigh, yLow, yHigh);
    const Range x = spec.xRange.value_or(xLow <= xHigh ? Range{xLow, xHigh} : Range{0, 1});
    const Range y = spec.yRange.value_or(fitted(yLow, yHigh, false));
    QValueAxis* xAxis = valueAxis(spec.xTitle, x, font, spec.integerX);
    QValueAxis* yAxis = valueAxis(spec.yTitle, y, font, y.high - y.low >= 5);
    chart->addAxis(xAxis, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    for (const Series& s : spec.series) {
        QAbstractSeries* series = lineOrPoints(s, s.points);
        chart->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
}

void fillBarChart(QChart* chart, const Spec& spec, const QFont& font) {
    double xLow, xHigh, yLow, yHigh;
    dataRange(spec, xLow, xHigh, yLow, yHigh);
    auto* categories = new QBarCategoryAxis;
    categories->append(spec.categories);
    categories->setLabelsFont(font);
    categories->setTitleText(spec.xTitle);
    QFont titleFont = font;
    titleFont.setBold(true);
    categories->setTitleFont(titleFont);
    categories->setLabelsColor(Qt::black);
    categories->setGridLineVisible(false);
    const Range y = spec.yRange.value_or(fitted(yLow, yHigh, true));
    QValueAxis* yAxis = valueAxis(spec.yTitle, y, font, y.high - y.low >= 5);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(yAxis, Qt::AlignLeft);
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.8);
    for (const Series& s : spec.series) {
        if (s.style != Series::Style::Bars) continue;
        auto* set = new QBarSet(s.name);
        set->setColor(paletteColour(s.colour));
        set->setBorderColor(paletteColour(s.colour).darker(120));
        for (double v : s.values) set->append(v);
        bars->append(set);
    }
    if (bars->count() > 0) {
        chart->addSeries(bars);
        bars->attachAxis(categories);
        bars->attachAxis(yAxis);
    } else {
        delete bars;
    }
    for (const Series& s : spec.series) {
        if (s.style == Series::Style::Bars) continue;
        QList<QPointF> points;
        for (qsizetype i = 0; i < s.values.size(); ++i) points.append({static_cast<double>(i), s.values[i]});
        QAbstractSeries* series = lineOrPoints(s, points);
        chart->addSeries(series);
        series->attachAxis(categories);
        series->attachAxis(yAxis);
    }
}

} // namespace

QWidget* makeChartWidget(const Spec& spec, QWidget* parent) {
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
    chart->setTitle(spec.title);
    // Numbers as the player's language writes them (0,25 in German).
    chart->setLocalizeNumbers(true);
    chart->setLocale(parent ? parent->locale() : QLocale());
    if (spec.categories.isEmpty())
        fillLineChart(chart, spec, font);
    else
        fillBarChart(chart, spec, font);
    QLegend* legend = chart->legend();
    legend->setVisible(spec.legend);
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
    view->setAccessibleName(spec.accessibleName);
    view->setAccessibleDescription(spec.accessibleDescription);
    view->setMinimumSize(QSize(360, 220));
    return view;
}

} // namespace quorbel::charts

// The module's entry points, found by name when it is loaded.
extern "C" __attribute__((visibility("default"))) int quorbel_charts_spec_version() {
    return quorbel::charts::specVersion;
}
extern "C" __attribute__((visibility("default"))) QWidget* quorbel_charts_make(const quorbel::charts::Spec* spec,
                                                                               QWidget* parent) {
    if (!spec || spec->version != quorbel::charts::specVersion) return nullptr;
    return quorbel::charts::makeChartWidget(*spec, parent);
}
