/*
 * Keeps a marker file that shows whether the last start got through, asks the user what to do when
 * it did not, and sets the user data name. Testing and arming the marker are one call, so its
 * return value is the only sign of a failed start. The question can show the settings folder or,
 * after a second question, delete the settings root.
 */
#include "app/lifecycle/launchguard.h"

#include "app/appobject.h"
#include "base/common/prefmotext.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/preffilest.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QFile>

#include <system_error>

using platform::FolderItem;
using platform::Ref;

namespace {

const QLatin1String guardWord("launching");
const QLatin1String namePrefix("ZMB ");

Ref<FolderItem> guardFile()
{
    const Ref<FolderItem> folder = prefmo::GetSettingsFolder(0);
    return folder ? folder->Child(QStringLiteral("launching.txt")) : nullptr;
}

} // namespace

namespace applifecycle {

QString userDataName(const QByteArray& file)
{
    const QString fallback = prefmo::settingsRootName();
    // No encoding is given: every byte stands for the character of its value.
    const QString text = QString::fromLatin1(file);
    const qsizetype open = text.indexOf(QLatin1String("<name>"), 0, Qt::CaseInsensitive);
    const qsizetype close = text.indexOf(QLatin1String("</name>"), 0, Qt::CaseInsensitive);
    if (open < 0 || close < 0)
        return fallback;
    // The 6 is the length of "<name>": "<name>Club</name>" gives open 0, start 6 and close 10, so
    // "Club" is cut out and "ZMB Club" returned.
    const qsizetype start = open + 6;
    if (close < start)
        return fallback;
    QString name = prefmo::alphas3(text.mid(start, close - start));
    // Tested after the filter, so a name made up only of dropped characters also ends in the
    // fallback.
    if (name.isEmpty() || name.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0)
        return fallback;
    if (name.compare(fallback, Qt::CaseInsensitive) != 0 && !name.startsWith(namePrefix, Qt::CaseInsensitive))
        name.prepend(namePrefix);
    return name;
}

QString failedLaunchText(const QString& lastSettingsFile)
{
    QString text = QStringLiteral("Zembrio failed to launch last time.\n"
                                  "Image folders might be missing or a bad settings file. Try removing individual "
                                  "settings files first before deleting all user data (click 'Show Settings'). "
                                  "Show settings folder or try to continue?");
    if (!lastSettingsFile.isEmpty())
        text += QStringLiteral("\n\nfailed settings file might be:\n") + lastSettingsFile;
    return text;
}

} // namespace applifecycle

// Mode 1 disarms and returns 0. Any other mode returns 1 when the guard is found armed, leaving it
// in place, and otherwise arms it and returns 0.
std::int64_t App::launchModeFile(std::int64_t mode)
{
    const Ref<FolderItem> item = guardFile();
    if (!item)
        return 0;
    QFile file(item->NativePath());
    if (mode == 1) {
        file.remove();
        return 0;
    }
    if (file.open(QIODevice::ReadOnly)) {
        QString first = QString::fromLatin1(file.readLine());
        file.close();
        // The line feed goes before the carriage return because a CR LF ending has them in that
        // order from the back; swapped, the carriage return would stay and the comparison fail.
        if (first.endsWith(QLatin1Char('\n')))
            first.chop(1);
        if (first.endsWith(QLatin1Char('\r')))
            first.chop(1);
        if (first.compare(guardWord, Qt::CaseInsensitive) == 0)
            return 1;
    }
    // Missing, unreadable or holding something else: armed anew. A guard that
    // cannot be written leaves the start without one.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QByteArray(guardWord.data(), guardWord.size()));
        file.close();
    }
    return 0;
}

// A missing or unreadable file leaves the content empty, which has no tags and so yields the
// default name.
void App::Appnamecustom()
{
    QByteArray content;
    const Ref<FolderItem> item = Globals::inAppRootReally(QStringLiteral("user data folder name.txt"));
    if (item) {
        QFile file(item->NativePath());
        if (file.open(QIODevice::ReadOnly))
            content = file.readAll();
    }
    const QString name = applifecycle::userDataName(content);
    VORTA(setappname)(name.toUtf8().constData());
    appname1 = name;
}

void App::FailedLaunchQuestion()
{
    // 1 shows the folder, 2 leads on to the deletion, and any other answer just returns.
    const std::int64_t answer =
        Globals::messAsker(applifecycle::failedLaunchText(writers::LastPrefFileInfoRead()), QStringLiteral("Continue"),
                           QStringLiteral("Show"), QStringLiteral("Delete User Data"), 0);
    if (answer == 1) {
        Globals::Reveal(prefmo::GetSettingsFolder(0), false);
        return;
    }
    if (answer != 2)
        return;
    if (Globals::messAsker(QStringLiteral("Are you sure you want to delete all user data (including playlists) ?"),
                           QString(), QString(), QString(), 0)
        != 1)
        return;
    // Mode 1 with no name to keep spares nothing, not even the "Playlists" folder that mode 0
    // leaves.
    const Ref<FolderItem> root = prefmo::GetSettingsFolder(2);
    if (!root)
        return;
    // A link inside the root goes, the folder it points to stays.
    DeleteFolder(root, 1, QString());
}
