// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/About.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>

#include "ErrorBox.h"
#include "Fonts.h"
#include "WindowCommon.h"

namespace quorbel {

namespace {

// A label that reports a click (press and release on it) and keeps the
// mouse to itself, so a click on the text never counts as a click beside it.
class ClickLabel final : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick)
        : QLabel(text, parent), onClick_(std::move(onClick)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton;
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        e->accept();
        const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressed_ = false;
        if (click) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

// Where the design puts the text: centred on this column, 8 pixels down, in a
// client area of 319 x 101 with 13 pixels below the text.
constexpr int textCentre = 158;
constexpr int margin = 8;
constexpr int bottomMargin = 13;

} // namespace

QString TfrmAbout::webAddress() { return QStringLiteral(QUORBEL_WEB_ADDRESS); }

void TfrmAbout::openInBrowser(const QUrl& url) { QDesktopServices::openUrl(url); }

TfrmAbout::TfrmAbout(QWidget* parent, std::function<void(const QUrl&)> openUrl)
    : QDialog(parent), openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - About"));
    setFont(designFont("Tahoma", 11));

    const QString caption = QStringList{tr("Quorbel"), QString(), webAddress(), QString(), tr("Version: %1").arg(QStringLiteral(QUORBEL_VERSION))}
                                .join(QLatin1Char('\n'));
    aboutText = new ClickLabel(caption, this, [this] { guarded(this, [this] { Label1Click(); }); });
    aboutText->setObjectName(QStringLiteral("Label1"));
    aboutText->setFont(designFont("Tahoma", 13, true));
    aboutText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    aboutText->setCursor(Qt::PointingHandCursor);
    aboutText->adjustSize();

    // The text stays centred where the design has it; an address too long for
    // the design's width widens the window instead of being cut off.
    const int width = std::max(319, aboutText->width() + 2 * margin);
    const int height = std::max(101, margin + aboutText->height() + bottomMargin);
    setFixedSize(width, height);
    const int centre = width == 319 ? textCentre : width / 2;
    aboutText->move(centre - aboutText->width() / 2, margin);
}

void TfrmAbout::showEvent(QShowEvent* event) {
    centreOnScreen(this, parentWidget());
    QDialog::showEvent(event);
}

void TfrmAbout::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void TfrmAbout::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) guarded(this, [this] { FormClick(); });
}

void TfrmAbout::FormClick() { close(); }

void TfrmAbout::Label1Click() { openUrl_(QUrl(webAddress())); }

} // namespace quorbel
