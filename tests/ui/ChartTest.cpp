// SPDX-License-Identifier: GPL-3.0-or-later
// Charts drawn by the charts module: nothing loads it before the first
// chart; a line chart and a bar chart are drawn in the palette on a white
// plot area, and carry the accessible texts they were given.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <memory>

#include "charts/Chart.h"

namespace quorbel::charts {
namespace {

bool inProcess(const char* library) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// How many pixels of the image are near `colour`.
int pixelsNear(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                    std::abs(c.blue() - colour.blue()) < 30)
                ++n;
        }
    return n;
}

ChartData lineContent() {
    ChartData content;
    content.xTitle = "Step";
    content.yTitle = "Points";
    Series curve{"Expected final score", Series::Style::Line, {}, {}, 0};
    for (int i = 0; i <= 20; ++i) curve.points.append({double(i), 250 + 10 * std::sin(i / 3.0)});
    Series final{"Final score", Series::Style::Dashed, {{0, 257}, {20, 257}}, {}, 1};
    content.series = {curve, final};
    content.accessibleName = "Expected final score through the game";
    content.accessibleDescription = "Start 250.0, final 257";
    return content;
}

ChartData barContent() {
    ChartData content;
    content.categories = {"200", "210", "220", "230"};
    content.yTitle = "Share of games";
    content.series = {{"You", Series::Style::Bars, {}, {0.1, 0.4, 0.3, 0.2}, 0},
                   {"Best play", Series::Style::Bars, {}, {0.2, 0.3, 0.3, 0.2}, 1}};
    return content;
}

TEST(Chart, ModuleLoadsAtTheFirstChartAndDrawsLinesAndBars) {
    EXPECT_FALSE(moduleLoaded());
    EXPECT_FALSE(inProcess("libQt6Charts")) << "Qt Charts is loaded before any chart";

    QWidget window;
    window.resize(520, 640);
    QWidget* line = makeChart(lineContent(), &window);
    ASSERT_TRUE(line);
    EXPECT_TRUE(moduleLoaded());
    EXPECT_TRUE(inProcess("libQt6Charts"));
    EXPECT_EQ(qobject_cast<QLabel*>(line), nullptr) << "the module could not draw: "
                                                     << qobject_cast<QLabel*>(line)->text().toStdString();
    EXPECT_EQ(line->accessibleName(), "Expected final score through the game");
    EXPECT_EQ(line->accessibleDescription(), "Start 250.0, final 257");
    QWidget* bars = makeChart(barContent(), &window);
    EXPECT_EQ(qobject_cast<QLabel*>(bars), nullptr);

    for (QWidget* chart : {line, bars}) {
        chart->resize(480, 280);
        const QImage image = chart->grab().toImage();
        EXPECT_GT(pixelsNear(image, Qt::white), 480 * 280 / 4) << "no white plot area";
        EXPECT_GT(pixelsNear(image, {0x1F, 0x4E, 0x9A}), 50) << "the first series is not drawn";
        EXPECT_GT(pixelsNear(image, {0xD9, 0x6C, 0x00}), 50) << "the second series is not drawn";
    }
}

TEST(Chart, ASinglePointIsDrawn) {
    // The first game of a history: one x, one point.
    QWidget window;
    ChartData content;
    content.legend = false; // its marker would count as the point
    content.series = {{"Score", Series::Style::Points, {{1, 238}}, {}, 0}};
    QWidget* chart = makeChart(content, &window);
    chart->resize(480, 280);
    EXPECT_GT(pixelsNear(chart->grab().toImage(), {0x1F, 0x4E, 0x9A}), 8) << "the point is not drawn";
}

TEST(Chart, PointsAtTheEndsOfTheAxisAreDrawnWhole) {
    // The first and the last game of a history, and one between: drawn
    // alike, none of them cut at the plot's edge.
    QWidget window;
    const auto markerPixels = [&](QList<QPointF> points) {
        ChartData content;
        content.legend = false;
        content.yRange = Range{0, 400};
        content.series = {{"Score", Series::Style::Points, std::move(points), {}, 0}};
        QWidget* chart = makeChart(content, &window);
        chart->resize(480, 280);
        return pixelsNear(chart->grab().toImage(), {0x1F, 0x4E, 0x9A});
    };
    const int atTheEnds = markerPixels({{1, 100}, {5, 200}, {9, 300}});
    // The same three points on an axis that reaches well beyond them (the
    // two points that widen it lie above the plot and are not drawn).
    const int whole = markerPixels({{1, 100}, {5, 200}, {9, 300}, {-3, 999}, {13, 999}});
    EXPECT_GE(atTheEnds * 10, whole * 9) << atTheEnds << " of " << whole;
}

TEST(Chart, RefusesChartDataOfAnotherVersion) {
    QWidget window;
    ChartData content = lineContent();
    content.version = dataVersion + 1;
    auto* label = qobject_cast<QLabel*>(makeChart(content, &window));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->accessibleName(), content.accessibleName);
}

} // namespace
} // namespace quorbel::charts
