// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowCommon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// Resources are named from outside any namespace.
static void initDesignResources() {
#ifdef QUORBEL_DESIGN_RESOURCES
    // Only built with QUORBEL_DESIGN_RESOURCES; otherwise the call does nothing.
    Q_INIT_RESOURCE(design);
#endif
}

namespace quorbel {

void registerDesignResources() { initDesignResources(); }

void installApplicationIcon() {
    // A function-local static runs its initialiser once, even across threads; later calls find it
    // set and skip the lambda.
    static const bool installed = [] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/design/Icon-128.png"));
        icon.addFile(QStringLiteral(":/design/Icon-256.png"));
        QApplication::setWindowIcon(icon);
        return true;
    }();
    (void)installed;
}

void centreOnScreen(QWidget* window, const QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // With no screen at all the window stays where it is.
    if (!screen) return;
    // Uses the window's current size, so it must already be sized: a 400×300 window on an area
    // centred at (960, 540) moves to (760, 390).
    window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

void centreOverOwner(QWidget* window) {
    // window() climbs from a child parent to its top-level window.
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        window->move(owner->frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    else
        centreOnScreen(window, owner);
}

void fillBackground(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    // Without auto-fill the Window colour set in the palette is not painted.
    window->setAutoFillBackground(true);
}

QPixmap designPicture(const QString& resource, QSize size, qreal dpr) {
    // Decoded no larger than its place (a JPEG is scaled while it decodes).
    const QSize place = (QSizeF(size) * dpr).toSize();
    QImageReader reader(resource);
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > place.width() || full.height() > place.height()))
        reader.setScaledSize(full.boundedTo(place));
    const QImage source = reader.read();
    if (source.isNull()) return {};
    // The last scale gives exactly `place` even when the decoder ignored the scaled size or the
    // picture was smaller.
    QPixmap scaled = QPixmap::fromImage(source.scaled(place, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

} // namespace quorbel
