// SPDX-License-Identifier: MIT
#include "window/cellbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

void CellButton::setMarkColour(const QColor &markColour)
{
    if (markColour == colour)
        return;
    colour = markColour;
    update();
}

void CellButton::setOutlined(bool outlined)
{
    if (outlined == this->outlined)
        return;
    this->outlined = outlined;
    update();
    emit outlinedChanged();
}

void CellButton::setHinted(bool hinted)
{
    if (hinted == this->hinted)
        return;
    this->hinted = hinted;
    update();
}

// What the style paints for a push button, frame, label and focus frame, with the label in the
// mark's colour. A cell that has the keyboard focus also gets a plain ring inside: like the
// style's own focus frame it shows only once the keyboard has been used in the window, so a
// mouse player sees no change.
void CellButton::paintEvent(QPaintEvent * /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QStyleOptionButton label = option;
    label.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    label.palette.setColor(QPalette::ButtonText, colour);
    painter.drawControl(QStyle::CE_PushButtonLabel, label);

    if (outlined) {
        painter.save();
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(option.rect).adjusted(3, 3, -3, -3));
        painter.restore();
    }
    if (hinted) {
        // Green on the white cell, at its edge, outside the focus ring, whatever the theme.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x00, 0x80, 0x00), 4));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(option.rect).adjusted(2, 2, -2, -2), 4, 4);
        painter.restore();
    }

    if (!(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    if (!(option.state & QStyle::State_KeyboardFocusChange))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xff, 0x8c, 0x00), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(option.rect).adjusted(4.5, 4.5, -4.5, -4.5), 3, 3);
}
