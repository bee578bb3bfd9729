// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/TableControls.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "main/MainWidgets.h"

namespace quorbel {

// A section panel. Auto-fill is needed for the panel to paint its palette's Window colour, the
// control face, behind its children.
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

QLabel* label(QWidget* parent, const QString& text, QPoint at, const QFont& font, const QColor& colour) {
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

// A plain coloured rectangle, such as a one-pixel rule or the band behind the Grand Total row.
// Auto-fill makes it paint its colour.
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

QLineEdit* scoreEdit(QLineEdit* e, const char* name, QRect geometry, const QFont& font, const QColor& background,
                     const QColor& text, Qt::CursorShape cursor) {
    // One digits-only validator, owned by the window, serves every box.
    static constexpr const char* validatorName = "digitsOnly";
    // The box must already sit in its window. Otherwise window() is the box itself, and the
    // validator would be made under it.
    QWidget* window = e->window();
    auto* digits = window->findChild<QRegularExpressionValidator*>(QLatin1String(validatorName),
                                                                  Qt::FindDirectChildrenOnly);
    // Only the first box creates the validator; each later box finds it among the window's direct
    // children by name.
    if (!digits) {
        digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), window);
        digits->setObjectName(QLatin1String(validatorName));
    }
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setReadOnly(true);
    e->setValidator(digits);
    e->setAlignment(Qt::AlignCenter);
    // Read-only and without focus by default. Callers may change this afterwards, as the scorecard
    // does for its category boxes.
    e->setFocusPolicy(Qt::NoFocus);
    e->setContextMenuPolicy(Qt::NoContextMenu);
    e->setFont(font);
    e->setTextMargins(0, 0, 0, 0);
    QPalette pal = e->palette();
    // All three colour groups are set, so the colours hold while the window is inactive or the box
    // disabled.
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
    // Not auto-default, so Enter in the window does not press the button.
    b->setAutoDefault(false);
    return b;
}

QPushButton* glyphButton(QWidget* parent, const char* name, const QIcon& glyph, QRect geometry) {
    // Captionless: the icon at look::glyphSize is all the button shows.
    auto* b = button(parent, name, {}, geometry);
    b->setCursor(Qt::PointingHandCursor);
    b->setIconSize(look::glyphSize);
    b->setIcon(glyph);
    return b;
}

} // namespace quorbel
