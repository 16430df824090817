// SPDX-License-Identifier: MIT
#include "window/account.h"

// Replaces or extends the marks in play, then signals the change.
void Account::setPlies(const QList<Ply> &plies)
{
    marks = plies;
    emit changed();
}

void Account::append(const Ply &ply)
{
    marks.append(ply);
    emit changed();
}
