// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerText.h"

#include <QFontMetrics>
#include <QLabel>

namespace quorbel {

namespace {

// The text on one line: breaks and tabs as blanks.
QString oneLine(QString text) {
    for (QChar& c : text)
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ||
            c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return text;
}

} // namespace

void showLiterally(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setOpenExternalLinks(false);
}

QString literalToolTip(const QString& text) {
    if (text.isEmpty()) return {};
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

bool showFitted(QLabel* label, const QString& head, const QString& name, const QString& tail, int width) {
    const QString whole = head + name + tail;
    const QString shownHead = oneLine(head);
    const QString shownName = oneLine(name);
    const QString shownTail = oneLine(tail);
    const QFontMetrics metrics(label->font());
    QString shown = shownHead + shownName + shownTail;
    const bool shortened = metrics.horizontalAdvance(shown) > width;
    if (shortened) {
        // The parts are measured apart; a pixel or two of kerning where they
        // meet is taken off the name's room until the whole fits.
        int room = width - metrics.horizontalAdvance(shownHead) - metrics.horizontalAdvance(shownTail);
        do {
            shown = shownHead + metrics.elidedText(shownName, Qt::ElideRight, qMax(room, 0)) + shownTail;
            --room;
        } while (metrics.horizontalAdvance(shown) > width && room >= 0);
    }
    if (label->text() != shown) label->setText(shown);
    if (label->accessibleName() != whole) label->setAccessibleName(whole);
    const QString tip = shortened ? literalToolTip(whole) : QString();
    if (label->toolTip() != tip) label->setToolTip(tip);
    return shortened;
}

} // namespace quorbel
