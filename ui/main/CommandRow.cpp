// SPDX-License-Identifier: GPL-3.0-or-later
// The row of commands: places, glyphs, captions, tooltips and spoken names.
// Its texts keep the window's translation context, where they have always
// been translated.

#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QPushButton>

#include "main/CommandRow.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "main/MainWidgets.h"
#include "help/HelpWindow.h"
#include "play/CoachGlyphs.h"

namespace quorbel {

namespace {

// A button's place in the window: the row's band, 33 pixels high.
QRect place(int left, int width) { return {left, 429, width, 33}; }

// A bitmap of the window's resources. Naming its format and switching off
// detection from the contents keeps the image reader from loading every image
// plugin to ask whether it knows the file.
QImage designBitmap(const char* resource) {
    QImageReader reader(QString::fromLatin1(resource), "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

CommandRow::CommandRow(QWidget* window) : QObject(window) {
    setObjectName(QStringLiteral("commandRow"));
    // The coach's and the help's glyphs are drawn on 24 x 24 design pixels:
    // a larger glyph is drawn at a higher pixel ratio.
    const auto coach = [&](const char* name, CoachGlyph glyph, int left) {
        QPushButton* b = glyphButton(window, name, {}, place(left, look::smallGlyphButtonWidth));
        setGlyph(b, [glyph](QSize size, qreal dpr) {
            return coachGlyph(glyph, dpr * size.width() / look::glyphSize.width());
        });
        return b;
    };
    const auto design = [&](const char* name, const char* glyph, int left) {
        QPushButton* b = glyphButton(window, name, {}, place(left, 41));
        setGlyph(b, [bitmap = designBitmap(glyph)](QSize size, qreal dpr) {
            return QIcon(glyphPixmap(bitmap, size, dpr));
        });
        return b;
    };

    // Created in the order of the window's first design, the order a
    // screen reader lists them in.
    btnNew = new QPushButton(QCoreApplication::translate("TfrmMain", "New Game"), window);
    btnNew->setObjectName(QStringLiteral("btnNew"));
    btnNew->setGeometry(place(613, 147));
    btnNew->setAutoDefault(false);
    btnNew->setFont(look::tahoma(13, true));
    btnNew->setCursor(Qt::PointingHandCursor);
    btnHighScores = design("btnHighScores", ":/design/Trophy.bmp", 783);
    btnMute = design("btnMute", ":/design/Speaker.bmp", 830);
    btnAbout = design("btnAbout", ":/design/Info.bmp", 876);
    // Left of New Game, off the dice and the card, with Help after them.
    btnHint = coach("btnHint", CoachGlyph::Hint, 456);
    btnCoach = coach("btnCoach", CoachGlyph::Coach, 487);
    btnReview = coach("btnReview", CoachGlyph::Review, 518);
    btnStatistics = coach("btnStatistics", CoachGlyph::Statistics, 549);
    btnCoach->setCheckable(true); // down while the coach is on
    btnHelp = glyphButton(window, "btnHelp", {}, place(580, look::smallGlyphButtonWidth));
    setGlyph(btnHelp, [](QSize size, qreal dpr) { return helpGlyph(dpr * size.width() / look::glyphSize.width()); });

    // The glyph buttons have no caption to speak; the sound switch is named
    // with its state when the window shows the game.
    btnHint->setAccessibleName(QCoreApplication::translate("TfrmMain", "Hint"));
    btnCoach->setAccessibleName(QCoreApplication::translate("TfrmMain", "Coach"));
    btnReview->setAccessibleName(QCoreApplication::translate("TfrmMain", "Review Last Game"));
    btnStatistics->setAccessibleName(QCoreApplication::translate("TfrmMain", "Statistics"));
    btnHelp->setAccessibleName(QCoreApplication::translate("TfrmMain", "Help"));
    btnHighScores->setAccessibleName(QCoreApplication::translate("TfrmMain", "High Scores"));
    btnAbout->setAccessibleName(QCoreApplication::translate("TfrmMain", "About"));
    for (QPushButton* b : inTabOrder()) b->setFocusPolicy(Qt::StrongFocus);
    describeKeys();
}

void CommandRow::setGlyph(QPushButton* button, Glyph glyph) {
    showGlyph(button, glyph);
    for (auto& [b, g] : glyphs_)
        if (b == button) {
            g = std::move(glyph);
            return;
        }
    glyphs_.emplace_back(button, std::move(glyph));
}

void CommandRow::showGlyph(QPushButton* button, const Glyph& glyph) {
    const QSize size(scaled(look::glyphSize.width(), scale_), scaled(look::glyphSize.height(), scale_));
    const QIcon icon = glyph(size, button->devicePixelRatioF());
    if (!icon.isNull()) button->setIcon(icon);
}

void CommandRow::setTableScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_)) return;
    scale_ = scale;
    for (const auto& [button, glyph] : glyphs_) showGlyph(button, glyph);
}

// Each button's tooltip and spoken description name its key.
void CommandRow::describeKeys() {
    const auto describe = [](QWidget* control, const QString& description) {
        control->setToolTip(description);
        control->setAccessibleDescription(description);
    };
    describe(btnNew, QCoreApplication::translate("TfrmMain", "Start New Game (N)"));
    describe(btnHighScores, QCoreApplication::translate("TfrmMain", "View High Scores (H)"));
    describe(btnMute, QCoreApplication::translate("TfrmMain", "Sound On/Off (S)"));
    describe(btnAbout, QCoreApplication::translate("TfrmMain", "About (A)"));
    describe(btnHint, QCoreApplication::translate("TfrmMain", "Hint (I)"));
    describe(btnCoach, QCoreApplication::translate("TfrmMain", "Coach On/Off (O)"));
    describe(btnReview, QCoreApplication::translate("TfrmMain", "Review Last Game (V)"));
    describe(btnStatistics, QCoreApplication::translate("TfrmMain", "Statistics (T)"));
    describe(btnHelp, QCoreApplication::translate("TfrmMain", "Help (F1)"));
}

} // namespace quorbel
