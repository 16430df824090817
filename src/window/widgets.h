// SPDX-License-Identifier: MIT
#pragma once

#include "controls/controls.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

// What the window's widgets need of their look: the designed colours and fonts, text fitted to
// its control, the title picture, and a control placed where the layout puts it.

QColor toQColor(Colour colour);

// The window's whole palette, the same on every desktop: black texts on white, as designed,
// whatever the theme's own colours (a dark theme would otherwise turn half of them white).
QPalette designedPalette();

// Where a window's frame goes: where it is wherever the whole frame fits there on the available
// area, else moved just enough to fit, to the area's top left at worst.
QPoint fittedPosition(const QRect &frame, const QRect &available);

// Where the window's frame goes first: at 277, 191 as designed, the frame taken as 574 x 507.
QPoint designedPosition(const QRect &available);

// Once the window manager has framed the window and the frame's real size is known, moves the
// window just enough for the whole frame to be on the screen, if it is not.
void keepOnScreen(QWidget *window);

// A style that draws its controls in dark colours of its own (Adwaita-Dark, say) ignores the
// window's palette for buttons and indicators; the window and its controls then take Fusion,
// which draws with the palette. Any other style is left as it is.
void keepDesignedLook(QWidget *window);

// `text` as a tooltip at the centre of `widget`, one line per sentence, shown long enough to
// read it: two seconds and a half, and a fifteenth of a second a character, ten seconds at most.
void showTip(QWidget *widget, const QString &text);

// The face for the letters of the language the game speaks (QLocale's default), where the fonts of
// the window and the desktop may have none or the wrong forms of them: Chinese, Japanese and
// Korean, each in its own forms; empty for any other language.
QString scriptFamily();
// `font`, with the language's face after its own family for the letters it lacks.
QFont withScriptFamily(QFont font);

// The window's fonts by pixel height, in the language's face where its letters need one.
QFont gameFont(int pixels, bool bold);

// The layout was drawn for a narrower font than most systems have. Where a text would be clipped by
// its control, it is set a little narrower, computed once, so that no control has to move: at most
// as narrow as the design's own captions are; a longer translation then takes the free room beside
// its control, and only without that room is it set narrower still. A text that cannot fit at all is
// left as the toolkit lays it out.
void fitText(QWidget *widget);

// The title picture, 318 x 88 on any screen, rendered for the screen's own pixels.
QPixmap titlePicture(qreal devicePixelRatio);

// Creates a control at its place in the layout, relative to its parent, in pixels.
template <typename Widget>
Widget *place(QWidget *parent, const char *name, int left, int top, int width, int height)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

// A caption as it is read and listed, without its access letter: "&New game" is "New game",
// "新游戏(&N)" is "新游戏" (a letter after a text in another script goes with its brackets), and
// "Fish && chips" is "Fish & chips".
QString withoutAccessLetter(const QString &caption);

// Sets one colour of a widget's palette; the rest follows its parent.
void setColour(QWidget *widget, QPalette::ColorRole role, Colour colour);
