// SPDX-License-Identifier: MIT
#include "window/tips.h"

#include "session/levels.h"

#include "window/layout.h"
#include "window/logbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// The context of the catalogues for the tooltips.
class Tips
{
    Q_DECLARE_TR_FUNCTIONS(Tips)
};

} // namespace

// Run this once, after setupUi: the form's pointers are null until then, and a second call would
// connect the slider again.
void setTips(const Form1Layout &form)
{
    form.imgTitle->setToolTip(Tips::tr("Right-click or press the Menu key for the menu"));
    form.rdHVsH->setToolTip(Tips::tr("Two people take turns at this window"));
    form.rdHVSC->setToolTip(Tips::tr("You play against the computer"));
    // Despite the member's name, a tick here means that the computer starts.
    form.chckHumanStarts->setToolTip(
        Tips::tr("The computer makes the first move of every new game; a change starts a new game"));
    form.btnReset->setToolTip(Tips::tr("Start a new game; Undo brings this one back"));
    form.memAI->setToolTip(Tips::tr("The computer's reasoning in this game, line by line"));
    form.lblCurrent->setToolTip(Tips::tr("The mark the next move writes"));

    QScrollBar *level = form.scMind;
    // valueChanged comes only with a change, so the level already set gets its text here.
    level->setToolTip(Levels::described(level->value()));
    QObject::connect(level, &QScrollBar::valueChanged, level, [level](int value) {
        // A disabled slider's value can still be set by code; its tooltip must go on giving the
        // reason.
        if (level->isEnabled())
            level->setToolTip(Levels::described(value));
    });
}

void setLevelApplies(QScrollBar *level, bool applies)
{
    level->setEnabled(applies);
    // Read afresh, since changes made while disabled left the tooltip alone: after 1 became 3,
    // enabling describes 3.
    level->setToolTip(applies ? Levels::described(level->value())
                              : Tips::tr("The level does not apply while \"Never lose\" is on: the computer plays "
                                         "perfectly"));
}
