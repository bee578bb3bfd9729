// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text a player typed or the store holds (names, stored dates and scores, the
// result caption), shown on labels. It is always shown as it is: never read
// as markup, a link or a picture, whatever it contains. Where it is wider than
// its place, the name part is shortened with "…" and the whole text stays
// available as the label's tooltip and accessible name.

#include <QString>

class QLabel;

namespace quorbel {

// Makes the label show its text literally (plain text, no links).
void showLiterally(QLabel* label);

// A tooltip that shows `text` literally. Tooltips guess whether their text is
// markup, so the text is escaped into a rich text that shows it as it is.
QString literalToolTip(const QString& text);

// Shows head + name + tail on the label, literally, within `width` pixels of
// the label's font: the name is shortened with "…" where the whole does not
// fit; head and tail are always shown whole. Line breaks and tabs show as
// blanks, so the text stays on its one line. The whole text becomes the
// label's accessible name, and its tooltip when the name was shortened.
// Returns whether it was shortened.
bool showFitted(QLabel* label, const QString& head, const QString& name, const QString& tail, int width);

} // namespace quorbel
