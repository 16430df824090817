#include "Unit1.h"
#include "config.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOXEL_APP_ID));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
