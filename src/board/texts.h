// SPDX-License-Identifier: MIT
#pragma once

#include "board/grid.h"

#include <QString>

#include <array>

// Every text the game shows in a control, writes into the log or a message box, letter for letter.
// The spelling is the game's own ("Stragety", "Lewel", "Anylse", "Fild"): keep it.
// R, C and N are rows, columns and line positions, 1..3.
namespace Texts {

inline QString number(int n)
{
    return QString::number(n);
}

// Rows, columns and positions are single digits.
inline QChar digit(int n)
{
    return QChar(u'0' + n);
}

// The numbered texts are built once, nine or three of a kind, so that logging a line copies a
// shared string instead of building one.
template <typename Make>
Grid<QString> forEachCell(Make make)
{
    Grid<QString> texts;
    for (Cell cell : allCells)
        texts(cell) = make(cell.r, cell.c);
    return texts;
}

template <typename Make>
std::array<QString, 3> forEachLine(Make make)
{
    return {make(1), make(2), make(3)};
}

inline const QString &ofLine(const std::array<QString, 3> &texts, int n)
{
    return texts[std::size_t(n - 1)];
}

// Marks, results and play modes
inline const QString markX = QStringLiteral("X");
inline const QString markO = QStringLiteral("O");
inline const QString nobody = QStringLiteral("Nobody");
inline const QString hasWon = QStringLiteral(" has won");
inline const QString hasWonBetweenPeople = QStringLiteral(" has won!"); // "Human VS Human" only
inline const QString humanVsCpu = QStringLiteral("HumanVSCpu");
inline const QString humanVsHuman = QStringLiteral("HumanVSHuman");

// The window's captions
inline const QString windowTitle = QStringLiteral("Quoxel");
inline const QString playModeGroup = QStringLiteral("Spiel");
inline const QString humanVsHumanOption = QStringLiteral("Human VS Human");
inline const QString humanVsCpuOption = QStringLiteral("Human VS CPU");
inline const QString cpuStartsOption = QStringLiteral("CPU starts");
inline const QString levelLabel = QStringLiteral("Level:");
inline const QString easy = QStringLiteral("Easy");
inline const QString hard = QStringLiteral("Hard");
inline const QString reset = QStringLiteral("Reset");
inline const QString next = QStringLiteral("Next:");

// Message boxes
inline const QString fieldOccupied = QStringLiteral("Fild is already occupied!");
inline const QString gameEnded = QStringLiteral("The game has ended!");
inline const QString newGameStarts = QStringLiteral("A new game will be started!");

// The game controller's log
inline QString analyse(qint32 field)
{
    return QStringLiteral("Analyse: ") + number(field);
}
inline QString anylse(qint32 field)
{
    return QStringLiteral("Anylse: ") + number(field);
}

// The snapshot
inline const QString buildingField = QStringLiteral("Building Field...");

// Choices of the lowest levels
inline const QString &lowLevelChoice(int r, int c)
{
    static const auto texts
        = forEachCell([](int r, int c) { return QStringLiteral("Low Lewel Choice: ") + digit(r) + u'-' + digit(c); });
    return texts(r, c);
}
inline const QString &nonsense(int r, int c)
{
    static const auto texts = forEachCell(
        [](int r, int c) { return QStringLiteral("Check \"Nonsenese\" stragety: ") + digit(r) + u'-' + digit(c); });
    return texts(r, c);
}

// Completion
inline const QString startSpecial = QStringLiteral("~ Starting Specialstragety ~");
inline const QString &specialPlayable(int r, int c)
{
    static const auto texts = forEachCell(
        [](int r, int c) { return QStringLiteral("Specialstragety playable in ") + digit(r) + u' ' + digit(c); });
    return texts(r, c);
}
// A row whose third cell is free is announced without the blank before the row.
inline const QString &specialPlayableInRowEnd(int r)
{
    static const auto texts = forEachLine(
        [](int r) { return QStringLiteral("Specialstragety playable in") + digit(r) + QStringLiteral(" 3"); });
    return ofLine(texts, r);
}

// Defence; columns are announced as rows
inline const QString startDefence = QStringLiteral("~ Starting defence~");
inline const QString &checkingRow(int r)
{
    static const auto texts = forEachLine(
        [](int r) { return QStringLiteral("Checking Strategy ") + digit(r) + QStringLiteral(" for leaks"); });
    return ofLine(texts, r);
}
inline const QString &checkingColumn(int c)
{
    static const auto texts
        = forEachLine([](int c) { return QStringLiteral("Checking Row ") + digit(c) + QStringLiteral(" for leaks"); });
    return ofLine(texts, c);
}
inline const QString &leakIn(int n)
{
    static const auto texts
        = forEachLine([](int n) { return QStringLiteral("Leak in Row") + digit(n) + QStringLiteral(" found"); });
    return ofLine(texts, n);
}
inline const QString checkingDiagonal = QStringLiteral("Checking Strategy 11-22-33 for leaks");
inline const QString leakInDiagonal = QStringLiteral("Leak in Stragety 11-22-33 found!");
inline const QString checkingAntiDiagonal = QStringLiteral("Checking Strategy 13-22-33 for leaks");
inline const QString &defendIn(int n)
{
    static const auto texts
        = forEachLine([](int n) { return QStringLiteral("Possibility to defend in: ") + digit(n); });
    return ofLine(texts, n);
}
inline const QString &defendIn(int r, int c)
{
    static const auto texts = forEachCell([](int r, int c) { return defendIn(r) + u'-' + digit(c); });
    return texts(r, c);
}
inline const QString noDefence = QStringLiteral("~ No need of defence ~");

// Cross
inline const QString startCross = QStringLiteral("~ Starting Cross strageties ~");
inline const QString cross1Start = QStringLiteral("Stragety \"Cross\" 13-22-31 inizialised:");
inline const QString cross1Play = QStringLiteral("Playing Stragety 13-22-31");
inline const QString cross1Cancel = QStringLiteral("Stragety \"Cross\" 13-22-31 canceled!");
inline const QString cross2Start = QStringLiteral("Stragety \"Cross\" 31-13-13 inizialised:");
inline const QString cross2Play = QStringLiteral("Playing Stragety 31-13-13");
inline const QString cross2Cancel = QStringLiteral("Stragety \"Cross\" 31-13-13 canceled");
inline const QString cross3Start = QStringLiteral("Stragety 33-11-11 inizialised:");
inline const QString cross3Play = QStringLiteral("Playing Stragety 11-22-33");
inline const QString cross3Cancel = QStringLiteral("Stragety \"Cross\" 33-11-11 canceled");
inline const QString cross4Start = QStringLiteral("Stragety 11-33-33 inizialised:");
inline const QString cross4Play = QStringLiteral("Playing Stragety 11-33-33");
inline const QString crossFailed = QStringLiteral("~ Cross-Stragety failed! ~");

// Horizontal and Vertical
inline const QString startHorizontal = QStringLiteral("~ Starting stragety \"Horizontal\" ~");
inline const QString &playHorizontal(int r)
{
    static const auto texts
        = forEachLine([](int r) { return QStringLiteral("Playing stragety \"Horizontal\" in ") + digit(r); });
    return ofLine(texts, r);
}
inline const QString horizontalFailed = QStringLiteral("~ Stragety \"Horizontal\" failed ~");
inline const QString startVertical = QStringLiteral("~ Begin stragety \"Vertical\" ~");
inline const QString &playVertical(int c)
{
    static const auto texts
        = forEachLine([](int c) { return QStringLiteral("Playing Stragety \"Vertical\" in ") + digit(c); });
    return ofLine(texts, c);
}
inline const QString verticalFailed = QStringLiteral("~ Strategy \"Vertical\" failed ~");

// What the window says to assistive technology after a move or a new game, in one utterance.
namespace Spoken {
inline QString cell(Cell cell)
{
    return QStringLiteral("row %1 column %2").arg(cell.r).arg(cell.c);
}
inline QString personMark(const QString &mark, Cell at)
{
    return mark + QStringLiteral(", ") + cell(at);
}
inline QString computerMark(const QString &mark, Cell at)
{
    return QStringLiteral("Computer: ") + personMark(mark, at);
}
inline QString line(const Line &line)
{
    if (line == diagonal)
        return QStringLiteral("diagonal from top left");
    if (line == antiDiagonal)
        return QStringLiteral("diagonal from top right");
    if (line[0].r == line[2].r)
        return QStringLiteral("row %1").arg(line[0].r);
    return QStringLiteral("column %1").arg(line[0].c);
}
// "X has won: row 3", from the status "X has won" or "X has won!"; "Nobody has won"
inline QString result(QString status, const Line *winningLine)
{
    if (status.endsWith(u'!'))
        status.chop(1);
    return winningLine ? status + QStringLiteral(": ") + line(*winningLine) : status;
}
inline const QString newGame = QStringLiteral("New game");
inline QString undone(const QString &marks)
{
    return QStringLiteral("Undone: ") + marks;
}
inline QString redone(const QString &marks)
{
    return QStringLiteral("Redone: ") + marks;
}
inline const QString separator = QStringLiteral(". ");
} // namespace Spoken

} // namespace Texts
