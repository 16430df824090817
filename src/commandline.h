// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <optional>

class Translations;

// `text` in the encoding of the locale the program runs in, as a terminal set to it shows it: the
// toolkit writes UTF-8 whatever the locale. Quotation marks and dashes an 8-bit encoding lacks
// become their plain forms, anything else it lacks "?".
QByteArray inLocaleEncoding(const QString &text);

// What the program is started with, as the toolkit reads it.
QStringList argumentsOf(int argc, char *argv[]);

// Answers --help, --version and a command line that neither the game nor the toolkit takes (one
// line on stderr): the status to exit with, or none when the game is to start. Needs the
// application object, which lists the toolkit's options; `x11` whether its X11 ones count.
std::optional<int> answerCommandLine(const QStringList &arguments, bool x11, const Translations &words);

// The window systems the toolkit tries for `arguments`, in its order ("wayland", "xcb"), and
// whether any of them is X11.
QStringList platformsTried(const QStringList &arguments);
bool triesX11(const QStringList &arguments);

// The line that says no window could be opened, naming each platform tried and its display.
QString noWindowLine(const QStringList &arguments, const Translations &words);

// Scale settings in the environment that no screen can work with (QT_SCALE_FACTOR=-1 crashes
// Qt 6.4) are named on stderr and taken out of the environment, before the toolkit reads them.
void setAsideUnworkableScaleSettings(const Translations &words);
