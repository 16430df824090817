// SPDX-License-Identifier: MIT
#include "session/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

constexpr int formatVersion = 1;
constexpr qint64 largestRemembered = qint64(64) * 1024; // the game writes under a kilobyte

const char *const resultKeys[] = {"wins", "draws", "losses"};

QString rowKey(int row, int result)
{
    const QString name = row == Score::betweenPeople ? QStringLiteral("people")
        : row == Score::neverLose                    ? QStringLiteral("perfect")
                                                     : QStringLiteral("level%1").arg(row);
    return QStringLiteral("score/%1/%2").arg(name, QLatin1StringView(resultKeys[result]));
}

// A value as it must be, or none: a boolean written as the toolkit writes one, a whole number in
// its range.
std::optional<bool> flag(const QSettings &file, const QString &key)
{
    const QString text = file.value(key).toString();
    if (text == u"true")
        return true;
    if (text == u"false")
        return false;
    return std::nullopt;
}

std::optional<int> number(const QSettings &file, const QString &key, int least, int most)
{
    bool ok = false;
    const int value = file.value(key).toString().toInt(&ok);
    if (!ok || value < least || value > most)
        return std::nullopt;
    return value;
}

// The context of the catalogues for the settings file's one-line warnings.
class SettingsTexts
{
    Q_DECLARE_TR_FUNCTIONS(Settings)
};

// `pattern` with the settings file's path as %1.
void warn(const QString &pattern)
{
    qWarning("%s", qPrintable(pattern.arg(QDir::toNativeSeparators(rememberedPath()))));
}

} // namespace

QString rememberedPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/quoxel/quoxel.conf");
}

std::optional<Remembered> loadRemembered()
{
    const QString path = rememberedPath();
    const QFileInfo found(path);
    if (!found.exists())
        return std::nullopt;
    // The settings are read only from a regular file of the size the game writes (some hundred
    // bytes): opening a FIFO there would hold the start until something wrote to it, and a file of
    // millions of keys takes seconds to parse. Anything else is left as it is.
    if (!found.isFile()) {
        warn(SettingsTexts::tr("quoxel: the settings in %1 are not a regular file; the game starts as new and "
                               "leaves it as it is"));
        return std::nullopt;
    }
    if (found.size() > largestRemembered) {
        warn(SettingsTexts::tr("quoxel: the settings in %1 are larger than the game ever writes; the game starts "
                               "as new and leaves them as they are"));
        return std::nullopt;
    }
    const QSettings file(path, QSettings::IniFormat);
    const auto damaged = [] {
        warn(SettingsTexts::tr("quoxel: cannot read the settings in %1; the game starts as new"));
        return std::nullopt;
    };
    if (file.status() != QSettings::NoError || number(file, QStringLiteral("version"), 1, 1) != formatVersion)
        return damaged();
    Remembered remembered;
    const std::optional<bool> twoPeople = flag(file, QStringLiteral("game/twoPeople"));
    const std::optional<int> level = number(file, QStringLiteral("game/level"), 0, 3);
    const std::optional<bool> computerStarts = flag(file, QStringLiteral("game/computerStarts"));
    const std::optional<bool> showLastMove = flag(file, QStringLiteral("options/showLastMove"));
    const std::optional<bool> pauseReply = flag(file, QStringLiteral("options/pauseReply"));
    // Kept since the first release, when the file had neither: off, and no games.
    const QString neverLoseKey = QStringLiteral("options/neverLose");
    const std::optional<bool> neverLose = file.contains(neverLoseKey) ? flag(file, neverLoseKey) : false;
    const QString logLinesKey = QStringLiteral("options/showLogLines");
    const std::optional<bool> showLogLines = file.contains(logLinesKey) ? flag(file, logLinesKey) : false;
    if (!twoPeople || !level || !computerStarts || !showLastMove || !pauseReply || !neverLose || !showLogLines)
        return damaged();
    remembered.twoPeople = *twoPeople;
    remembered.level = *level;
    remembered.computerStarts = *computerStarts;
    remembered.showLastMove = *showLastMove;
    remembered.pauseReply = *pauseReply;
    remembered.neverLose = *neverLose;
    remembered.showLogLines = *showLogLines;
    for (int row = 0; row < Score::rows; ++row) {
        for (int result = 0; result < 3; ++result) {
            const QString key = rowKey(row, result);
            const std::optional<int> games
                = row == Score::neverLose && !file.contains(key) ? 0 : number(file, key, 0, 1'000'000'000);
            if (!games)
                return damaged();
            countOf(remembered.score.at(std::size_t(row)), GameEnd::Result(result)) = *games;
        }
    }
    return remembered;
}

bool saveRemembered(const Remembered &remembered)
{
    const QString path = rememberedPath();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        warn(SettingsTexts::tr("quoxel: cannot keep the settings in %1; the change is not saved"));
        return false;
    }
    QSettings file(path, QSettings::IniFormat);
    file.clear();
    file.setValue(QStringLiteral("version"), formatVersion);
    file.setValue(QStringLiteral("game/twoPeople"), remembered.twoPeople);
    file.setValue(QStringLiteral("game/level"), remembered.level);
    file.setValue(QStringLiteral("game/computerStarts"), remembered.computerStarts);
    file.setValue(QStringLiteral("options/showLastMove"), remembered.showLastMove);
    file.setValue(QStringLiteral("options/pauseReply"), remembered.pauseReply);
    file.setValue(QStringLiteral("options/neverLose"), remembered.neverLose);
    file.setValue(QStringLiteral("options/showLogLines"), remembered.showLogLines);
    for (int row = 0; row < Score::rows; ++row) {
        Tally tally = remembered.score.at(std::size_t(row));
        for (int result = 0; result < 3; ++result)
            file.setValue(rowKey(row, result), countOf(tally, GameEnd::Result(result)));
    }
    file.sync();
    if (file.status() != QSettings::NoError) {
        warn(SettingsTexts::tr("quoxel: cannot keep the settings in %1; the change is not saved"));
        return false;
    }
    return true;
}

void forgetRemembered()
{
    const QString path = rememberedPath();
    QFile::remove(path);
    // The folder was made for the file; anything else a person keeps there keeps it.
    QDir().rmdir(QFileInfo(path).absolutePath());
}
