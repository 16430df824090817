// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "board/texts.h"
#include "commandline.h"
#include "config.h"
#include "translations.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// What Qt says while it starts is held back until a window system has started, and then passed on
// as it was. Where none can be started, Qt ends the program with abort() and advice to reinstall
// it: a person gets the answer to a command line that asks for one (--help, an unknown option),
// else one line naming the platforms and displays tried, then the toolkit's own words unchanged,
// and status 1. A message that QT_FATAL_WARNINGS makes fatal is passed on at once, after what was
// held, for Qt to end the program with.
struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

struct Startup
{
    QStringList arguments;
    Translations *words = nullptr;
    QtMessageHandler toolkitHandler = nullptr;
    QList<HeldMessage> held;
};
Startup startup;

void passOnHeldMessages()
{
    for (const HeldMessage &message : std::as_const(startup.held)) {
        // A message without a category is passed on without one, as Qt would print it.
        const char *category = message.category.isNull() ? nullptr : message.category.constData();
        const QMessageLogContext context(nullptr, 0, nullptr, category);
        startup.toolkitHandler(message.type, context, message.text);
    }
    startup.held.clear();
}

bool endsTheProgram(QtMsgType type)
{
    const bool fatalWarnings = !qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS");
    return type == QtFatalMsg || (type == QtWarningMsg && fatalWarnings)
        || (type == QtCriticalMsg && (fatalWarnings || !qEnvironmentVariableIsEmpty("QT_FATAL_CRITICALS")));
}

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!endsTheProgram(type)) {
        startup.held.append({type, context.category, message});
        return;
    }
    // The application object is not whole, but it can list its options, in the player's language
    // with the toolkit's own words too. The answer to the command line needs no window: what the
    // toolkit said of the one it could not open is left out.
    startup.words->install();
    if (const std::optional<int> status
        = answerCommandLine(startup.arguments, triesX11(startup.arguments), *startup.words)) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(*status);
    }
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", inLocaleEncoding(noWindowLine(startup.arguments, *startup.words)).constData());
    passOnHeldMessages();
    startup.toolkitHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        std::_Exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quoxel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUOXEL_VERSION));
    Translations translations;
    startup.arguments = argumentsOf(argc, argv);
    startup.words = &translations;
    setAsideUnworkableScaleSettings(translations);

    startup.toolkitHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(startup.toolkitHandler);
    translations.install();
    passOnHeldMessages();
    if (const std::optional<int> status
        = answerCommandLine(startup.arguments, QGuiApplication::platformName() == u"xcb", translations))
        return *status;
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOXEL_APP_ID));
    // The title a window manager shows for a window without one of its own, as the message boxes
    // are: the game's name rather than the program's file name. The window's own title is the
    // same name, which Qt then leaves as it is (other titles get it appended).
    QGuiApplication::setApplicationDisplayName(Texts::windowTitle());
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
