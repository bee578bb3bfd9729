// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/MainImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "PressAccessible.h"

namespace quorbel {

namespace {

// Gives assistive technology the role the control itself holds, so the same class serves as a
// picture or as a button as accessibleRole is set.
class MainImageAccessible : public PressAccessible<MainImage> {
public:
    explicit MainImageAccessible(MainImage* image) : PressAccessible(image) {}

    QAccessible::Role role() const override { return target()->accessibleRole; }
};

// Qt asks this factory about every object; only a MainImage gets an interface here, and any other
// object gets nullptr so other factories or Qt's defaults handle it.
QAccessibleInterface* mainImageAccessible(const QString&, QObject* object) {
    if (auto* image = dynamic_cast<MainImage*>(object)) return new MainImageAccessible(image);
    return nullptr;
}

} // namespace

MainImage::MainImage(QWidget* parent) : QWidget(parent) {
    // A function-local static runs its initializer once per process, so the factory is installed
    // once however many MainImage controls are built.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(mainImageAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // Not opaque: the transparent parts of a picture, such as a glyph's cleared background, let
    // the parent show through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

// Drops any source and its cache so a later resize never asks the old source for a picture, and
// clears the scaled copy so the next paint scales the new picture.
void MainImage::setPicture(const QImage& picture) {
    source_ = nullptr;
    made_.clear();
    madeFor_ = QSize();
    picture_ = picture;
    scaled_ = QPixmap();
    update();
}

void MainImage::setSource(std::function<QImage(QSize)> source, const QImage& now) {
    source_ = std::move(source);
    const qreal dpr = devicePixelRatioF();
    // The present size in device pixels: a 100 by 50 control at ratio 1.5 gives 150 by 75, the
    // size `now` was made for and the cache's only entry.
    madeFor_ = QSize(static_cast<int>(std::lround(width() * dpr)), static_cast<int>(std::lround(height() * dpr)));
    made_.assign(1, {madeFor_, now});
    picture_ = now;
    scaled_ = QPixmap();
    update();
}

QPixmap smoothPixmap(const QImage& image, QSize size, qreal dpr) {
    if (image.isNull() || size.isEmpty()) return {};
    // Logical size times the ratio, e.g. 40 by 40 at 2.0 gives 80 by 80 pixels; the ratio set on
    // the pixmap makes it paint at 40 by 40.
    const QSize device(static_cast<int>(std::lround(size.width() * dpr)),
                       static_cast<int>(std::lround(size.height() * dpr)));
    QPixmap pixmap = QPixmap::fromImage(
        image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

QImage plainPicture(QSize size, const QString& text) {
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge is a 38th of the width but at least one pixel (76 wide gives 2); the face is inset
    // by it so the pen stays inside the image.
    const qreal edge = std::max(1.0, size.width() / 38.0);
    const QRectF face = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(edge, edge, -edge, -edge);
    painter.setPen(QPen(Qt::darkGray, edge));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(face, size.width() / 8.0, size.height() / 8.0);
    if (!text.isEmpty()) {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(1, size.height() / 2));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(face, Qt::AlignCenter, text);
    }
    return image;
}

QPixmap glyphPixmap(const QImage& bitmap, QSize size, qreal dpr) {
    if (bitmap.isNull()) return {};
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Only the colour channels are compared, so a pixel matching the bottom-left colour turns
    // fully transparent whatever its alpha.
    const QRgb transparent = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (transparent & 0xFFFFFFu)) line[x] = 0;
    }
    return smoothPixmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), size, dpr);
}

void MainImage::paintEvent(QPaintEvent*) {
    const qreal dpr = devicePixelRatioF();
    const QSize device(static_cast<int>(std::lround(width() * dpr)), static_cast<int>(std::lround(height() * dpr)));
    if (source_ && madeFor_ != device && !device.isEmpty()) {
        // A picture smaller than its place comes at its own size, and is
        // stretched smooth below. While the size keeps changing (a drag) the
        // picture at hand is stretched; it is made for the size once that
        // has held for a moment.
        const auto made = std::find_if(made_.begin(), made_.end(), [&](const auto& m) { return m.first == device; });
        // A size in the cache is shown again without asking the source.
        if (made != made_.end()) {
            picture_ = made->second;
            madeFor_ = device;
        } else if (picture_.isNull() || settled_) {
            picture_ = source_(device);
            constexpr std::size_t kept = 4; // a drag back and forth, and the way back
            if (made_.size() == kept) made_.erase(made_.begin());
            made_.emplace_back(device, picture_);
            madeFor_ = device;
        } else {
            if (!settle_) {
                settle_ = new QTimer(this);
                settle_->setSingleShot(true);
                settle_->setInterval(settleMs);
                connect(settle_, &QTimer::timeout, this, [this] {
                    settled_ = true;
                    update();
                });
            }
            // Each paint during a drag restarts the single-shot timer, so it fires only after the
            // size stops changing, then sets settled_ and repaints.
            settle_->start();
        }
        // Cleared after every size change so the next new size must settle again.
        settled_ = false;
        scaled_ = QPixmap();
    }
    if (picture_.isNull()) return;
    // The scaled copy is remade when it is missing or the ratio or logical size has changed.
    if (scaled_.isNull() || !qFuzzyCompare(scaled_.devicePixelRatio(), dpr) ||
        scaled_.deviceIndependentSize().toSize() != size())
        scaled_ = smoothPixmap(picture_, size(), dpr);
    QPainter painter(this);
    painter.drawPixmap(0, 0, scaled_);
}

void MainImage::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void MainImage::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press and a left release inside the control; pressing elsewhere and
    // dragging in does not count.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && onClick) onClick();
}

} // namespace quorbel
