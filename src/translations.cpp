// SPDX-License-Identifier: MIT
#include "translations.h"

#include "window/ondemand.h"
#include "window/widgets.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

LanguageSettings LanguageSettings::fromEnvironment()
{
    const auto read = [](const char *name) { return QString::fromLocal8Bit(qgetenv(name)); };
    return {read("LANGUAGE"), read("LC_ALL"), read("LC_MESSAGES"), read("LANG")};
}

namespace {

// "de_DE.UTF-8@euro" is "de_DE"; "C.UTF-8" is "C".
QString withoutCodeset(const QString &locale)
{
    qsizetype end = locale.indexOf(u'.');
    if (end < 0)
        end = locale.indexOf(u'@');
    return end < 0 ? locale : locale.left(end);
}

bool isEnglish(const QString &language)
{
    return language == u"C" || language == u"POSIX" || language == u"en" || language.startsWith(u"en_");
}

} // namespace

QStringList wantedLanguages(const LanguageSettings &settings)
{
    QString locale = settings.lcAll;
    if (locale.isEmpty())
        locale = settings.lcMessages;
    if (locale.isEmpty())
        locale = settings.lang;
    // The C library's own rule: in the "C" locale LANGUAGE is ignored, and the messages are English.
    if (locale.isEmpty() || locale == u"C" || locale == u"POSIX")
        return {};
    QStringList asked = settings.language.split(u':', Qt::SkipEmptyParts);
    asked.append(locale);
    QStringList wanted;
    for (const QString &entry : std::as_const(asked)) {
        const QString language = withoutCodeset(entry);
        if (isEnglish(language))
            break;
        if (!language.isEmpty() && !wanted.contains(language))
            wanted.append(language);
    }
    return wanted;
}

namespace {

// The catalogues a language is looked for in, in order: itself, then its language without the
// country ("de_AT" finds "de"), then the one its readers read where the game has none of its own
// (Portuguese outside Brazil reads Portugal's, Chinese in Hong Kong and Macau Taiwan's).
QStringList cataloguesFor(const QString &language)
{
    const QString base = language.section(u'_', 0, 0);
    QStringList names{language, base};
    if (base == u"pt")
        names << QStringLiteral("pt_PT");
    else if (base == u"zh")
        names << (language == u"zh_HK" || language == u"zh_MO" ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN"));
    names.removeDuplicates();
    return names;
}

// Qt's own catalogue for a catalogue of the game: named as the game's ("qtbase_pt_BR", "qtbase_de"),
// or the nearest Qt has: Qt has no European Portuguese, and its Brazilian words are the closest.
QString toolkitCatalogueFor(const QString &name)
{
    return QStringLiteral("qtbase_") + (name == u"pt_PT" ? QStringLiteral("pt_BR") : name);
}

} // namespace

Translations::Translations(const QStringList &wanted)
{
    if (!wanted.isEmpty())
        needCatalogues();
    for (const QString &language : wanted) {
        for (const QString &name : cataloguesFor(language)) {
            // Looked up by its exact name: QTranslator::load would also take "quoxel_pt" for "pt_PT".
            const QString catalogue = QStringLiteral(":/i18n/quoxel_%1.qm").arg(name);
            if (!QFile::exists(catalogue) || !game.load(catalogue))
                continue;
            chosen = name;
            // Without Qt's catalogues (qt6-translations-l10n) the toolkit's words stay English.
            const bool toolkitFound
                = toolkit.load(toolkitCatalogueFor(name), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            Q_UNUSED(toolkitFound);
            return;
        }
    }
}

Translations::~Translations()
{
    if (installed && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&game);
        QCoreApplication::removeTranslator(&toolkit);
        QLocale::setDefault(localeBefore);
        if (fontBefore)
            QGuiApplication::setFont(*fontBefore);
    }
}

void Translations::install()
{
    if (chosen.isEmpty() || installed)
        return;
    QCoreApplication::installTranslator(&toolkit);
    QCoreApplication::installTranslator(&game);
    installed = true;
    localeBefore = QLocale();
    // The language's own letters in the menu, the dialogs and the message boxes too.
    QLocale::setDefault(QLocale(chosen));
    // Not before the platform is there: a message of its failing start comes here, and the
    // toolkit's font without a platform would crash.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()
        && !scriptFamily().isEmpty()) {
        fontBefore = QGuiApplication::font();
        QGuiApplication::setFont(withScriptFamily(*fontBefore));
    }
}

QString Translations::translate(const char *context, const char *source) const
{
    const QString translated = game.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}
