// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: kinds, names, places, sizes, fonts, colours,
// cursors, tooltips and their state when the window opens. The window is laid
// out in pixels for 96 dots per inch at the design's size; TableScale grows
// the whole table with the window from there.

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "GameTexts.h"
#include "main/Main.h"
#include "main/MainImage.h"
#include "main/MainLook.h"
#include "PlayerText.h"
#include "main/CommandRow.h"

namespace quorbel {

namespace {

QFrame* panel(QWidget* parent, const char* name, QRect geometry) {
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setGeometry(geometry);
    p->setFrameShape(QFrame::NoFrame);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, look::controlFace);
    p->setPalette(pal);
    return p;
}

QLabel* label(QWidget* parent, const QString& text, QPoint at, const QFont& font,
              const QColor& colour = look::black) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->move(at);
    // Wide enough for the caption; measuring the text here would load every
    // font before the New Game dialog is up.
    l->resize(150, font.pixelSize() + 6);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// A filled rectangle without a frame: the hold bars and the separating lines.
QFrame* shape(QWidget* parent, const char* name, QRect geometry, const QColor& colour) {
    auto* s = new QFrame(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setGeometry(geometry);
    s->setAutoFillBackground(true);
    QPalette pal = s->palette();
    pal.setColor(QPalette::Window, colour);
    s->setPalette(pal);
    return s;
}

// Every box of the scorecard (`e`, just created): read-only, digits only,
// centred, taking no focus by click. Clicks reach the window's event filter.
template <typename Box>
Box* edit(Box* e, const char* name, QRect geometry, const QFont& font, const QColor& background,
          const QColor& text, Qt::CursorShape cursor) {
    // One digits-only validator, owned by the window, serves every box.
    static constexpr const char* validatorName = "digitsOnly";
    QWidget* window = e->window();
    auto* digits = window->findChild<QRegularExpressionValidator*>(QLatin1String(validatorName),
                                                                  Qt::FindDirectChildrenOnly);
    if (!digits) {
        digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), window);
        digits->setObjectName(QLatin1String(validatorName));
    }
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setReadOnly(true);
    e->setValidator(digits);
    e->setAlignment(Qt::AlignCenter);
    e->setFocusPolicy(Qt::NoFocus);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setFont(font);
    e->setTextMargins(0, 0, 0, 0);
    QPalette pal = e->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, background);
        pal.setColor(group, QPalette::Text, text);
    }
    e->setPalette(pal);
    e->setCursor(cursor);
    return e;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setAutoDefault(false);
    return b;
}

} // namespace

QPushButton* glyphButton(QWidget* parent, const char* name, const QIcon& glyph, QRect geometry) {
    auto* b = button(parent, name, {}, geometry);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(look::glyphSize);
    b->setIcon(glyph);
    return b;
}

void TfrmMain::setUpWindow() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Quorbel"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // The design's size is the smallest; the table grows with the window.
    setMinimumSize(look::windowWidth, look::windowHeight);
    resize(look::windowWidth, look::windowHeight);
    fillBackground(this, look::windowColour);
    setFont(look::tahoma(11));
}

void TfrmMain::createControls() {
    playerPanel = panel(this, "Panel1", {8, 8, 440, 41});
    upperSection = panel(this, "Panel2", {8, 55, 217, 406});
    lowerSection = panel(this, "Panel3", {231, 55, 217, 406});
    pnlDice = panel(this, "pnlDice", {454, 55, 465, 364});
    rollPanel = panel(this, "Panel5", {593, 8, 185, 41});

    lblPlayerName = new QLabel(QCoreApplication::translate("MainWindow", "Player -"), playerPanel);
    lblPlayerName->setObjectName(QStringLiteral("lblPlayerName"));
    showLiterally(lblPlayerName); // it shows the name the player typed
    lblRoll = new QLabel(QCoreApplication::translate("MainWindow", "Roll 1"), rollPanel);
    lblRoll->setObjectName(QStringLiteral("lblRoll"));
    lblPlayerName->setGeometry(12, 9, 415, 23);
    lblRoll->setGeometry(4, 9, 177, 27);
    for (QLabel* l : {lblPlayerName, lblRoll}) {
        l->setFont(look::tahoma(19, true));
        l->setAlignment(Qt::AlignCenter);
    }

    createScorecard();
    createDicePanel();
    createBottomRow();
}

void TfrmMain::createScorecard() {
    const QFont caption = look::arial(16, true);
    const QFont explanation = look::arial(11);
    const QFont boxFont = look::arial(16, true);
    const QFont bigBoxFont = look::arial(19, true);
    const auto scoreBox = [&](QWidget* p, ScoreCategory c, int top) {
        CategoryBox* e = edit(new CategoryBox(p), info(c).boxName.data(), {162, top, 41, 27},
                              boxFont, look::white, look::aqua, Qt::PointingHandCursor);
        e->setFocusPolicy(Qt::TabFocus); // the keyboard's way through the scorecard
        scoreBoxes[index(c)] = e;
        return e;
    };
    const auto totalBox = [&](QWidget* p, const char* name, int top, bool big) {
        return edit(new QLineEdit(p), name, {162, top, 41, big ? 30 : 27},
                    big ? bigBoxFont : boxFont, look::controlFace, look::black, Qt::ArrowCursor);
    };

    // Upper section.
    label(upperSection, tr("Upper Section"), {44, 8}, look::tahoma(16, true));
    static constexpr struct {
        ScoreCategory category;
        const char* explanation;
    } upper[] = {
        {ScoreCategory::One, QT_TR_NOOP("Count and add only ones")},
        {ScoreCategory::Two, QT_TR_NOOP("Count and add only twos")},
        {ScoreCategory::Three, QT_TR_NOOP("Count and add only threes")},
        {ScoreCategory::Four, QT_TR_NOOP("Count and add only fours")},
        {ScoreCategory::Five, QT_TR_NOOP("Count and add only fives")},
        {ScoreCategory::Six, QT_TR_NOOP("Count and add only sixes")},
    };
    // The explanation beside a box is also its spoken description.
    const auto explain = [&](const char* text, int top, QLineEdit* box) {
        QLabel* l = label(upperSection, tr(text), {75, top}, explanation, look::grey);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(75, top, 73, 27);
        box->setAccessibleDescription(l->text());
    };
    int top = 48;
    for (const auto& row : upper) {
        label(upperSection, categoryCaption(row.category), {12, top + 3}, caption);
        explain(row.explanation, top, scoreBox(upperSection, row.category, top));
        top += 33;
    }
    shape(upperSection, "Shape1", {33, 284, 145, 1}, look::grey);
    label(upperSection, tr("Total"), {12, 301}, caption);
    edtUTotalScore = totalBox(upperSection, "edtUTotalScore", 298, false);
    label(upperSection, tr("Bonus"), {12, 334}, caption);
    edtUBonus = totalBox(upperSection, "edtUBonus", 331, false);
    explain(QT_TR_NOOP("If total score is 63 or higher"), 331, edtUBonus);
    label(upperSection, tr("Upper Total"), {12, 369}, caption);
    edtUTotal = totalBox(upperSection, "edtUTotal", 365, true);

    // Lower section. The Grand Total row sits on a band of the window colour,
    // drawn first so the caption and the box lie over it.
    shape(lowerSection, "Shape3", {7, 362, 202, 36}, look::windowColour);
    label(lowerSection, tr("Lower Section"), {47, 8}, look::tahoma(16, true));
    top = 48;
    for (ScoreCategory c : {ScoreCategory::ThreeofKind, ScoreCategory::FourofKind,
                            ScoreCategory::FullHouse, ScoreCategory::SmallStraight,
                            ScoreCategory::LargeStraight, ScoreCategory::Quorbel,
                            ScoreCategory::Chance}) {
        label(lowerSection, categoryCaption(c), {12, top + 3}, caption);
        scoreBox(lowerSection, c, top);
        top += 33;
    }
    shape(lowerSection, "Shape2", {33, 285, 145, 1}, look::grey);
    edtUpperTotal = totalBox(lowerSection, "edtUpperTotal", 298, false);
    edtUpperTotal->hide(); // it only holds a value
    label(lowerSection, tr("Lower Total"), {12, 334}, caption);
    edtLowerTotal = totalBox(lowerSection, "edtLowerTotal", 331, false);
    label(lowerSection, tr("Grand Total "), {12, 368}, look::arial(19, true));
    edtGrandTotal = totalBox(lowerSection, "edtGrandTotal", 365, true);

    for (CategoryBox* e : scoreBoxes) e->installEventFilter(this);
    focusOutline_ = new FocusOutline(this);
    for (QLineEdit* e : {edtUTotalScore, edtUBonus, edtUTotal, edtUpperTotal, edtLowerTotal,
                         edtGrandTotal})
        e->installEventFilter(this);
}

void TfrmMain::createDicePanel() {
    static constexpr int imageLeft[] = {17, 105, 193, 281, 371};
    static constexpr int barLeft[] = {22, 110, 199, 287, 376};
    static constexpr int holdLeft[] = {24, 111, 200, 288, 377};
    static constexpr const char* timerName[] = {"tmrDice", "tmrDice2", "tmrDice3", "tmrDice4",
                                                "tmrDice5"};
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        auto* image = new MainImage(pnlDice);
        image->setObjectName(QStringLiteral("imgDice") + n);
        image->setGeometry(imageLeft[i], 48, look::imageSide, look::imageSide);
        image->hide();
        imgDice[static_cast<std::size_t>(i)] = image;

        QFrame* bar = shape(pnlDice, "", {barLeft[i], 126, 66, 4}, look::black);
        bar->setObjectName(QStringLiteral("shpDice") + n);
        bar->hide();
        shpDice[static_cast<std::size_t>(i)] = bar;

        // Each hold button is a toggle of its own: down means the die is held.
        auto* hold = new HoldButton(holdCaptionText(HoldCaption::Hold), pnlDice);
        hold->setObjectName(QStringLiteral("spdDice") + n);
        hold->setGeometry(holdLeft[i], 137, 65, 27);
        hold->setAutoDefault(false);
        hold->setCheckable(true);
        hold->setCursor(Qt::PointingHandCursor);
        hold->setFocusPolicy(Qt::NoFocus);
        hold->setEnabled(false);
        spdDice[static_cast<std::size_t>(i)] = hold;

        auto* timer = new QTimer(this);
        timer->setObjectName(QString::fromLatin1(timerName[i]));
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(20);
        tmrDice[static_cast<std::size_t>(i)] = timer;
    }

    imgDiceRoll = new MainImage(pnlDice);
    imgDiceRoll->setObjectName(QStringLiteral("imgDiceRoll"));
    imgDiceRoll->setGeometry(195, 224, look::imageSide, look::imageSide);
    imgDiceRoll->accessibleRole = QAccessible::Button; // pressing it rolls

    btnClearHolds = button(pnlDice, "btnClearHolds", tr("Clear All Holds"),
                           {24, 224, 129, 30});
    btnClearHolds->setCursor(Qt::PointingHandCursor);
    btnClearHolds->setEnabled(false);
}

void TfrmMain::createBottomRow() {
    // The focus sink: below the client area, never seen, does nothing.
    Button1 = button(this, "Button1", QStringLiteral("Button1"), {616, 500, 75, 25});

    commands_ = new CommandRow(this);
    btnHint = commands_->btnHint;
    btnCoach = commands_->btnCoach;
    btnReview = commands_->btnReview;
    btnStatistics = commands_->btnStatistics;
    btnHelp = commands_->btnHelp;
    btnNew = commands_->btnNew;
    btnHighScores = commands_->btnHighScores;
    btnMute = commands_->btnMute;
    btnAbout = commands_->btnAbout;
    createCoachControls();

    // Only these take the keyboard focus, in this order.
    for (QPushButton* b : {btnClearHolds, Button1}) b->setFocusPolicy(Qt::StrongFocus);
    for (QPushButton* b : {btnClearHolds, Button1, btnHint, btnCoach, btnReview, btnStatistics, btnHelp, btnNew,
                           btnHighScores, btnMute, btnAbout}) {
        // The window's event filter leads Up and Down into the scorecard and
        // keeps the game told whether Clear All Holds has the focus.
        b->installEventFilter(this);
    }
    // The category boxes take the focus from the keyboard only, between the
    // focus sink and New Game (the window's focusNextPrevChild leads Tab there).
    setTabOrder(btnClearHolds, Button1);
    QWidget* previous = Button1;
    for (CategoryBox* box : scoreBoxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    for (QPushButton* b : commands_->inTabOrder()) {
        setTabOrder(previous, b);
        previous = b;
    }
    describeKeys();
}

// Each control's tooltip and spoken description name its key (the command
// row describes its own).
void TfrmMain::describeKeys() {
    const auto describe = [](QWidget* control, const QString& text) {
        control->setToolTip(text);
        control->setAccessibleDescription(text);
    };
    describe(imgDiceRoll, tr("Roll the dice (R)"));
    for (int i = 0; i < 5; ++i) {
        const QString die = tr("Hold or release die %1 (%1)").arg(i + 1);
        describe(imgDice[static_cast<std::size_t>(i)], die);
        describe(spdDice[static_cast<std::size_t>(i)], die);
    }
    describe(btnClearHolds, tr("Clear All Holds (C)"));
}

} // namespace quorbel
