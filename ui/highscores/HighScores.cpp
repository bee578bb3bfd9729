// SPDX-License-Identifier: GPL-3.0-or-later
#include "highscores/HighScores.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <optional>
#include <utility>

#include "ErrorBox.h"
#include "Fonts.h"
#include "KeyStore.h"
#include "Language.h"
#include "PlayerText.h"
#include "StoreAccess.h"
#include "WindowCommon.h"

namespace quorbel {

namespace {

// Top of each place's row within the table panel, places 1 to 10.
constexpr std::array<int, TfrmHighScores::places> rowTops{47, 85, 123, 161, 199, 237, 275, 312, 350, 389};
constexpr int numbersTop = 47;  // placeNumbers
constexpr int valueRight = 235; // right edge of every score label
constexpr int nameLeft = 45;    // left edge of every name label
constexpr int dateLeft = 274;   // left edge of every date label
constexpr int columnGap = 8;    // the least room left between a row's texts
constexpr int captionMargin = 8; // on either side of the result caption
const QColor navy(0, 0, 128);
const QColor highlight(0, 0, 255);

QFont tahoma(int pixels, bool bold = false) { return designFont("Tahoma", pixels, bold); }

// The place numbers "1." to "10.", one under the other with an empty line
// between each two. The caption holds them as lines, but each number is
// painted at the top of its own row, so a number always stands beside its
// row whatever the line height of the font at hand.
class PlaceNumbers final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        for (int k = 1; k <= TfrmHighScores::places; ++k) {
            const QRect line(0, rowTops[static_cast<std::size_t>(k - 1)] - numbersTop, width(),
                             fontMetrics().height());
            p.drawText(line, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("%1.").arg(k));
        }
    }
};

QString placeNumbersCaption() {
    QStringList lines;
    for (int k = 1; k <= TfrmHighScores::places; ++k) {
        if (k > 1) lines << QString();
        lines << QStringLiteral("%1.").arg(k);
    }
    return lines.join(QLatin1Char('\n'));
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at) {
    auto* l = new QLabel(parent);
    showLiterally(l); // rows show stored texts
    l->setText(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect at) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(at);
    b->setFont(tahoma(13, true));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A panel in the control-face colour. The colour goes into the panel's Window
// role rather than switching its background role to Button, which would turn
// the text of every label on it to the button-text colour.
void paintFace(QWidget* panel) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

} // namespace

TfrmHighScores::TfrmHighScores(std::function<void(const QString&)> showMessage, QWidget* parent,
                               StoreAccess& store)
    : QDialog(parent), showMessage_(std::move(showMessage)), store_(store) {
    setObjectName(QStringLiteral("frmHighScores"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - High Scores"));
    setFont(tahoma(11));
    setFixedSize(519, 493);
    fillBackground(this, windowColour);

    scoreTable = new QWidget(this);
    scoreTable->setObjectName(QStringLiteral("Panel1"));
    scoreTable->setGeometry(8, 62, 404, 423);
    paintFace(scoreTable);

    pnlPlayerScore = new QLabel(this);
    showLiterally(pnlPlayerScore); // the result caption carries the player's name
    pnlPlayerScore->setText(tr("The Top 10"));
    pnlPlayerScore->setObjectName(QStringLiteral("pnlPlayerScore"));
    pnlPlayerScore->setGeometry(8, 8, 404, 49);
    pnlPlayerScore->setAlignment(Qt::AlignCenter);
    pnlPlayerScore->setFont(tahoma(16, true));
    paintFace(pnlPlayerScore);
    QPalette title = pnlPlayerScore->palette();
    title.setColor(QPalette::WindowText, navy);
    pnlPlayerScore->setPalette(title);

    btnNewGame = button(this, "btnNewGame", tr("&New Game"), {419, 15, 92, 33});
    btnClose = button(this, "btnClose", tr("&Close"), {418, 63, 94, 33});
    btnClose->setVisible(false);
    setTabOrder(btnNewGame, btnClose);

    const QFont rowFont = tahoma(16);
    const QFont headingFont = tahoma(16, true);
    placeNumbers = new PlaceNumbers(placeNumbersCaption(), scoreTable);
    placeNumbers->setObjectName(QStringLiteral("Label1"));
    placeNumbers->setFont(rowFont);
    placeNumbers->setGeometry(14, numbersTop, 23, 361);
    nameHeading = label(scoreTable, "Label2", tr("Name"), headingFont, {45, 14});
    scoreHeading = label(scoreTable, "Label3", tr("Score"), headingFont, {189, 14});
    dateHeading = label(scoreTable, "Label4", tr("Date"), headingFont, {274, 14});

    for (int k = 1; k <= places; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        const int top = rowTops[i];
        const QByteArray n = QByteArray::number(k);
        lblHSName[i] = label(scoreTable, ("lblHSName" + n).constData(), {}, rowFont, {nameLeft, top});
        lblHSVal[i] = label(scoreTable, ("lblHSVal" + n).constData(), {}, rowFont, {167, top});
        lblHSVal[i]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        lblHSDate[i] = label(scoreTable, ("lblHSDate" + n).constData(), {}, rowFont, {dateLeft, top});
        for (QLabel* l : {lblHSName[i], lblHSVal[i], lblHSDate[i]}) l->setVisible(false);
    }

    connect(btnClose, &QPushButton::clicked, this, [this] { guarded(this, [this] { btnCloseClick(); }); });
    connect(btnNewGame, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { btnNewGameClick(); }); });

    FormCreate();
}

void TfrmHighScores::FormCreate() {
    LoadHighScores();
    GameInProgress = false;
}

void TfrmHighScores::LoadHighScores() {
    // The window is not on screen yet: a failure is shown over the opener. The
    // rows read before a failure are shown all the same.
    guarded(parentWidget(), [&] {
        std::optional<KeyFault> fault;
        store_.use(parentWidget(), [&](KeyStore& store) { fault = quorbel::LoadHighScores(store, rows_); });
        if (fault) showMessage_(StoreAccess::faultText(*fault));
    });
    for (int k = 1; k <= places; ++k) {
        if (!rows_[static_cast<std::size_t>(k - 1)]) continue;
        const auto i = static_cast<std::size_t>(k - 1);
        placeRow(k);
        for (QLabel* l : {lblHSName[i], lblHSVal[i], lblHSDate[i]}) l->setVisible(true);
    }
}

// Sizes the row's labels to their text in their present font; the score
// keeps its right edge. The name and the date are shortened with "…" where
// they would reach the score or the table's edge.
void TfrmHighScores::placeRow(int place) {
    const auto i = static_cast<std::size_t>(place - 1);
    const auto& row = rows_[i];
    if (!row) return;
    showFitted(lblHSVal[i], {}, QString::fromStdString(row->value), {}, valueRight);
    lblHSVal[i]->adjustSize();
    lblHSVal[i]->move(valueRight - lblHSVal[i]->width(), rowTops[i]);
    const int nameRoom = lblHSVal[i]->x() - columnGap - nameLeft;
    showFitted(lblHSName[i], {}, QString::fromStdString(row->name), {}, nameRoom);
    showFitted(lblHSDate[i], {}, displayDate(QString::fromStdString(row->date)), {},
                        scoreTable->width() - columnGap - dateLeft);
    for (QLabel* l : {lblHSName[i], lblHSDate[i]}) l->adjustSize();
}

void TfrmHighScores::setPlayerScore(const QString& name, const QString& rest) {
    showFitted(pnlPlayerScore, {}, name, rest, pnlPlayerScore->width() - 2 * captionMargin);
}

void TfrmHighScores::showEvent(QShowEvent* event) {
    centreOnScreen(this, parentWidget()); // the opener may have narrowed the window
    QDialog::showEvent(event);
    guarded(this, [this] { FormShow(); });
}

void TfrmHighScores::FormShow() {
    if (GameInProgress) {
        btnNewGame->setVisible(false);
        btnClose->move(btnClose->x(), btnNewGame->y());
    }
    if (NewTopScorePlace >= 1 && NewTopScorePlace <= places) {
        const auto i = static_cast<std::size_t>(NewTopScorePlace - 1);
        for (QLabel* l : {lblHSName[i], lblHSVal[i], lblHSDate[i]}) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, highlight);
            l->setPalette(p);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        placeRow(NewTopScorePlace);
    }
}

void TfrmHighScores::btnCloseClick() { done(QDialog::Rejected); }

void TfrmHighScores::btnNewGameClick() { done(QDialog::Accepted); }

void TfrmHighScores::setOuterWidth(int width) {
    constexpr int frame = 2 * 4; // a fixed single border on either side
    setFixedWidth(width - frame);
}

void TfrmHighScores::clearBorderIcons() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    noBorderIcons_ = true;
}

bool TfrmHighScores::buttonWithinWindow() const {
    for (const QPushButton* b : {btnNewGame, btnClose})
        if (b->isVisibleTo(this) && b->x() < width()) return true;
    return false;
}

void TfrmHighScores::reject() {
    // The result screen left without choosing: neither a new game nor the
    // end of the program.
    if (noBorderIcons_ && buttonWithinWindow()) return done(returned);
    QDialog::reject();
}

} // namespace quorbel
