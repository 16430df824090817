#pragma once

#include <QString>

// Every text the game writes into a control, the log or a message box, letter for letter.
// The spelling is the game's own ("Stragety", "Lewel", "Anylse", "Fild"): keep it.
// R, C and N are rows, columns and line positions, 1..3.
namespace Texts {

inline QString number(int n)
{
    return QString::number(n);
}

// Marks, results and play modes
inline const QString markX = QStringLiteral("X");
inline const QString markO = QStringLiteral("O");
inline const QString nobody = QStringLiteral("Nobody");
inline const QString hasWon = QStringLiteral(" has won");
inline const QString hasWonTogether = QStringLiteral(" has won!");
inline const QString humanVsCpu = QStringLiteral("HumanVSCpu");
inline const QString humanVsHuman = QStringLiteral("HumanVSHuman");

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
inline QString lowLevelChoice(int r, int c)
{
    return QStringLiteral("Low Lewel Choice: ") + number(r) + u'-' + number(c);
}
inline QString nonsense(int r, int c)
{
    return QStringLiteral("Check \"Nonsenese\" stragety: ") + number(r) + u'-' + number(c);
}

// Completion
inline const QString startSpecial = QStringLiteral("~ Starting Specialstragety ~");
inline QString specialPlayable(int r, int c)
{
    return QStringLiteral("Specialstragety playable in ") + number(r) + u' ' + number(c);
}
// A row whose third cell is free is announced without the blank before the row.
inline QString specialPlayableInRowEnd(int r)
{
    return QStringLiteral("Specialstragety playable in") + number(r) + QStringLiteral(" 3");
}

// Defence; columns are announced as rows
inline const QString startDefence = QStringLiteral("~ Starting defence~");
inline QString checkingRow(int r)
{
    return QStringLiteral("Checking Strategy ") + number(r) + QStringLiteral(" for leaks");
}
inline QString checkingColumn(int c)
{
    return QStringLiteral("Checking Row ") + number(c) + QStringLiteral(" for leaks");
}
inline QString leakIn(int n)
{
    return QStringLiteral("Leak in Row") + number(n) + QStringLiteral(" found");
}
inline const QString checkingDiagonal = QStringLiteral("Checking Strategy 11-22-33 for leaks");
inline const QString leakInDiagonal = QStringLiteral("Leak in Stragety 11-22-33 found!");
inline const QString checkingAntiDiagonal = QStringLiteral("Checking Strategy 13-22-33 for leaks");
inline QString defendIn(int n)
{
    return QStringLiteral("Possibility to defend in: ") + number(n);
}
inline QString defendIn(int r, int c)
{
    return defendIn(r) + u'-' + number(c);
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
inline QString playHorizontal(int r)
{
    return QStringLiteral("Playing stragety \"Horizontal\" in ") + number(r);
}
inline const QString horizontalFailed = QStringLiteral("~ Stragety \"Horizontal\" failed ~");
inline const QString startVertical = QStringLiteral("~ Begin stragety \"Vertical\" ~");
inline QString playVertical(int c)
{
    return QStringLiteral("Playing Stragety \"Vertical\" in ") + number(c);
}
inline const QString verticalFailed = QStringLiteral("~ Strategy \"Vertical\" failed ~");

} // namespace Texts
