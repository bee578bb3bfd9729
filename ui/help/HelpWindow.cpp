// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/HelpWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "main/MainLook.h"
#include "WindowCommon.h"
#include "help/HelpText.h"

namespace quorbel {

namespace {

// The text's width in average characters: a comfortable line to read.
constexpr int lineCharacters = 78;
constexpr int margin = 8;

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Help"));
    setFont(look::tahoma(13));
    fillBackground(this, windowColour);

    text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    // Links in the help are not followed, so clicking one never replaces the help text with
    // another page.
    text->setOpenLinks(false);
    text->setAccessibleName(tr("Help"));
    text->document()->setDocumentMargin(10);
    text->setHtml(HelpText::html());
    text->setFocusPolicy(Qt::StrongFocus);
    // Lines wrap at the window's width: the text scrolls only down.
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The label reuses the High Scores window's translated "&Close", so both windows share one
    // translation of it.
    btnClose = new QPushButton(QCoreApplication::translate("quorbel::TfrmHighScores", "&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFont(look::tahoma(13, true));
    btnClose->setCursor(Qt::PointingHandCursor);
    btnClose->setMinimumSize(92, 33);
    // Close is not made the dialog's default button, so Enter pressed in the text does not close
    // the help.
    btnClose->setAutoDefault(false);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(margin);
    layout->addWidget(text);
    layout->addLayout(buttons);
    // Focus starts in the text, so the arrows and Page Up and Page Down scroll it at once.
    setTabOrder(text, btnClose);
    text->setFocus();
}

// Example: an average character of 7 pixels gives a text 546 wide. The window is then 546 plus
// both frames, the scroll bar and 16 across. Its height is the wrapped document's height, rounded
// up, plus the frames, the button row with its spacing and 16.
void HelpWindow::fitToScreen() {
    // The text at a comfortable line length, as tall as it is, within the
    // screen's room (less the title bar): beyond that it scrolls.
    const int width = text->fontMetrics().averageCharWidth() * lineCharacters;
    // The width must be set before the height is read below, because the document's height depends
    // on where its lines wrap.
    text->document()->setTextWidth(width);
    const int frame = 2 * text->frameWidth();
    // Room for the vertical scroll bar is always kept, so the lines do not rewrap when the text
    // has to scroll.
    const int scrollBar = text->verticalScrollBar()->sizeHint().width();
    const int buttonsHeight = btnClose->sizeHint().height() + margin;
    QSize wanted(width + frame + scrollBar + 2 * margin,
                 static_cast<int>(std::ceil(text->document()->size().height())) + frame + buttonsHeight + 2 * margin);
    // Without a screen the wanted size is kept whole. With one, it is cut to the screen's free
    // room less 20 across and 60 down.
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        wanted = wanted.boundedTo(QSize(room.width() - 20, room.height() - 60));
    }
    resize(wanted);
}

void HelpWindow::showEvent(QShowEvent* event) {
    // The size is settled first, since centring over the owner depends on the window's size.
    fitToScreen();
    centreOverOwner(this);
    QDialog::showEvent(event);
}

HelpWindow* showHelp(QWidget* owner) {
    // The QPointer turns null once the closed window deletes itself (WA_DeleteOnClose), so the
    // next call builds a fresh window.
    static QPointer<HelpWindow> open;
    if (!open) {
        installApplicationIcon();
        open = new HelpWindow(owner);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setModal(false);
        open->show();
    }
    open->raise();
    open->activateWindow();
    return open;
}

QIcon helpGlyph(qreal dpr) {
    // The pixmap holds 24 × dpr device pixels, and all the painting below is in 24 × 24 logical
    // units.
    QPixmap pixmap(QSize(24, 24) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The coach's glyphs' ink and blue: a disc with a white question mark.
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.4));
    p.setBrush(QColor(0x1E, 0x5A, 0xC8));
    // The disc is 19 across with its centre at (12, 12), leaving room at the edge for the 1.4
    // outline.
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    QPen mark(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    // The hook is two curves ending above the centre at (12, 14.6). The dot is drawn apart at (12,
    // 18) beneath it.
    hook.moveTo(8.8, 9.6);
    hook.cubicTo(8.8, 5.6, 15.2, 5.6, 15.2, 9.4);
    hook.cubicTo(15.2, 12.0, 12.0, 12.2, 12.0, 14.6);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12.0, 18.0), 1.6, 1.6);
    return QIcon(pixmap);
}

} // namespace quorbel
