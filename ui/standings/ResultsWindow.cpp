// SPDX-License-Identifier: GPL-3.0-or-later
#include "standings/ResultsWindow.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "Fonts.h"
#include "PlayerText.h"
#include "WindowCommon.h"
#include "review/ReviewWindow.h"
#include "standings/AccessibleRole.h"
#include "standings/PlayerWords.h"

namespace quorbel {

namespace {

const QColor navy(0, 0, 128);
constexpr int rowHeight = 28;
constexpr int headingsHeight = 34; // the column headings above the rows
constexpr int padding = 12;        // inside the table, left and right
constexpr int columnGap = 20;
constexpr int headingMargin = 16;  // either side of the heading's text
constexpr int headingMinHeight = 49;
constexpr int headingMaxWidth = 560; // a longer heading wraps
constexpr QSize buttonMinSize{92, 33};

QFont tahoma(int pixels, bool bold = false) { return designFont("Tahoma", pixels, bold); }

QString nameOf(const Placing& p) { return shownName(QString::fromStdString(p.name), p.kind); }

// The face colour of the panels, as the High Scores window paints its own.
void paintFace(QWidget* panel) {
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, QPalette().color(QPalette::Button));
    panel->setPalette(p);
    panel->setAutoFillBackground(true);
}

// The room `text` takes in `font`, rounded up: a room rounded down by a
// fraction of a pixel would have the text cut with "…".
int textWidth(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text))) + 1;
}

} // namespace

// One player's row of the table: place, name and total in the columns the
// table gives it; the winners' rows in bold.
class ResultRowView final : public QWidget {
public:
    ResultRowView(const Placing& p, QWidget* parent)
        : QWidget(parent), place_(QStringLiteral("%1.").arg(p.place)), name_(nameOf(p)),
          score_(QString::number(p.score)), winner_(p.place == 1) {
        setFont(tahoma(16, winner_));
        //: A row of the results: place, player, points, e.g. "1. Ann: 251 points".
        setAccessibleName(QCoreApplication::translate("quorbel::ResultsTable", "%1. %2")
                              .arg(QString::number(p.place), nameAndPoints(name_, p.score)));
    }

    void setColumns(int place, int name, int score) {
        placeWidth_ = place;
        nameWidth_ = name;
        scoreWidth_ = score;
        update();
    }

    // The name as painted: cut with "…" only where the row is narrower than
    // the table asked for.
    QString shownName() const { return QFontMetrics(font()).elidedText(name_, Qt::ElideRight, nameWidth_); }

    int placeWidth() const { return textWidth(font(), place_); }
    int nameWidth() const { return textWidth(font(), name_); }
    int scoreWidth() const { return textWidth(font(), score_); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        const int h = height();
        int x = padding;
        p.drawText(QRect(x, 0, placeWidth_, h), Qt::AlignRight | Qt::AlignVCenter, place_);
        x += placeWidth_ + columnGap;
        p.drawText(QRect(x, 0, nameWidth_, h), Qt::AlignLeft | Qt::AlignVCenter, shownName());
        x = width() - padding - scoreWidth_;
        p.drawText(QRect(x, 0, scoreWidth_, h), Qt::AlignRight | Qt::AlignVCenter, score_);
    }

private:
    QString place_, name_, score_;
    bool winner_;
    int placeWidth_ = 0, nameWidth_ = 0, scoreWidth_ = 0;
};

ResultsTable::ResultsTable(const std::vector<Placing>& standings, QWidget* parent) : QWidget(parent) {
    giveAccessibleRole<ResultsTable, QAccessible::List>();
    giveAccessibleRole<ResultRowView, QAccessible::ListItem>();
    setObjectName(QStringLiteral("resultsTable"));
    setAccessibleName(tr("Results"));
    paintFace(this);
    placeHeading_ = tr("Place");
    nameHeading_ = tr("Player");
    scoreHeading_ = tr("Score");
    const QFont headingFont = tahoma(16, true);
    placeWidth_ = textWidth(headingFont, placeHeading_);
    nameWidth_ = textWidth(headingFont, nameHeading_);
    scoreWidth_ = textWidth(headingFont, scoreHeading_);
    for (const Placing& p : standings) {
        auto* row = new ResultRowView(p, this);
        placeWidth_ = std::max(placeWidth_, row->placeWidth());
        nameWidth_ = std::max(nameWidth_, row->nameWidth());
        scoreWidth_ = std::max(scoreWidth_, row->scoreWidth());
        rows_.push_back(row);
    }
    setMinimumSize(naturalWidth(), headingsHeight + static_cast<int>(rows_.size()) * rowHeight + padding / 2);
    placeRows();
}

QString ResultsTable::shownName(std::size_t i) const {
    return static_cast<const ResultRowView*>(rows_.at(i))->shownName();
}

int ResultsTable::naturalWidth() const {
    return 2 * padding + placeWidth_ + nameWidth_ + scoreWidth_ + 2 * columnGap;
}

void ResultsTable::placeRows() {
    // Extra width goes to the name column; the scores keep the right edge.
    const int name = nameWidth_ + std::max(0, width() - naturalWidth());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rows_[i]->setGeometry(0, headingsHeight + static_cast<int>(i) * rowHeight, width(), rowHeight);
        static_cast<ResultRowView*>(rows_[i])->setColumns(placeWidth_, name, scoreWidth_);
    }
}

void ResultsTable::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeRows();
}

void ResultsTable::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(tahoma(16, true));
    p.setPen(palette().color(QPalette::WindowText));
    const QRect line(0, 0, width(), headingsHeight);
    p.drawText(line.adjusted(padding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, placeHeading_);
    p.drawText(line.adjusted(padding + placeWidth_ + columnGap, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               nameHeading_);
    p.drawText(line.adjusted(0, 0, -padding, 0), Qt::AlignRight | Qt::AlignVCenter, scoreHeading_);
}

QString ResultsWindow::headingText(const std::vector<Placing>& standings) {
    QStringList winners;
    int score = 0;
    for (const Placing& p : standings)
        if (p.place == 1) {
            winners << nameOf(p);
            score = p.score;
        }
    const QString points = QString::number(score);
    switch (winners.size()) {
    case 0: return {};
    case 1: return tr("%1 wins with %2 points").arg(winners[0], points);
    case 2: return tr("%1 and %2 share the win with %3 points").arg(winners[0], winners[1], points);
    case 3:
        return tr("%1, %2 and %3 share the win with %4 points").arg(winners[0], winners[1], winners[2], points);
    case 4:
        return tr("%1, %2, %3 and %4 share the win with %5 points")
            .arg(winners[0], winners[1], winners[2], winners[3], points);
    case 5:
        return tr("%1, %2, %3, %4 and %5 share the win with %6 points")
            .arg(winners[0], winners[1], winners[2], winners[3], winners[4], points);
    default: // six, the most seats
        return tr("%1, %2, %3, %4, %5 and %6 share the win with %7 points")
            .arg(winners[0], winners[1], winners[2], winners[3], winners[4], winners[5], points);
    }
}

ResultsWindow::ResultsWindow(const std::vector<Placing>& standings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmResults"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Results"));
    setFont(tahoma(11));
    fillBackground(this, windowColour);

    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("heading"));
    showLiterally(heading); // it carries the players' names
    heading->setText(headingText(standings));
    heading->setAccessibleName(heading->text());
    heading->setFont(tahoma(16, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setContentsMargins(headingMargin, 8, headingMargin, 8);
    paintFace(heading);
    QPalette title = heading->palette();
    title.setColor(QPalette::WindowText, navy);
    heading->setPalette(title);

    table = new ResultsTable(standings, this);

    // The captions and fonts of the High Scores window's buttons.
    const auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QCoreApplication::translate("quorbel::TfrmHighScores", caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(tahoma(13, true));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    btnNewGame = button("btnNewGame", "&New Game");
    btnClose = button("btnClose", "&Close");
    const QSize buttonSize =
        btnNewGame->sizeHint().expandedTo(btnClose->sizeHint()).expandedTo(buttonMinSize);
    // New Game is the default; Enter presses the button with the focus, as
    // in the High Scores window (Tab to Close and Enter closes).
    for (QPushButton* b : {btnNewGame, btnClose}) b->setFixedSize(buttonSize);
    btnNewGame->setDefault(true);
    setTabOrder(btnNewGame, btnClose);
    connect(btnNewGame, &QPushButton::clicked, this, [this] {
        choice_ = Choice::NewGame;
        accept();
    });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::rejected, this, [this] { choice_ = Choice::Close; });

    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    buttons_->addStretch();
    buttons_->addWidget(btnNewGame);
    buttons_->addWidget(btnClose);
    fitWidth();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(table);
    layout->addSpacing(2);
    layout->addLayout(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();
    btnNewGame->setFocus();
}

void ResultsWindow::fitWidth() {
    // One width for the heading and the table: the table's, or the heading
    // on one line where that is wider, up to a bound beyond which it wraps;
    // never narrower than the buttons.
    const int headingWidth = textWidth(heading->font(), heading->text()) + 2 * headingMargin;
    int buttons = 0;
    for (QPushButton* b : {btnReview, btnNewGame, btnClose})
        if (b) buttons += b->width() + (buttons ? buttons_->spacing() : 0);
    const int width = std::max({table->naturalWidth(), std::min(headingWidth, headingMaxWidth), buttons});
    heading->setFixedWidth(width);
    heading->setFixedHeight(std::max(headingMinHeight, heading->heightForWidth(width)));
    table->setFixedWidth(width);
}

void ResultsWindow::setReviews(std::vector<ReviewableGame> games,
                               std::function<strategy::StrategyProvider&()> provider) {
    reviews_ = std::move(games);
    provider_ = std::move(provider);
    if (reviews_.empty() || !provider_) return;
    if (!btnReview) {
        btnReview = new QPushButton(tr("&Review"), this);
        btnReview->setObjectName(QStringLiteral("btnReview"));
        btnReview->setFont(btnClose->font());
        btnReview->setCursor(Qt::PointingHandCursor);
        btnReview->setAutoDefault(false);
        btnReview->setFixedSize(btnReview->sizeHint().expandedTo(btnClose->size()));
        btnReview->setAccessibleDescription(tr("The review of a player's game: every decision against the best play"));
        buttons_->insertWidget(0, btnReview);
        setTabOrder(btnReview, btnNewGame);
        setTabOrder(btnNewGame, btnClose);
        connect(btnReview, &QPushButton::clicked, this, [this] {
            if (reviews_.size() == 1) review(0);
        });
        fitWidth();
    }
    // With several players the button opens a menu of their names.
    delete btnReview->menu();
    btnReview->setMenu(nullptr);
    if (reviews_.size() > 1) {
        auto* menu = new QMenu(btnReview);
        menu->setObjectName(QStringLiteral("reviewMenu"));
        for (std::size_t i = 0; i < reviews_.size(); ++i) {
            // A name is shown as typed: an ampersand in it is not a mnemonic.
            QString name = shownName(reviews_[i].name, reviews_[i].kind);
            name.replace(QLatin1Char('&'), QLatin1String("&&"));
            connect(menu->addAction(name), &QAction::triggered, this, [this, i] { review(i); });
        }
        btnReview->setMenu(menu);
    }
}

void ResultsWindow::review(std::size_t game) {
    const ReviewableGame& g = reviews_.at(game);
    showReview(this, shownName(g.name, g.kind), g.record, provider_());
}

void ResultsWindow::showEvent(QShowEvent* event) {
    centreOverOwner(this);
    QDialog::showEvent(event);
}

} // namespace quorbel
