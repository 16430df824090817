// SPDX-License-Identifier: MIT
#pragma once

#include "session/account.h"

#include <QObject>

#include <array>
#include <optional>

// Games of one row of the score, counted as they end.
struct Tally
{
    int wins = 0;
    int draws = 0;
    int losses = 0;

    friend bool operator==(const Tally &, const Tally &) = default;
};

// A game's end, as the score counts it: against the computer at a level, for the person; between
// two people, a win is X's and a loss O's.
struct GameEnd
{
    enum Result : quint8 { Win, Draw, Loss };

    int row; // 0..3 the level against the computer, `Score::betweenPeople` two people,
             // `Score::neverLose` against the computer playing perfectly
    Result result;
};

// The count of one kind of end in `tally`.
int &countOf(Tally &tally, GameEnd::Result result);

// How the score counts an ending: at the level its deciding mark was placed at, in a row of its
// own where "Never lose" was on, or between two people, where it was placed.
GameEnd gameEndOf(const Ending &ending);

// The score: wins, draws and losses against the computer at each level, and the games between two
// people; this run's games, or with "Remember my settings" the kept score and this run's games.
class Score : public QObject
{
    Q_OBJECT

public:
    static constexpr int betweenPeople = 4;
    static constexpr int neverLose = 5;
    static constexpr int rows = 6;

    Tally row(int row) const { return tallies.at(std::size_t(row)); }
    void setRow(int row, const Tally &tally);

    void count(const GameEnd &end);    // a game has ended
    void takeBack(const GameEnd &end); // its end was undone; never below none
    void reset();

signals:
    void changed();

private:
    std::array<Tally, rows> tallies{};
};
