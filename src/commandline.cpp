// SPDX-License-Identifier: MIT
#include "commandline.h"

#include "config.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QtCore/private/qcoreapplication_p.h>

#include <QStringEncoder>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <langinfo.h>

QByteArray inLocaleEncoding(const QString &text)
{
    static const QByteArray codeset = [] {
        std::setlocale(LC_CTYPE, ""); // as the toolkit sets it, whether or not it has yet
        return QByteArray(nl_langinfo(CODESET));
    }();
    if (codeset.isEmpty() || codeset == "UTF-8")
        return text.toUtf8();
    QStringEncoder encoder(codeset.constData());
    if (!encoder.isValid())
        return text.toUtf8();
    QString plain = text;
    for (const auto &[fancy, simple] :
         {std::pair{u'\u201E', u'"'}, std::pair{u'\u201C', u'"'}, std::pair{u'\u201D', u'"'},
          std::pair{u'\u00AB', u'"'}, std::pair{u'\u00BB', u'"'}, std::pair{u'\u2018', u'\''},
          std::pair{u'\u2019', u'\''}, std::pair{u'\u201A', u'\''}, std::pair{u'\u2013', u'-'},
          std::pair{u'\u2014', u'-'}, std::pair{u'\u00A0', u' '}, std::pair{u'\u202F', u' '}}) {
        const QByteArray encoded = encoder.encode(QString(QChar(fancy)));
        if (encoder.hasError() || encoded == "?")
            plain.replace(QChar(fancy), QChar(simple));
        encoder.resetState();
    }
    return encoder.encode(plain);
}

namespace {

QString said(const Translations &words, const char *source)
{
    return words.translate("CommandLine", source);
}

// The value of the last `-name value` (or `--name value`) in `arguments`, if there is one.
std::optional<QString> lastValueOf(const QStringList &arguments, QStringView name)
{
    std::optional<QString> value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        if (word.startsWith(u'-') && QStringView(word).mid(word.startsWith(u"--") ? 2 : 1) == name)
            value = arguments.at(++i);
    }
    return value;
}

bool isX11(const QString &platform)
{
    return platform.section(u':', 0, 0) == u"xcb";
}

// The options the toolkit takes, as it lists them itself: Qt's own list, with its X11 options
// where X11 is tried (Qt lists those only when XDG_SESSION_TYPE says x11, although its X11 plugin
// takes them wherever it runs), and the widget module's, which Qt 6.4 takes but does not list.
QList<QCommandLineOption> toolkitOptions(bool x11, const Translations &words)
{
    QList<QCommandLineOption> options;
    // Whether it was set, beside its text, rather than an optional text: GCC 14 takes an optional
    // QByteArray here for one that may be used uninitialized.
    const bool sessionSet = qEnvironmentVariableIsSet("XDG_SESSION_TYPE");
    const QByteArray session = qgetenv("XDG_SESSION_TYPE");
    if (x11)
        qputenv("XDG_SESSION_TYPE", "x11");
    static_cast<QCoreApplicationPrivate *>(QObjectPrivate::get(QCoreApplication::instance()))->addQtOptions(&options);
    if (sessionSet)
        qputenv("XDG_SESSION_TYPE", session);
    else
        qunsetenv("XDG_SESSION_TYPE");

    const QCommandLineOption widgetOptions[] = {
        {QStringLiteral("style"), said(words, QT_TRANSLATE_NOOP("CommandLine", "Widget style: Fusion, Windows, ...")),
         QStringLiteral("style")},
        {QStringLiteral("stylesheet"),
         said(words, QT_TRANSLATE_NOOP("CommandLine", "A Qt style sheet for the window.")), QStringLiteral("file")},
        {QStringLiteral("widgetcount"),
         said(words, QT_TRANSLATE_NOOP("CommandLine", "Print how many widgets were left at exit."))},
    };
    for (const QCommandLineOption &option : widgetOptions) {
        const QString name = option.names().constFirst();
        if (std::none_of(options.cbegin(), options.cend(),
                         [&name](const QCommandLineOption &listed) { return listed.names().contains(name); }))
            options << option;
    }
    return options;
}

} // namespace

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<int> answerCommandLine(const QStringList &arguments, bool x11, const Translations &words)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        said(words, QT_TRANSLATE_NOOP("CommandLine", "Noughts and crosses against a friend or the computer.")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions(toolkitOptions(x11, words));

    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString error = !parsed ? parser.errorText()
                                      : said(words, QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'."))
                                            .arg(parser.positionalArguments().constFirst());
        const QString line
            = said(words, QT_TRANSLATE_NOOP("CommandLine", "quoxel: %1 Try 'quoxel --help'.")).arg(error);
        std::fprintf(stderr, "%s\n", inLocaleEncoding(line).constData());
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(inLocaleEncoding(parser.helpText()).constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("quoxel %s\n", QUOXEL_VERSION);
        return 0;
    }
    return std::nullopt;
}

// Qt 6.4's order: the last -platform, else QT_QPA_PLATFORM (a list such as "wayland;xcb"), else
// Wayland where the session says so (not under GNOME) and X11.
QStringList platformsTried(const QStringList &arguments)
{
    if (const std::optional<QString> platform = lastValueOf(arguments, u"platform"))
        return platform->split(u';');
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM").split(u';');
    const bool gnome = qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(u"gnome", Qt::CaseInsensitive)
        || qEnvironmentVariable("XDG_SESSION_DESKTOP").contains(u"gnome", Qt::CaseInsensitive);
    if ((qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland") && !gnome)
        return {QStringLiteral("wayland"), QStringLiteral("xcb")};
    return {QStringLiteral("xcb")};
}

bool triesX11(const QStringList &arguments)
{
    const QStringList platforms = platformsTried(arguments);
    return std::any_of(platforms.cbegin(), platforms.cend(), isX11);
}

QString noWindowLine(const QStringList &arguments, const Translations &words)
{
    const QString x11Display = lastValueOf(arguments, u"display").value_or(qEnvironmentVariable("DISPLAY"));
    const QString waylandDisplay = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        ? QStringLiteral("wayland-0")
        : qEnvironmentVariable("WAYLAND_DISPLAY");
    QString tried;
    for (const QString &platform : platformsTried(arguments)) {
        const QString name = platform.isEmpty() ? QStringLiteral("''") : platform;
        const QString base = platform.section(u':', 0, 0);
        QString one;
        // The platforms tried, each as one of the three texts below, %1 its name ("xcb", "wayland"),
        // joined by "%1, nor with %2" and put into "quoxel: cannot open a window with %1".
        if (base == u"xcb" && x11Display.isEmpty())
            //: A platform tried, put after "with" in "quoxel: cannot open a window with %1".
            one = said(words, QT_TRANSLATE_NOOP("CommandLine", "the platform %1 with no display (DISPLAY is not set)"))
                      .arg(name);
        else if (base == u"xcb" || base == u"wayland")
            //: A platform tried, %2 the display's name (":0", "wayland-0").
            one = said(words, QT_TRANSLATE_NOOP("CommandLine", "the platform %1 on the display %2"))
                      .arg(name, base == u"xcb" ? x11Display : waylandDisplay);
        else
            one = said(words, QT_TRANSLATE_NOOP("CommandLine", "the platform %1")).arg(name);
        tried = tried.isEmpty() ? one
                                //: Two or more platforms tried: %1 those before (itself this text
                                //: where three were tried), %2 the next one.
                                : said(words, QT_TRANSLATE_NOOP("CommandLine", "%1, nor with %2")).arg(tried, one);
    }
    return said(words, QT_TRANSLATE_NOOP("CommandLine", "quoxel: cannot open a window with %1")).arg(tried);
}

// In Qt 6.4 a QT_SCALE_FACTOR of -1 crashes the toolkit on the first paint, and 0, nan, inf or 100
// leave no usable window or none (a plain Qt window as well); the same for screen factors and a
// font DPI far out of reach. A setting that is not a number within reach of a real screen is
// named and set aside, and the game starts at the screen's own scale.
void setAsideUnworkableScaleSettings(const Translations &words)
{
    const auto isFactor = [](const QString &text) {
        bool ok = false;
        const double factor = text.toDouble(&ok);
        return ok && std::isfinite(factor) && factor >= 0.1 && factor <= 10.0;
    };
    const auto setAside = [&words](const char *name, const char *why) {
        const QString line = said(words, why).arg(QLatin1StringView(name), qEnvironmentVariable(name));
        std::fprintf(stderr, "%s\n", inLocaleEncoding(line).constData());
        qunsetenv(name);
    };

    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") && !isFactor(qEnvironmentVariable("QT_SCALE_FACTOR")))
        setAside("QT_SCALE_FACTOR",
                 QT_TRANSLATE_NOOP("CommandLine", "quoxel: %1=%2 is not a scale factor from 0.1 to 10; ignored"));

    // "1.5;2" by screen order, or "HDMI-1=1.5;DP-2=2" by name.
    const QStringList factors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS").split(u';', Qt::SkipEmptyParts);
    if (!std::all_of(factors.cbegin(), factors.cend(),
                     [&isFactor](const QString &entry) { return isFactor(entry.section(u'=', -1)); }))
        setAside(
            "QT_SCREEN_SCALE_FACTORS",
            QT_TRANSLATE_NOOP("CommandLine", "quoxel: %1=%2 is not a list of scale factors from 0.1 to 10; ignored"));

    if (!qEnvironmentVariableIsEmpty("QT_FONT_DPI")) {
        bool ok = false;
        const int dpi = qEnvironmentVariable("QT_FONT_DPI").toInt(&ok);
        if (!ok || dpi < 10 || dpi > 960)
            setAside("QT_FONT_DPI",
                     QT_TRANSLATE_NOOP("CommandLine", "quoxel: %1=%2 is not a DPI from 10 to 960; ignored"));
    }
}
