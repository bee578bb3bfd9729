// SPDX-License-Identifier: GPL-3.0-or-later
#include "standings/StandingsList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include "main/MainLook.h"
#include "main/TableScale.h"
#include "PlayerText.h"
#include "standings/AccessibleRole.h"
#include "standings/PlayerWords.h"

namespace quorbel {

namespace {

constexpr int markerWidth = 14; // the arrow before the player on turn
constexpr int gap = 4;          // between a row's parts and at its edges
const QColor markerColour{0, 0, 128}; // the navy of the result captions

QFont nameFont(bool onTurn, qreal scale) { return scaledFont(look::tahoma(13, onTurn), scale); }
QFont strengthFont(qreal scale) { return scaledFont(look::tahoma(11), scale); }

// Room for the widest total a card can reach (four digits).
int totalRoom(qreal scale) { return QFontMetrics(nameFont(true, scale)).horizontalAdvance(QStringLiteral("8888")); }

// Line breaks and tabs in a name show as blanks: a row is one line.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

// One player's row: the name on as many lines as it needs (up to three),
// the total at the right of the first, and a computer's strength in grey
// below the name, unless the name already says it. Its texts are worked out
// when the row changes, so a paint only draws.
class StandingsRowView final : public QWidget {
public:
    explicit StandingsRowView(QWidget* parent) : QWidget(parent) {}

    qreal scale = 1.0; // the table's: sizes and fonts in design pixels are multiplied by it

    void setRow(const StandingsRow& row) {
        row_ = row;
        refresh();
    }

    void refresh() {
        const QString spokenName = shownName(row_.name, row_.kind);
        strength_ = spokenName == row_.name ? QString() : strengthText(row_.kind); // said once
        total_ = QString::number(row_.total);
        nameRoom_ = qMax(width() - px(markerWidth) - totalRoom(scale) - 2 * px(gap), 1);
        bool cut = false;
        lines_ = wrapped(oneLine(row_.name), nameFont(row_.onTurn, scale), nameRoom_, cut);
        QString spoken = nameAndPoints(spokenName, row_.total);
        if (row_.onTurn) spoken = QCoreApplication::translate("quorbel::StandingsList", "%1, on turn").arg(spoken);
        setAccessibleName(spoken);
        setToolTip(cut ? literalToolTip(spokenName) : QString());
        update();
    }

    // The height the row needs at its width.
    int neededHeight() const {
        const int lines = static_cast<int>(lines_.size()) * QFontMetrics(nameFont(row_.onTurn, scale)).height();
        const int strength = strength_.isEmpty() ? 0 : QFontMetrics(strengthFont(scale)).height();
        return qMax(px(StandingsList::rowHeight), lines + strength + 2 * px(pad));
    }

    // What the row shows, its lines joined by line breaks, the total last.
    QString shownText() const {
        QStringList all = lines_;
        if (!strength_.isEmpty()) all << strength_;
        return (all << total_).join(QLatin1Char('\n'));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRect r = rect();
        const QFont font = nameFont(row_.onTurn, scale);
        const int lineHeight = QFontMetrics(font).height();
        const int first = qMax(px(pad), (px(StandingsList::rowHeight) - lineHeight) / 2);
        if (row_.onTurn) {
            p.fillRect(r, look::white);
            QPainterPath arrow;
            const qreal mid = first + lineHeight / 2.0;
            arrow.moveTo(gap * scale, mid - 5 * scale);
            arrow.lineTo((gap + 8) * scale, mid);
            arrow.lineTo(gap * scale, mid + 5 * scale);
            arrow.closeSubpath();
            p.fillPath(arrow, markerColour);
        }
        p.setPen(look::black);
        p.setFont(font);
        int y = first;
        for (const QString& line : lines_) {
            p.drawText(QRect(px(markerWidth), y, nameRoom_, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
            y += lineHeight;
        }
        p.drawText(QRect(r.right() - px(gap) - totalRoom(scale), first, totalRoom(scale), lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                   total_);
        if (!strength_.isEmpty()) {
            p.setPen(look::grey);
            p.setFont(strengthFont(scale));
            p.drawText(QRect(px(markerWidth), y, nameRoom_, QFontMetrics(strengthFont(scale)).height()),
                       Qt::AlignLeft | Qt::AlignVCenter, strength_);
        }
    }

private:
    static constexpr int pad = 3, maxLines = 3;
    int px(int design) const { return scaled(design, scale); }

    // The name broken into lines of `room` (between words where it can),
    // at most maxLines; `cut` says the last was shortened with "…".
    static QStringList wrapped(const QString& name, const QFont& font, int room, bool& cut) {
        QTextLayout layout(name, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        int rest = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            if (lines.size() == maxLines - 1) {
                rest = line.textStart();
                break;
            }
            lines << name.mid(line.textStart(), line.textLength()).trimmed();
            rest = line.textStart() + line.textLength();
        }
        layout.endLayout();
        const QString last = name.mid(rest).trimmed();
        if (!last.isEmpty()) {
            const QString shown = QFontMetrics(font).elidedText(last, Qt::ElideRight, room);
            cut = shown != last;
            lines << shown;
        }
        if (lines.isEmpty()) lines << QString();
        return lines;
    }

    StandingsRow row_;
    QStringList lines_;
    QString strength_, total_;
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
    // Room for roomyRows one-line rows at least; more where rows need it.
    int rows = 0;
    for (std::size_t i = 0; i < rows_.size() && i < views_.size(); ++i) rows += views_[i]->height();
    return {px(listWidth), 2 * px(margin) + qMax(px(roomyRows * rowHeight), rows)};
}

QString StandingsList::shownText(std::size_t i) const {
    return i < rows_.size() && i < views_.size() ? views_[i]->shownText() : QString();
}

void StandingsList::layOutRows() {
    int y = px(margin);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const int h = i < rows_.size() ? views_[i]->neededHeight() : px(rowHeight);
        views_[i]->setGeometry(px(margin), y, px(listWidth) - 2 * px(margin), h);
        if (i < rows_.size()) y += h;
    }
    setFixedSize(sizeHint());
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
    layOutRows();
}

void StandingsList::setScale(qreal scale) {
    if (qFuzzyCompare(scale, scale_)) return;
    scale_ = scale;
    setFont(scaledFont(look::tahoma(13), scale));
    for (StandingsRowView* view : views_) view->scale = scale;
    layOutRows(); // the rows' widths first, then their lines at those widths
    for (std::size_t i = 0; i < rows_.size() && i < views_.size(); ++i) views_[i]->refresh();
    layOutRows();
}

void StandingsList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Standings"));
        for (std::size_t i = 0; i < rows_.size() && i < views_.size(); ++i) views_[i]->refresh();
        layOutRows();
    }
    QWidget::changeEvent(event);
}

} // namespace quorbel
