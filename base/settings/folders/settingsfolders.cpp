/*
 * Finds the settings folders and some other well-known ones, making certain of them on the way.
 * GetSettingsFolder starts from specialfolderprefs and names the version folder with
 * versionString; versionStringtoN turns such a name back into a number that compares with
 * runningVersionNumber. prefFiletemp is shared state, which defprefreader sets from what
 * prefFileTempG finds in the resources, or clears.
 */
#include "base/settings/folders/settingsfolders.h"

#include "base/common/interfacewording.h"
#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/files/foitem.h"
#include "base/files/folders.h"
#include "base/files/fomodule.h"
#include "base/globals/appstate.h"
#include "base/system/mbsrepsystem.h"
#include "base/system/screens.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace prefmo {

VersionNumbers runningVersion{ZEMBRIO_VERSION_MAJOR, ZEMBRIO_VERSION_MINOR, ZEMBRIO_VERSION_PATCH};
platform::Ref<foitem> prefFiletemp;

namespace {

// The domain code callers pass for the user's folders; the wrappers ignore it.
constexpr int userDomain = -32763;

// The number a field of a version name stands for: its leading digits.
std::int64_t fieldNumber(const QString& field)
{
    // At most nine digits are read, so neither this number nor the weighted sum built from it can
    // overflow. "12b" gives 12, "b12" gives 0.
    std::int64_t number = 0;
    for (qsizetype i = 0; i < field.size() && i < 9 && field[i].isDigit(); ++i)
        number = number * 10 + field[i].digitValue();
    return number;
}

} // namespace

std::int64_t runningVersionNumber()
{
    return 100 * std::int64_t(runningVersion.major) + 10 * std::int64_t(runningVersion.minor) + runningVersion.revision;
}

QString settingsRootName() { return QStringLiteral("zembrixx"); }

QString versionString()
{
    return QStringLiteral("vers_%1_%2_%3").arg(runningVersion.major).arg(runningVersion.minor).arg(runningVersion.revision);
}

std::int64_t versionStringtoN(const QString& name)
{
    // Cuts off five characters without looking at them, so the "vers_" prefix must be tested
    // beforehand. "vers_7_1_3" gives 700 + 10 + 3 = 713.
    const QStringList fields = name.mid(5).split(QLatin1Char('_'));
    std::int64_t number = 0;
    const std::int64_t weights[] = {100, 10, 1};
    for (qsizetype i = 0; i < 3 && i < fields.size(); ++i)
        number += weights[i] * fieldNumber(fields[i]);
    return number;
}

platform::Ref<platform::FolderItem> GetSettingsFolder(int kind)
{
    const platform::Ref<platform::FolderItem> preferences = specialfolderprefs();
    if (!preferences)
        return nullptr;
    // Answered before the steps that make folders, so asking for the older root never creates it.
    if (kind == 1) {
        const platform::Ref<platform::FolderItem> older = preferences->Child(QStringLiteral("Zembrio settings"));
        return older && older->Exists() ? older : nullptr;
    }
    // A new account may have no preferences folder yet; without it nothing
    // could be saved.
    if (!preferences->Exists())
        QDir().mkpath(preferences->NativePath());
    const platform::Ref<platform::FolderItem> root =
        Globals::madeFolder(preferences->Child(Globals::appname1 + QStringLiteral(" settings")));
    if (!root || kind != 0)
        return root;
    return Globals::madeFolder(root->Child(versionString()));
}

bool isDeletableSettingsRoot(const QString& path)
{
    const QFileInfo root(path);
    // The link test has to come before canonicalFilePath, which resolves a link and would have the
    // checks below judge its target.
    if (path.isEmpty() || root.isSymLink() || !root.isDir())
        return false;
    const QString real = root.canonicalFilePath();
    if (real.isEmpty() || real == QStringLiteral("/") || real == QFileInfo(QDir::homePath()).canonicalFilePath())
        return false;
    for (const auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        const QString home = QFileInfo(QStandardPaths::writableLocation(location)).canonicalFilePath();
        // The added slash admits only paths strictly below: with a home of /u/.config,
        // /u/.config/x passes but /u/.config and /u/.config-old do not. A location that does not
        // exist has an empty canonical path; without the isEmpty test the prefix would be "/" and
        // match every absolute path.
        if (!home.isEmpty() && home != QStringLiteral("/") && real.startsWith(home + QLatin1Char('/')))
            return true;
    }
    return false;
}

platform::Ref<platform::FolderItem> specialfolderprefs() { return mbsrep::preferencesFolderMBSv(userDomain); }

platform::Ref<platform::FolderItem> assistanceFolder()
{
    return Module1::SpecialFolder_Documents()->Child(QStringLiteral("Zembrio Assistance"));
}

platform::Ref<platform::FolderItem> micrecdirectorydefault()
{
    const platform::Ref<platform::FolderItem> music = mbsrep::MusicDocumentsFolderMBSv(userDomain);
    if (!music)
        platform::throwMissingObject();
    // The Music folder the system names may not have been made yet.
    Globals::existsC(music);
    const platform::Ref<platform::FolderItem> own = music->Child(QStringLiteral("Zembrio"));
    Globals::existsC(own);
    return own->Child(Globals::interfaceWording(QStringLiteral("Recorded Mic Line In")));
}

platform::Ref<foitem> childAF(const platform::Ref<foitem>& folder, const QString& name)
{
    platform::Ref<foitem> child = folder->Child(name);
    // An entry with no f has no folder item to create and is returned as it is.
    if (!child->exists && child->f) {
        child->f->CreateAsFolder();
        // Wrapped anew, because the first foitem was made while the folder did not exist yet.
        child = fomodule::newfoitem(child->f);
    }
    return child;
}

platform::Ref<platform::FolderItem> folderItemVolume(const platform::Ref<platform::FolderItem>& item)
{
    if (!item)
        platform::throwMissingObject();
    platform::Ref<platform::FolderItem> volume = item;
    for (platform::Ref<platform::FolderItem> up = volume->Parent(); up && up->Exists(); up = volume->Parent())
        volume = up;
    return volume;
}

// A group that is not found also leaves none in force, just as switching off does.
void defprefreader(bool on, const QString& name) { prefFiletemp = on ? prefFileTempG(name) : nullptr; }

platform::Ref<foitem> prefFileTempG(const QString& name)
{
    const platform::Ref<foitem> defaults = Globals::inResources(QStringLiteral("defaults"));
    if (!defaults)
        return nullptr;
    const platform::Ref<foitem> group = defaults->Child(name.isEmpty() ? QStringLiteral("main") : name);
    // Children count from 1. A single child is taken whatever its name, before the screen width
    // matters.
    if (group->Count() == 1)
        return group->item[1];
    const bool wide = windowmod::CurrentScreen().width > 1599;
    const platform::Ref<foitem> chosen = group->Child(wide ? QStringLiteral("main1") : QStringLiteral("main2"));
    return chosen->exists ? chosen : nullptr;
}

void oldDataSet() {}

void oldDataClear() {}

} // namespace prefmo
