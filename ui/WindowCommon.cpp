#include "WindowCommon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// Resources are named from outside any namespace.
static void initDesignResources() {
#ifdef QUORBEL_DESIGN_RESOURCES
    Q_INIT_RESOURCE(design);
#endif
}

namespace quorbel {

void registerDesignResources() { initDesignResources(); }

void installApplicationIcon() {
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
    if (!screen) return;
    window->move(screen->availableGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
}

void fillBackground(QWidget* window, const QColor& colour) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QPixmap designPicture(const QString& resource, QSize size, qreal dpr) {
    QPixmap source(resource);
    if (source.isNull()) return {};
    QPixmap scaled = source.scaled(size * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

} // namespace quorbel
