// SPDX-License-Identifier: MIT
#pragma once

#include "match/grid.h"

class CellButton;
class LogBox;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

// The widgets of the game's window, where the layout puts them, in pixels of a 566 x 473 client
// area, with their fonts, colours and tab order. Nothing here knows the game.
struct Form1Layout
{
    void setupUi(QWidget *form);

    Grid<CellButton *> cellWidgets; // cellWidgets(R, C) is btnRC

    QLabel *lblCurrent = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *bllAmZug = nullptr;
    LogBox *memAI = nullptr;
    QLabel *imgTitle = nullptr;
    QGroupBox *gbPlaymode = nullptr;
    QRadioButton *rdHVsH = nullptr;
    QRadioButton *rdHVSC = nullptr;
    QCheckBox *chckHumanStarts = nullptr;
    QWidget *Panel1 = nullptr;
    CellButton *btn11 = nullptr;
    CellButton *btn12 = nullptr;
    CellButton *btn13 = nullptr;
    CellButton *btn21 = nullptr;
    CellButton *btn22 = nullptr;
    CellButton *btn23 = nullptr;
    CellButton *btn31 = nullptr;
    CellButton *btn32 = nullptr;
    CellButton *btn33 = nullptr;
    QPushButton *btnReset = nullptr;
    QScrollBar *scMind = nullptr;
    QLabel *lblKILevel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
};
