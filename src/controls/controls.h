// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// The controls as the game logic sees them: a caption, a tag, a font colour, lines of a log,
// a slider's position and an option's tick. Each holds its own state and announces changes, so
// the logic runs without a display; the window binds each one to its real widget.

// The named colours a control's text can take, as 0xRRGGBB.
enum class Colour : quint32 {
    clBlack = 0x000000,
    clRed = 0xff0000,
    clWhite = 0xffffff,
    clBlue = 0x0000ff,
    clMaroon = 0x800000,
    clTeal = 0x008080,
};

class Label : public QObject
{
    Q_OBJECT

public:
    explicit Label(const QString &caption = {});

    const QString &caption() const { return text; }
    void setCaption(const QString &caption);

signals:
    void captionChanged(const QString &caption);

private:
    QString text;
};

// A button adds a tag, a number the logic keeps on it, and the colour of its caption.
class Button : public Label
{
    Q_OBJECT

public:
    using Label::Label;

    qint32 tag() const { return number; }
    void setTag(qint32 tag) { number = tag; }

    Colour fontColour() const { return colour; }
    void setFontColour(Colour fontColour);

signals:
    void fontColourChanged(Colour fontColour);

private:
    qint32 number = 0;
    Colour colour = Colour::clBlack;
};

// A multi-line log: the game only ever adds lines at the end, or clears them all; a person may
// write into it as well.
class Memo : public QObject
{
    Q_OBJECT

public:
    const QStringList &lines() const { return entries; }
    void add(const QString &line);
    void clear();
    // The lines as a person has written them in the log's box, which shows them already: nothing
    // is announced.
    void takeEdit(const QStringList &lines) { entries = lines; }

signals:
    void lineAdded(const QString &line);
    void cleared();

private:
    QStringList entries;
};

class ScrollBar : public QObject
{
    Q_OBJECT

public:
    explicit ScrollBar(int position = 0) : pos(position) { }

    int position() const { return pos; }
    void setPosition(int position);

signals:
    void positionChanged(int position);

private:
    int pos;
};

// A check box or a radio button: only its tick matters to the logic.
class Option : public QObject
{
    Q_OBJECT

public:
    explicit Option(bool checked = false) : ticked(checked) { }

    bool isChecked() const { return ticked; }
    void setChecked(bool checked);

signals:
    void checkedChanged(bool checked);

private:
    bool ticked;
};
