// SPDX-License-Identifier: MIT
// The toolkit's floor for the game's start-up: the same widget tree as the game's window (every
// control, its place, its font and colours, the title picture, the log box), built by plain Qt
// code in one function, with no game logic, no bindings, no keys and no accessibility names.
// Nothing less shows the same first frame.
#include "firstframe.h"

#include "samewidgets.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    buildWindow(window);
    FirstFrame firstFrame(window);
    window.show();
    return application.exec();
}
