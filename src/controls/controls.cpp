// SPDX-License-Identifier: MIT
#include "controls/controls.h"

Label::Label(const QString &caption) : text(caption) { }

void Label::setCaption(const QString &caption)
{
    if (caption == text)
        return;
    text = caption;
    emit captionChanged(text);
}

void Button::setFontColour(Colour fontColour)
{
    if (fontColour == colour)
        return;
    colour = fontColour;
    emit fontColourChanged(colour);
}

void Memo::add(const QString &line)
{
    entries.append(line);
    emit lineAdded(line);
}

void Memo::clear()
{
    entries.clear();
    emit cleared();
}

void ScrollBar::setPosition(int position)
{
    if (position == pos)
        return;
    pos = position;
    emit positionChanged(pos);
}

void Option::setChecked(bool checked)
{
    if (checked == ticked)
        return;
    ticked = checked;
    emit checkedChanged(ticked);
}
