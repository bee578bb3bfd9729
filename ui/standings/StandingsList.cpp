// SPDX-License-Identifier: GPL-3.0-or-later
#include "standings/StandingsList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "MainLook.h"
#include "PlayerText.h"
#include "standings/AccessibleRole.h"
#include "standings/PlayerWords.h"

namespace quorbel {

namespace {

constexpr int markerWidth = 14; // the arrow before the player on turn
constexpr int gap = 4;          // between a row's parts and at its edges
const QColor markerColour{0, 0, 128}; // the navy of the result captions

QFont nameFont(bool onTurn) { return look::tahoma(13, onTurn); }
QFont strengthFont() { return look::tahoma(11); }

// Room for the widest total a card can reach (four digits).
int totalRoom() { return QFontMetrics(nameFont(true)).horizontalAdvance(QStringLiteral("8888")); }

// Line breaks and tabs in a name show as blanks: a row is one line.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

// One player's row. Its texts are worked out when the row changes, so a
// paint only draws.
class StandingsRowView final : public QWidget {
public:
    explicit StandingsRowView(QWidget* parent) : QWidget(parent) {}

    void setRow(const StandingsRow& row) {
        row_ = row;
        refresh();
    }

    void refresh() {
        strength_ = strengthText(row_.kind);
        total_ = QString::number(row_.total);
        const int strengthWidth =
            strength_.isEmpty() ? 0 : QFontMetrics(strengthFont()).horizontalAdvance(strength_) + gap;
        nameRoom_ = width() - markerWidth - strengthWidth - totalRoom() - 2 * gap;
        const QString name = oneLine(row_.name);
        shownName_ = QFontMetrics(nameFont(row_.onTurn)).elidedText(name, Qt::ElideRight, qMax(nameRoom_, 0));
        QString spoken = nameAndPoints(shownName(row_.name, row_.kind), row_.total);
        if (row_.onTurn) spoken = QCoreApplication::translate("quorbel::StandingsList", "%1, on turn").arg(spoken);
        setAccessibleName(spoken);
        setToolTip(shownName_ != name ? literalToolTip(shownName(row_.name, row_.kind)) : QString());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        if (row_.onTurn) {
            p.fillRect(r, look::white);
            QPainterPath arrow;
            const qreal mid = r.height() / 2.0;
            arrow.moveTo(gap, mid - 5);
            arrow.lineTo(gap + 8, mid);
            arrow.lineTo(gap, mid + 5);
            arrow.closeSubpath();
            p.fillPath(arrow, markerColour);
        }
        const QRect total(r.right() - gap - totalRoom(), 0, totalRoom(), r.height());
        p.setPen(look::black);
        p.setFont(nameFont(row_.onTurn));
        p.drawText(QRect(markerWidth, 0, qMax(nameRoom_, 0), r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   shownName_);
        p.drawText(total, Qt::AlignRight | Qt::AlignVCenter, total_);
        if (!strength_.isEmpty()) {
            p.setPen(look::grey);
            p.setFont(strengthFont());
            p.drawText(QRect(0, 0, total.left() - gap, r.height()), Qt::AlignRight | Qt::AlignVCenter, strength_);
        }
    }

private:
    StandingsRow row_;
    QString shownName_, strength_, total_;
    int nameRoom_ = 0;
};

StandingsList::StandingsList(QWidget* parent) : QWidget(parent) {
    giveAccessibleRole<StandingsList, QAccessible::List>();
    giveAccessibleRole<StandingsRowView, QAccessible::ListItem>();
    setObjectName(QStringLiteral("standings"));
    setAccessibleName(tr("Standings"));
    setFixedSize(sizeHint());
    setFont(look::tahoma(13));
    QPalette face = palette();
    face.setColor(QPalette::Window, look::controlFace);
    setPalette(face);
    setAutoFillBackground(true);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        views_[i] = new StandingsRowView(this);
        views_[i]->setGeometry(margin, margin + static_cast<int>(i) * rowHeight, listWidth - 2 * margin, rowHeight);
        views_[i]->setVisible(false);
    }
}

StandingsList::~StandingsList() = default;

QSize StandingsList::sizeHint() const {
    return {listWidth, 2 * margin + static_cast<int>(maxPlayers) * rowHeight};
}

QWidget* StandingsList::rowView(std::size_t i) const { return i < views_.size() ? views_[i] : nullptr; }

void StandingsList::setRows(const std::vector<StandingsRow>& rows) {
    if (rows == rows_) return;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const bool shown = i < rows.size();
        if (shown && (i >= rows_.size() || rows[i] != rows_[i])) views_[i]->setRow(rows[i]);
        views_[i]->setVisible(shown);
    }
    rows_ = rows;
}

void StandingsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Standings"));
        for (std::size_t i = 0; i < rows_.size() && i < views_.size(); ++i) views_[i]->refresh();
    }
    QWidget::changeEvent(event);
}

} // namespace quorbel
