// SPDX-License-Identifier: MIT
#include "board/texts.h"

#include "match/grid.h"

#include <QCoreApplication>

#include <array>

// The texts are translated once, the first time each is needed: the catalogue of the player's
// language is put in place before the window is built, and stays for the program's life.

namespace {

// The contexts in which the catalogues list the texts, one for each place a person meets them.
class Window
{
    Q_DECLARE_TR_FUNCTIONS(Window)
};
class Message
{
    Q_DECLARE_TR_FUNCTIONS(Message)
};
class Result
{
    Q_DECLARE_TR_FUNCTIONS(Result)
};
class Log
{
    Q_DECLARE_TR_FUNCTIONS(Log)
};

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

const QString &ofLine(const std::array<QString, 3> &texts, int n)
{
    return texts[std::size_t(n - 1)];
}

// The text for "X", "O" and "Nobody", the answers of CheckWinner.
const QString &ofWinner(const std::array<QString, 3> &texts, const QString &winner)
{
    if (winner == Texts::markX())
        return texts[0];
    return winner == Texts::markO() ? texts[1] : texts[2];
}

} // namespace

namespace Texts {

QString markX()
{
    return QStringLiteral("X");
}
QString markO()
{
    return QStringLiteral("O");
}
QString nobody()
{
    return QStringLiteral("Nobody");
}
const QString &hasWon(const QString &winner)
{
    //: The result, in large letters under the board; %1 is the mark "X" or "O".
    static const std::array<QString, 3> texts{Result::tr("%1 has won").arg(markX()),
                                              Result::tr("%1 has won").arg(markO()), Result::tr("Nobody has won")};
    return ofWinner(texts, winner);
}
const QString &hasWonBetweenPeople(const QString &winner)
{
    //: The result between two people, in large letters under the board; %1 is the mark "X" or "O".
    static const std::array<QString, 3> texts{Result::tr("%1 has won!").arg(markX()),
                                              Result::tr("%1 has won!").arg(markO()), Result::tr("Nobody has won!")};
    return ofWinner(texts, winner);
}
QString humanVsCpu()
{
    return QStringLiteral("HumanVSCpu");
}
QString humanVsHuman()
{
    return QStringLiteral("HumanVSHuman");
}

QString windowTitle()
{
    return QStringLiteral("Quoxel");
}
QString playModeGroup()
{
    //: The title of the group of options beside the board (the English text is German for "game").
    static const QString text = Window::tr("Spiel");
    return text;
}
QString humanVsHumanOption()
{
    //: A radio button 121 pixels wide, its circle included.
    static const QString text = Window::tr("Human VS Human");
    return text;
}
QString humanVsCpuOption()
{
    //: A radio button 97 pixels wide, its circle included.
    static const QString text = Window::tr("Human VS CPU");
    return text;
}
QString cpuStartsOption()
{
    //: A check box 89 pixels wide, its box included: the computer makes the first move of every game.
    static const QString text = Window::tr("CPU starts");
    return text;
}
QString levelLabel()
{
    //: Above the computer's level slider, 29 pixels wide.
    static const QString text = Window::tr("Level:");
    return text;
}
QString reset()
{
    //: The button that starts a new game.
    static const QString text = Window::tr("Reset");
    return text;
}
QString next()
{
    //: In large letters before the mark that is played next, 80 pixels wide: a short word.
    static const QString text = Window::tr("Next:");
    return text;
}

QString fieldOccupied()
{
    //: A click on a cell that already holds a mark.
    static const QString text = Message::tr("Fild is already occupied!");
    return text;
}
QString gameEnded()
{
    //: A click on the board after the game has ended.
    static const QString text = Message::tr("The game has ended!");
    return text;
}
QString newGameStarts()
{
    static const QString text = Message::tr("A new game will be started!");
    return text;
}

QString fieldNumberBetweenPeople(qint32 field)
{
    //: The computer's log; %1 is the board read as one number.
    return Log::tr("Analyse: %1").arg(field);
}
QString fieldNumberAgainstComputer(qint32 field)
{
    //: The computer's log; %1 is the board read as one number.
    return Log::tr("Anylse: %1").arg(field);
}

QString buildingField()
{
    static const QString text = Log::tr("Building Field...");
    return text;
}

QString perfectPlay()
{
    //: A line of the computer's log while "Never lose" is on, in place of its strategies' lines.
    static const QString text = Log::tr("Perfect play");
    return text;
}

const QString &lowLevelChoice(int r, int c)
{
    //: %1 and %2 are the row and the column of a cell.
    static const auto texts
        = forEachCell([](int r, int c) { return Log::tr("Low Lewel Choice: %1-%2").arg(r).arg(c); });
    return texts(r, c);
}
const QString &nonsense(int r, int c)
{
    //: %1 and %2 are the row and the column of a cell.
    static const auto texts
        = forEachCell([](int r, int c) { return Log::tr("Check \"Nonsenese\" stragety: %1-%2").arg(r).arg(c); });
    return texts(r, c);
}

QString startSpecial()
{
    static const QString text = Log::tr("~ Starting Specialstragety ~");
    return text;
}
const QString &specialPlayable(int r, int c)
{
    //: %1 and %2 are the row and the column of a cell.
    static const auto texts
        = forEachCell([](int r, int c) { return Log::tr("Specialstragety playable in %1 %2").arg(r).arg(c); });
    return texts(r, c);
}
const QString &specialPlayableInRowEnd(int r)
{
    //: %1 is the row of a cell in the third column.
    static const auto texts = forEachLine([](int r) { return Log::tr("Specialstragety playable in%1 3").arg(r); });
    return ofLine(texts, r);
}

QString startDefence()
{
    static const QString text = Log::tr("~ Starting defence~");
    return text;
}
const QString &checkingRow(int r)
{
    //: %1 is a row of the board, which the log calls a strategy.
    static const auto texts = forEachLine([](int r) { return Log::tr("Checking Strategy %1 for leaks").arg(r); });
    return ofLine(texts, r);
}
const QString &checkingColumn(int c)
{
    //: %1 is a column of the board, which the log calls a row.
    static const auto texts = forEachLine([](int c) { return Log::tr("Checking Row %1 for leaks").arg(c); });
    return ofLine(texts, c);
}
const QString &leakIn(int n)
{
    //: %1 is the row or the column that was checked.
    static const auto texts = forEachLine([](int n) { return Log::tr("Leak in Row%1 found").arg(n); });
    return ofLine(texts, n);
}
QString checkingDiagonal()
{
    static const QString text = Log::tr("Checking Strategy 11-22-33 for leaks");
    return text;
}
QString leakInDiagonal()
{
    static const QString text = Log::tr("Leak in Stragety 11-22-33 found!");
    return text;
}
QString checkingAntiDiagonal()
{
    static const QString text = Log::tr("Checking Strategy 13-22-33 for leaks");
    return text;
}
const QString &defendIn(int n)
{
    //: %1 is the free cell's place in its row or column.
    static const auto texts = forEachLine([](int n) { return Log::tr("Possibility to defend in: %1").arg(n); });
    return ofLine(texts, n);
}
const QString &defendIn(int r, int c)
{
    //: %1 and %2 are the row and the column of a cell.
    static const auto texts
        = forEachCell([](int r, int c) { return Log::tr("Possibility to defend in: %1-%2").arg(r).arg(c); });
    return texts(r, c);
}
QString noDefence()
{
    static const QString text = Log::tr("~ No need of defence ~");
    return text;
}

QString startCross()
{
    static const QString text = Log::tr("~ Starting Cross strageties ~");
    return text;
}
QString cross1Start()
{
    static const QString text = Log::tr("Stragety \"Cross\" 13-22-31 inizialised:");
    return text;
}
QString cross1Play()
{
    static const QString text = Log::tr("Playing Stragety 13-22-31");
    return text;
}
QString cross1Cancel()
{
    static const QString text = Log::tr("Stragety \"Cross\" 13-22-31 canceled!");
    return text;
}
QString cross2Start()
{
    static const QString text = Log::tr("Stragety \"Cross\" 31-13-13 inizialised:");
    return text;
}
QString cross2Play()
{
    static const QString text = Log::tr("Playing Stragety 31-13-13");
    return text;
}
QString cross2Cancel()
{
    static const QString text = Log::tr("Stragety \"Cross\" 31-13-13 canceled");
    return text;
}
QString cross3Start()
{
    static const QString text = Log::tr("Stragety 33-11-11 inizialised:");
    return text;
}
QString cross3Play()
{
    static const QString text = Log::tr("Playing Stragety 11-22-33");
    return text;
}
QString cross3Cancel()
{
    static const QString text = Log::tr("Stragety \"Cross\" 33-11-11 canceled");
    return text;
}
QString cross4Start()
{
    static const QString text = Log::tr("Stragety 11-33-33 inizialised:");
    return text;
}
QString cross4Play()
{
    static const QString text = Log::tr("Playing Stragety 11-33-33");
    return text;
}
QString crossFailed()
{
    static const QString text = Log::tr("~ Cross-Stragety failed! ~");
    return text;
}

QString startHorizontal()
{
    static const QString text = Log::tr("~ Starting stragety \"Horizontal\" ~");
    return text;
}
const QString &playHorizontal(int r)
{
    //: %1 is a row of the board.
    static const auto texts
        = forEachLine([](int r) { return Log::tr("Playing stragety \"Horizontal\" in %1").arg(r); });
    return ofLine(texts, r);
}
QString horizontalFailed()
{
    static const QString text = Log::tr("~ Stragety \"Horizontal\" failed ~");
    return text;
}
QString startVertical()
{
    static const QString text = Log::tr("~ Begin stragety \"Vertical\" ~");
    return text;
}
const QString &playVertical(int c)
{
    //: %1 is a column of the board.
    static const auto texts = forEachLine([](int c) { return Log::tr("Playing Stragety \"Vertical\" in %1").arg(c); });
    return ofLine(texts, c);
}
QString verticalFailed()
{
    static const QString text = Log::tr("~ Strategy \"Vertical\" failed ~");
    return text;
}

} // namespace Texts
