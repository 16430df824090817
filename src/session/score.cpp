// SPDX-License-Identifier: MIT
#include "session/score.h"

#include <algorithm>

// Turns an ending into a row and a result, and keeps the tallies these select. count and takeBack
// both reach their number through countOf, whose reference points into the stored tally. Each
// change to a tally emits changed afterwards.
GameEnd gameEndOf(const Ending &ending)
{
    // Between two people the level and neverLose are ignored.
    const int row = !ending.againstComputer ? Score::betweenPeople
        : ending.neverLose                  ? Score::neverLose
                                            : std::clamp(ending.level, 0, 3);
    switch (ending.winner) {
    case Ending::Winner::You:
    case Ending::Winner::X:
        return {row, GameEnd::Win};
    case Ending::Winner::Computer:
    case Ending::Winner::O:
        return {row, GameEnd::Loss};
    case Ending::Winner::Nobody:
        break;
    }
    return {row, GameEnd::Draw};
}

void Score::setRow(int row, const Tally &tally)
{
    // A negative row becomes a huge index, for which at() throws.
    tallies.at(std::size_t(row)) = tally;
    emit changed();
}

int &countOf(Tally &tally, GameEnd::Result result)
{
    switch (result) {
    case GameEnd::Win:
        return tally.wins;
    case GameEnd::Draw:
        return tally.draws;
    case GameEnd::Loss:
        break;
    }
    return tally.losses;
}

void Score::count(const GameEnd &end)
{
    ++countOf(tallies.at(std::size_t(end.row)), end.result);
    emit changed();
}

void Score::takeBack(const GameEnd &end)
{
    int &games = countOf(tallies.at(std::size_t(end.row)), end.result);
    // Returns without changed(), as the tally stays the same.
    if (games == 0)
        return; // counted before the scores were reset
    --games;
    emit changed();
}

void Score::reset()
{
    tallies = {};
    emit changed();
}
