// SPDX-License-Identifier: MIT
// The game's start-up, as its main() does it, up to the first painted frame.
#include "Unit1.h"
#include "firstframe.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    Translations translations;
    QApplication application(argc, argv);
    translations.install();
    TForm1 Form1;
    FirstFrame firstFrame(Form1);
    Form1.show();
    return application.exec();
}
