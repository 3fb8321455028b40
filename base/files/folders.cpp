/*
 * Works out the application's folders from the executable's place, the settings folder and the
 * platform's special folders. Bundle paths are built upwards with parentOf, which raises when
 * there is no folder above, and then downwards with Child. Folders under the settings are created
 * on request through madeSettingsChild, while those beside the bundle and the audio cache are only
 * looked up. Resources are sought on disk first and then in the packed file.
 */
#include "base/files/folders.h"

#include "base/files/fileops.h"
#include "base/files/foitem.h"
#include "base/files/packedresources.h"
#include "base/globals/appstate.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/system/desktop.h"
#include "platform/softlib.h"

#include <QUrl>

using platform::FolderItem;
using platform::Ref;

namespace Globals {

namespace {

// Never returns nothing, so callers can use the result without a test.
Ref<FolderItem> parentOf(const Ref<FolderItem>& item)
{
    Ref<FolderItem> parent = item ? item->Parent() : nullptr;
    if (!parent)
        platform::throwMissingObject();
    return parent;
}

// The bundle's own folder: the executable's folder's parent.
Ref<FolderItem> bundleFolder() { return parentOf(appexecutablefileParentf()); }

Ref<FolderItem> madeSettingsChild(const QString& name)
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        platform::throwMissingObject();
    return madeFolder(settings->Child(name));
}

// An empty name stands for the folder itself; "Live" gives its child "Live.zhc", which is not
// checked for existence.
Ref<FolderItem> controllerSetup(const Ref<FolderItem>& folder, const QString& setupName)
{
    return setupName.isEmpty() ? folder : folder->Child(setupName + QStringLiteral(".zhc"));
}

} // namespace

Ref<FolderItem> appexecutablefileParentf()
{
    return platform::New<platform::FolderItem>(QString::fromStdString(platform::executableDirectory().string()));
}

Ref<FolderItem> inResourcesFolderitem(const QString& name)
{
    // With the executable in /opt/app/bin, the bundle folder is /opt/app and the name is sought in
    // /opt/app/Resources.
    const Ref<FolderItem> resources = bundleFolder()->Child(QStringLiteral("Resources"));
    return resources ? resources->Child(name) : nullptr;
}

platform::Ref<foitem> inResources(const QString& name)
{
    const Ref<FolderItem> file = inResourcesFolderitem(name);
    // Wrapped directly, not through the folder cache: a resource folder is
    // listed anew at every lookup.
    if (file && file->Exists())
        return platform::New<foitem>(file);
    // A packed folder answers an unknown name with a new entry whose exists is false, so callers
    // must test exists as well as for nothing.
    const platform::Ref<foitem> packed = imageModul::resourcesstreamfoget();
    return packed ? packed->Child(name) : nullptr;
}

// The bundle is bin/ and Resources/ in one folder: the folder that holds the
// bundle is two levels above the executable's.
Ref<FolderItem> inAppRootReally(const QString& name) { return parentOf(bundleFolder())->Child(name); }

Ref<FolderItem> GetControllerFolderItem(const QString& setupName)
{
    const Ref<FolderItem> folder = inAppRootReally(QStringLiteral("Controllers"));
    // Only the folder is tested. A set-up that is missing from it still comes back as an item.
    if (!folder || !folder->Exists())
        return nullptr;
    return controllerSetup(folder, setupName);
}

Ref<FolderItem> GetControllerFolderItemUser(const QString& setupName)
{
    // The folder is created even when the caller only wants to look up a set-up.
    return controllerSetup(madeSettingsChild(QStringLiteral("Controllers")), setupName);
}

Ref<FolderItem> GetSettingsFolderTemporary() { return madeSettingsChild(QStringLiteral("temp")); }

Ref<FolderItem> GetSettingsFolderWeb() { return madeSettingsChild(QStringLiteral("web")); }

Ref<FolderItem> GetAudioCacheFolder(int)
{
    const Ref<FolderItem> data = platform::SpecialFolder::ApplicationData();
    if (!data || !data->Exists())
        return nullptr;
    const Ref<FolderItem> cache = data->Child(Globals::appname1);
    return cache && cache->Exists() ? cache : nullptr;
}

Ref<FolderItem> LastSampleFolder()
{
    // The remembered folder is returned without checking that it still exists.
    return LastSampleFolderValue ? LastSampleFolderValue : platform::SpecialFolder::Desktop();
}

void showDocumentation()
{
    OpenURL(QUrl(QStringLiteral(ZEMBRIO_WEB_HOST "/downloaddocumentation.html")));
}

} // namespace Globals
