// SPDX-License-Identifier: MIT
#include "controls/controls.h"

namespace {

// Sets `field` to `value`; true when that was a change, and the control says so.
template <typename T>
bool assign(T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

Label::Label(const QString &caption) : text(caption) { }

void Label::setCaption(const QString &caption)
{
    if (assign(text, caption))
        emit captionChanged(text);
}

void Button::setFontColour(Colour fontColour)
{
    if (assign(colour, fontColour))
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
    if (assign(pos, position))
        emit positionChanged(pos);
}

void Option::setChecked(bool checked)
{
    if (assign(ticked, checked))
        emit checkedChanged(ticked);
}
