// SPDX-License-Identifier: MIT
#include "board/texts.h"

#include "board/grid.h"

namespace {

// Rows, columns and positions are single digits.
QChar digit(int n)
{
    return QChar(u'0' + n);
}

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
QString hasWon()
{
    return QStringLiteral(" has won");
}
QString hasWonBetweenPeople()
{
    return QStringLiteral(" has won!");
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
    return QStringLiteral("Spiel");
}
QString humanVsHumanOption()
{
    return QStringLiteral("Human VS Human");
}
QString humanVsCpuOption()
{
    return QStringLiteral("Human VS CPU");
}
QString cpuStartsOption()
{
    return QStringLiteral("CPU starts");
}
QString levelLabel()
{
    return QStringLiteral("Level:");
}
QString easy()
{
    return QStringLiteral("Easy");
}
QString hard()
{
    return QStringLiteral("Hard");
}
QString reset()
{
    return QStringLiteral("Reset");
}
QString next()
{
    return QStringLiteral("Next:");
}

QString fieldOccupied()
{
    return QStringLiteral("Fild is already occupied!");
}
QString gameEnded()
{
    return QStringLiteral("The game has ended!");
}
QString newGameStarts()
{
    return QStringLiteral("A new game will be started!");
}

QString fieldNumberBetweenPeople(qint32 field)
{
    return QStringLiteral("Analyse: ") + QString::number(field);
}
QString fieldNumberAgainstComputer(qint32 field)
{
    return QStringLiteral("Anylse: ") + QString::number(field);
}

QString buildingField()
{
    return QStringLiteral("Building Field...");
}

const QString &lowLevelChoice(int r, int c)
{
    static const auto texts
        = forEachCell([](int r, int c) { return QStringLiteral("Low Lewel Choice: ") + digit(r) + u'-' + digit(c); });
    return texts(r, c);
}
const QString &nonsense(int r, int c)
{
    static const auto texts = forEachCell(
        [](int r, int c) { return QStringLiteral("Check \"Nonsenese\" stragety: ") + digit(r) + u'-' + digit(c); });
    return texts(r, c);
}

QString startSpecial()
{
    return QStringLiteral("~ Starting Specialstragety ~");
}
const QString &specialPlayable(int r, int c)
{
    static const auto texts = forEachCell(
        [](int r, int c) { return QStringLiteral("Specialstragety playable in ") + digit(r) + u' ' + digit(c); });
    return texts(r, c);
}
const QString &specialPlayableInRowEnd(int r)
{
    static const auto texts = forEachLine(
        [](int r) { return QStringLiteral("Specialstragety playable in") + digit(r) + QStringLiteral(" 3"); });
    return ofLine(texts, r);
}

QString startDefence()
{
    return QStringLiteral("~ Starting defence~");
}
const QString &checkingRow(int r)
{
    static const auto texts = forEachLine(
        [](int r) { return QStringLiteral("Checking Strategy ") + digit(r) + QStringLiteral(" for leaks"); });
    return ofLine(texts, r);
}
const QString &checkingColumn(int c)
{
    static const auto texts
        = forEachLine([](int c) { return QStringLiteral("Checking Row ") + digit(c) + QStringLiteral(" for leaks"); });
    return ofLine(texts, c);
}
const QString &leakIn(int n)
{
    static const auto texts
        = forEachLine([](int n) { return QStringLiteral("Leak in Row") + digit(n) + QStringLiteral(" found"); });
    return ofLine(texts, n);
}
QString checkingDiagonal()
{
    return QStringLiteral("Checking Strategy 11-22-33 for leaks");
}
QString leakInDiagonal()
{
    return QStringLiteral("Leak in Stragety 11-22-33 found!");
}
QString checkingAntiDiagonal()
{
    return QStringLiteral("Checking Strategy 13-22-33 for leaks");
}
const QString &defendIn(int n)
{
    static const auto texts
        = forEachLine([](int n) { return QStringLiteral("Possibility to defend in: ") + digit(n); });
    return ofLine(texts, n);
}
const QString &defendIn(int r, int c)
{
    static const auto texts = forEachCell([](int r, int c) { return defendIn(r) + u'-' + digit(c); });
    return texts(r, c);
}
QString noDefence()
{
    return QStringLiteral("~ No need of defence ~");
}

QString startCross()
{
    return QStringLiteral("~ Starting Cross strageties ~");
}
QString cross1Start()
{
    return QStringLiteral("Stragety \"Cross\" 13-22-31 inizialised:");
}
QString cross1Play()
{
    return QStringLiteral("Playing Stragety 13-22-31");
}
QString cross1Cancel()
{
    return QStringLiteral("Stragety \"Cross\" 13-22-31 canceled!");
}
QString cross2Start()
{
    return QStringLiteral("Stragety \"Cross\" 31-13-13 inizialised:");
}
QString cross2Play()
{
    return QStringLiteral("Playing Stragety 31-13-13");
}
QString cross2Cancel()
{
    return QStringLiteral("Stragety \"Cross\" 31-13-13 canceled");
}
QString cross3Start()
{
    return QStringLiteral("Stragety 33-11-11 inizialised:");
}
QString cross3Play()
{
    return QStringLiteral("Playing Stragety 11-22-33");
}
QString cross3Cancel()
{
    return QStringLiteral("Stragety \"Cross\" 33-11-11 canceled");
}
QString cross4Start()
{
    return QStringLiteral("Stragety 11-33-33 inizialised:");
}
QString cross4Play()
{
    return QStringLiteral("Playing Stragety 11-33-33");
}
QString crossFailed()
{
    return QStringLiteral("~ Cross-Stragety failed! ~");
}

QString startHorizontal()
{
    return QStringLiteral("~ Starting stragety \"Horizontal\" ~");
}
const QString &playHorizontal(int r)
{
    static const auto texts
        = forEachLine([](int r) { return QStringLiteral("Playing stragety \"Horizontal\" in ") + digit(r); });
    return ofLine(texts, r);
}
QString horizontalFailed()
{
    return QStringLiteral("~ Stragety \"Horizontal\" failed ~");
}
QString startVertical()
{
    return QStringLiteral("~ Begin stragety \"Vertical\" ~");
}
const QString &playVertical(int c)
{
    static const auto texts
        = forEachLine([](int c) { return QStringLiteral("Playing Stragety \"Vertical\" in ") + digit(c); });
    return ofLine(texts, c);
}
QString verticalFailed()
{
    return QStringLiteral("~ Strategy \"Vertical\" failed ~");
}

} // namespace Texts
