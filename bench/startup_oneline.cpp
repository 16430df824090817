// SPDX-License-Identifier: MIT
// A second, informative floor: a plain window of the game's size that shows one line of text. It
// says what the designed window itself costs, not what the code around it costs.
#include "firstframe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(566, 473);
    QLabel line(QStringLiteral("Quoxel"), &window);
    line.move(16, 16);
    FirstFrame firstFrame(window);
    window.show();
    return application.exec();
}
