// SPDX-License-Identifier: MIT
#pragma once

#include "board/board.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Boards as nine characters in reading order (11, 12, 13, 21, ... 33):
//   '.' a free cell, 'X' or 'O' a person's mark, 'x' or 'o' the computer's mark.
// Free cells keep whatever tag they had, as after a new game. Anything else stops the test run.
inline void setBoard(Game &game, const QString &board)
{
    if (board.size() != 9 || board.contains(QRegularExpression(QStringLiteral("[^.XOxo]"))))
        qFatal("not a board: \"%s\"", qPrintable(board));
    for (qsizetype i = 0; i < 9; ++i) {
        Button &cell = *game.CellButtons.cells[i];
        const QChar c = board[i];
        if (c == u'.') {
            cell.setCaption({});
            continue;
        }
        cell.setCaption(c.toUpper());
        cell.setTag(c.isUpper() ? Owner::Person : Owner::Computer);
    }
}

inline QString boardOf(const Game &game)
{
    QString board;
    for (const Button *cell : game.CellButtons.cells) {
        const QString caption = cell->caption();
        if (caption.isEmpty())
            board += u'.';
        else
            board += cell->tag() == Owner::Computer ? caption.toLower() : caption;
    }
    return board;
}

// The cells whose caption is red, by name ("13 22 31"), in reading order.
inline QString redCellsOf(const Game &game)
{
    QStringList names;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (game.CellButtons(r, c)->fontColour() == Colour::clRed)
                names << QString::number(r * 10 + c);
        }
    }
    return names.join(u' ');
}

// The position the computer is about to answer: the board, its snapshot, the level, an empty log.
inline void preparePosition(Game &game, const QString &board, int level, const QString &next = QStringLiteral("O"))
{
    setBoard(game, board);
    BuildField(game);
    game.memAI.clear();
    game.scMind.setPosition(level);
    game.lblCurrent.setCaption(next);
}

// The log of a defence, at level 2 or 3, that checks every line and finds nothing to block.
inline const QStringList defenceChecksAll{
    "~ Starting defence~",
    "Checking Strategy 1 for leaks",
    "Checking Strategy 2 for leaks",
    "Checking Strategy 3 for leaks",
    "Checking Row 1 for leaks",
    "Checking Row 2 for leaks",
    "Checking Row 3 for leaks",
    "Checking Strategy 11-22-33 for leaks",
    "Checking Strategy 13-22-33 for leaks",
    "~ No need of defence ~",
};
