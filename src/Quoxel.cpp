// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "config.h"
#include "window/translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The options Qt itself takes from the command line, so that they pass and --help lists them.
QList<QCommandLineOption> toolkitOptions()
{
    const auto valued = [](const char *name, const char *description, const char *value) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description),
                                  QString::fromLatin1(value));
    };
    const auto plain = [](const char *name, const char *description) {
        return QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description));
    };
    return {
        valued("platform", "Window system plugin: xcb, wayland, offscreen, ...", "name"),
        valued("platformpluginpath", "Where to look for window system plugins.", "path"),
        valued("platformtheme", "Platform theme plugin.", "name"),
        valued("plugin", "An extra plugin to load.", "plugin"),
        valued("display", "The X display to open.", "display"),
        valued("qwindowgeometry", "Position and size of the window.", "geometry"),
        valued("qwindowtitle", "Title of the window.", "title"),
        valued("qwindowicon", "Icon of the window.", "icon"),
        valued("style", "Widget style: Fusion, Windows, ...", "style"),
        valued("stylesheet", "A Qt style sheet for the window.", "file"),
        valued("session", "Session id to restore.", "session"),
        plain("reverse", "Lay the window out right to left."),
        plain("widgetcount", "Print how many widgets were left at exit."),
        plain("nograb", "Never grab the mouse or the keyboard."),
        plain("dograb", "Grab the mouse and the keyboard even under a debugger."),
    };
}

// --help, --version and unknown options answer here, before any display is needed: the status to
// exit with, or none when the game is to start.
std::optional<int> answerCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Noughts and crosses against a friend or the computer."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions(toolkitOptions());

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.positionalArguments().isEmpty()
            ? parser.errorText()
            : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        std::fprintf(stderr, "quoxel: %s Try 'quoxel --help'.\n", qPrintable(error));
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // Without an application object the parser does not know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("quoxel"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("quoxel %s\n", QUOXEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

// Where no window system can be reached, Qt ends the program with abort() and advice to reinstall
// it. A person on a terminal without a display gets one line saying so, and status 1. What Qt says
// while it starts is held back until it has started, and then passed on as it was.
QtMessageHandler toolkitHandler = nullptr;

struct HeldMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, context.category, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        std::fputs("quoxel: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n", stderr);
    else
        std::fprintf(stderr, "quoxel: cannot open a window on the display%s%s%s%s\n", display.isEmpty() ? "" : " ",
                     display.constData(), wayland.isEmpty() ? "" : " ", wayland.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("quoxel"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUOXEL_VERSION));
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    Translations translations;
    toolkitHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    translations.install();
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        toolkitHandler(held.type, context, held.text);
    }
    heldMessages.clear();
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOXEL_APP_ID));
    TForm1 Form1;
    Form1.show();
    return application.exec();
}
