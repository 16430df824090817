// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Every text the game shows in a control, writes into the log or a message box, letter for letter.
// The spelling is the game's own ("Stragety", "Lewel", "Anylse", "Fild"): keep it. They are the
// source texts of the catalogues in translations/, and each comes in the player's language. Each
// text is a function of its own, defined in texts.cpp, so that changing one rebuilds one file.
// R, C and N are rows, columns and line positions, 1..3; the texts are translated and built once
// each and shared, so that logging a line copies a string instead of building one.
// The marks, "Nobody" (CheckWinner's answer for a full board) and the play modes are values the
// game keeps and compares, never shown as they are: they are not translated.
namespace Texts {

// Marks, results and play modes
QString markX();
QString markO();
QString nobody();
// The result lblStatus shows for an answer of CheckWinner: "X has won", "Nobody has won"; between
// two people "X has won!", "Nobody has won!".
const QString &hasWon(const QString &winner);
const QString &hasWonBetweenPeople(const QString &winner);
QString humanVsCpu();
QString humanVsHuman();

// The window's captions
QString windowTitle();
QString playModeGroup();
QString humanVsHumanOption();
QString humanVsCpuOption();
QString cpuStartsOption();
QString levelLabel();
QString reset();
QString next();

// Message boxes
QString fieldOccupied();
QString gameEnded();
QString newGameStarts();

// The game controller's log: Field read as one number, after a move between two people and after
// a move against the computer.
QString fieldNumberBetweenPeople(qint32 field);
QString fieldNumberAgainstComputer(qint32 field);

// The snapshot
QString buildingField();
// In place of the strategies' lines while "Never lose" is on.
QString perfectPlay();

// Choices of the lowest levels
const QString &lowLevelChoice(int r, int c);
const QString &nonsense(int r, int c);

// Completion
QString startSpecial();
const QString &specialPlayable(int r, int c);
// A row whose third cell is free is announced without the blank before the row.
const QString &specialPlayableInRowEnd(int r);

// Defence; columns are announced as rows
QString startDefence();
const QString &checkingRow(int r);
const QString &checkingColumn(int c);
const QString &leakIn(int n);
QString checkingDiagonal();
QString leakInDiagonal();
QString checkingAntiDiagonal();
const QString &defendIn(int n);
const QString &defendIn(int r, int c);
QString noDefence();

// Cross
QString startCross();
QString cross1Start();
QString cross1Play();
QString cross1Cancel();
QString cross2Start();
QString cross2Play();
QString cross2Cancel();
QString cross3Start();
QString cross3Play();
QString cross3Cancel();
QString cross4Start();
QString cross4Play();
QString crossFailed();

// Horizontal and Vertical
QString startHorizontal();
const QString &playHorizontal(int r);
QString horizontalFailed();
QString startVertical();
const QString &playVertical(int c);
QString verticalFailed();

} // namespace Texts
