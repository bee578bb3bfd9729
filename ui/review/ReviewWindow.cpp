// SPDX-License-Identifier: GPL-3.0-or-later
#include "review/ReviewWindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "charts/Chart.h"
#include "main/MainLook.h"
#include "PlayerText.h"
#include "Provider.h"
#include "review/ReviewChart.h"
#include "review/ReviewSummary.h"
#include "review/ReviewTable.h"

namespace quorbel {

namespace {

const QColor navy(0, 0, 128);
constexpr QSize chartSize{460, 230};
constexpr QSize buttonMinSize{92, 33};
constexpr int tableRows = 10;    // the rows shown at once where the screen has room
constexpr int tableMinRows = 4;  // and at least these on a small screen
constexpr int headingMinHeight = 49;

// Sets the widget's window colour to the control face; without setAutoFillBackground the palette's
// Window colour would not be painted behind the widget.
void paintFace(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, look::controlFace);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Every button built here has auto-default turned off, so taking the focus does not make it the
// button that Enter presses; the object name lets each button be found by name.
QPushButton* makeButton(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(look::tahoma(13, true));
    b->setCursor(Qt::PointingHandCursor);
    b->setAutoDefault(false);
    return b;
}

} // namespace

QString ReviewWindow::headingText(const QString& playerName) {
    //: The review window's heading, e.g. "Review of Ann's game".
    return tr("Review of %1's game").arg(playerName);
}

// The heading, Close and the layouts come first because showMessage and showReview both put their
// content into body_ and buttons_. Then one of three things happens: a record that fails
// validation gets a plain message, a strategy that is ready is reviewed at once, and otherwise the
// window waits with a progress bar.
ReviewWindow::ReviewWindow(const QString& playerName, const strategy::GameRecord& record,
                           strategy::StrategyProvider& provider, QWidget* parent)
    : QDialog(parent), record_(record), provider_(provider) {
    setObjectName(QStringLiteral("frmReview"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Quorbel - Review"));
    setFont(look::tahoma(11));
    fillBackground(this, windowColour);

    heading = new QLabel(this);
    heading->setObjectName(QStringLiteral("heading"));
    showLiterally(heading); // it carries the player's name
    heading->setText(headingText(playerName));
    heading->setAccessibleName(heading->text());
    heading->setFont(look::tahoma(16, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setContentsMargins(16, 8, 16, 8);
    paintFace(heading);
    QPalette title = heading->palette();
    title.setColor(QPalette::WindowText, navy);
    heading->setPalette(title);

    btnClose = makeButton(this, QCoreApplication::translate("quorbel::TfrmHighScores", "&Close"), "btnClose");
    btnClose->setMinimumSize(buttonMinSize);
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);

    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    buttons_->addStretch();
    buttons_->addWidget(btnClose);
    body_ = new QVBoxLayout;
    body_->setSpacing(8);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(heading);
    layout->addLayout(body_);
    layout->addLayout(buttons_);
    // The dialog's size follows the layout's size hint, so it grows by itself when the message is
    // replaced by the whole review.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A non-empty reason from whyInvalid means the record cannot be reviewed, and no strategy is
    // asked for.
    if (const std::string why = strategy::whyInvalid(record_); !why.empty()) {
        showMessage(tr("This game cannot be reviewed: its record is missing or damaged."), false);
        return;
    }
    const strategy::StrategyProvider::Status status = provider_.status();
    if (status.strategy) {
        showReview(*status.strategy);
        return;
    }
    // The solved game is still being worked out: say so and look again
    // until it is ready.
    showMessage(tr("The best play is still being worked out. The review appears here when it is ready."), true);
    // The provider is checked every 100 ms. The immediate poll() sets the bar to the current
    // progress before the window is first shown, instead of 0 for the first interval.
    poll_ = new QTimer(this);
    poll_->setInterval(100);
    connect(poll_, &QTimer::timeout, this, &ReviewWindow::poll);
    poll_->start();
    poll();
}

// While the strategy is missing, progress is scaled by 100 and truncated, e.g. 0.456 becomes 45.
// The timer stops before showReview so the review is built only once.
void ReviewWindow::poll() {
    const strategy::StrategyProvider::Status status = provider_.status();
    if (!status.strategy) {
        progress->setValue(static_cast<int>(status.progress * 100.0));
        return;
    }
    poll_->stop();
    showReview(*status.strategy);
    // When the strategy arrives before the dialog is shown, showEvent does the fitting and
    // centring instead.
    if (isVisible()) {
        fitToScreen();
        centreOverOwner(this); // it grew from the message to the whole review
        table->setFocus();
    }
}

void ReviewWindow::showMessage(const QString& text, bool waiting) {
    content_ = new QWidget(this);
    auto* box = new QVBoxLayout(content_);
    box->setContentsMargins(8, 8, 8, 8);
    message = new QLabel(text, content_);
    message->setObjectName(QStringLiteral("message"));
    message->setFont(look::tahoma(13));
    message->setWordWrap(true);
    // The message is as wide as the chart, and the heading is fitted to that width plus the
    // 8-pixel margins on either side.
    message->setFixedWidth(chartSize.width());
    box->addWidget(message);
    if (waiting) {
        progress = new QProgressBar(content_);
        progress->setRange(0, 100);
        progress->setAccessibleName(tr("Working out the best play"));
        box->addWidget(progress);
    }
    body_->addWidget(content_);
    fitHeading(chartSize.width() + 16);
    btnClose->setFocus();
}

void ReviewWindow::showReview(const strategy::Strategy& strategy) {
    review_ = strategy::review(strategy, record_);
    // The old content is hidden at once so the layout drops it now, and deleted later, outside the
    // timer's slot. message and progress are cleared so they do not point at deleted labels.
    if (content_) {
        content_->hide();
        content_->deleteLater();
        message = nullptr;
        progress = nullptr;
    }
    content_ = new QWidget(this);
    auto* box = new QVBoxLayout(content_);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);

    summary = new ReviewSummary(*review_, content_);
    const charts::ChartData content = reviewChartData(*review_);
    // The chart and numbers start without a parent; adding them to the stacked widget gives them
    // one.
    chart = charts::makeChart(content, nullptr);
    chart->setObjectName(QStringLiteral("reviewChart"));
    chart->setAccessibleName(content.accessibleName);
    chart->setAccessibleDescription(content.accessibleDescription);
    chart->setFocusPolicy(Qt::TabFocus); // a screen reader reads its name and numbers
    numbers = new QPlainTextEdit(curveLines(*review_).join(QLatin1Char('\n')), nullptr);
    numbers->setObjectName(QStringLiteral("reviewNumbers"));
    numbers->setReadOnly(true);
    numbers->setTabChangesFocus(true);
    numbers->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    numbers->setFont(look::tahoma(13));
    numbers->setAccessibleName(chart->accessibleName());
    chartOrNumbers_ = new QStackedWidget(content_);
    chartOrNumbers_->addWidget(chart);
    chartOrNumbers_->addWidget(numbers);
    chartOrNumbers_->setFixedSize(chartSize);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    top->addWidget(summary, 0, Qt::AlignTop);
    top->addWidget(chartOrNumbers_);
    box->addLayout(top);

    auto* tableCaption = new QLabel(tr("&Decisions"), content_);
    tableCaption->setFont(look::tahoma(13, true));
    table = new ReviewTable(*review_, content_);
    tableCaption->setBuddy(table);
    box->addWidget(tableCaption);
    box->addWidget(table);
    // The window is as wide as the table needs, or as the summary, the 16-pixel gap and the chart
    // together need. For example, a 200-pixel summary gives 676 when the table is narrower than
    // that.
    const int width = std::max(table->naturalWidth(), summary->sizeHint().width() + 16 + chartSize.width());
    // The table shows at most tableRows rows; a game with fewer decisions gets a shorter table
    // with no empty space.
    table->setFixedSize(width, table->heightFor(std::min(tableRows, table->topLevelItemCount())));

    btnNumbers = makeButton(this, tr("Show &Numbers"), "btnNumbers");
    btnNumbers->setCheckable(true);
    btnNumbers->setMinimumSize(buttonMinSize);
    // The focus moves with the page. Without this, focus left on the hidden page would be lost
    // from the keyboard.
    connect(btnNumbers, &QPushButton::toggled, this, [this](bool on) {
        const bool focused = chartOrNumbers_->currentWidget()->hasFocus();
        chartOrNumbers_->setCurrentWidget(on ? static_cast<QWidget*>(numbers) : chart);
        if (focused) chartOrNumbers_->currentWidget()->setFocus();
    });
    // Index 0 is in front of the stretch, so Show Numbers sits at the left and Close stays at the
    // right.
    buttons_->insertWidget(0, btnNumbers);

    body_->addWidget(content_);
    fitHeading(width);
    setTabOrder(table, chart);
    setTabOrder(chart, numbers);
    setTabOrder(numbers, btnNumbers);
    setTabOrder(btnNumbers, btnClose);
    setAccessibleDescription(summary->sentence());
    table->setFocus();
}

void ReviewWindow::fitHeading(int width) {
    heading->setFixedWidth(width);
    // The heading is never lower than headingMinHeight, and it is taller when its text wraps at
    // this width.
    heading->setFixedHeight(std::max(headingMinHeight, heading->heightForWidth(width)));
}

void ReviewWindow::fitToScreen() {
    // On a small screen (or at a large scale) the table shows fewer rows
    // and scrolls: the window never reaches beyond the screen.
    layout()->activate();
    const QScreen* screen = this->screen();
    if (!table || !screen) return;
    const int room = screen->availableGeometry().height() - 40; // the title bar
    const int excess = sizeHint().height() - room;
    if (excess > 0) {
        const int rows = std::min(tableRows, table->topLevelItemCount());
        // The rows to drop are the excess divided by one row's height, rounded up, with a divisor
        // of at least 1. For example, 70 pixels too many with 24-pixel rows gives (70+23)/24 = 3,
        // so 10 rows become 7. The table never drops below tableMinRows.
        const int fewer = std::max(tableMinRows, rows - (excess + table->heightFor(1) - table->heightFor(0) - 1) /
                                                            std::max(1, table->heightFor(1) - table->heightFor(0)));
        table->setFixedHeight(table->heightFor(fewer));
        // The table's box first: its parent's size follows from it.
        content_->layout()->activate();
        layout()->invalidate();
        layout()->activate();
    }
}

// Fitting and centring happen before the base class shows the window, so it appears in its final
// size and place.
void ReviewWindow::showEvent(QShowEvent* event) {
    fitToScreen();
    centreOverOwner(this);
    QDialog::showEvent(event);
}

void showReview(QWidget* parent, const QString& playerName, const strategy::GameRecord& record,
                strategy::StrategyProvider& provider) {
    // The dialog lives on the stack and exec blocks until it closes. Returning destroys the window
    // and its poll timer.
    ReviewWindow window(playerName, record, provider, parent);
    window.exec();
}

} // namespace quorbel
