/*
 * Works out where the program's folders lie: upwards from the executable for the bundle and what
 * stands beside it, downwards from the settings folder for the user's own. The user's folders are
 * made when first asked for. The Controllers folder beside the bundle and the audio cache are only
 * looked up, and come back null when missing.
 */
#include "app/folders.h"

#include "app/appobject.h"
#include "app/desktop.h"
#include "app/foitem.h"
#include "app/prefmo.h"
#include "app/prefs.h"
#include "platform/softlib.h"
#include "ui/kit/fomodule.h"
#include "ui/kit/imagemodul.h"

#include <QUrl>

using platform::FolderItemPtr;

namespace Globals {

namespace {

// Throws both for a null item and for one without a parent, so callers can use the result
// unchecked.
FolderItemPtr parentOf(const FolderItemPtr& item)
{
    FolderItemPtr parent = item ? item->Parent() : nullptr;
    if (!parent)
        platform::throwMissingObject();
    return parent;
}

// The bundle's own folder: the executable's folder's parent.
FolderItemPtr bundleFolder() { return parentOf(appexecutablefileParentf()); }

FolderItemPtr madeFolder(const FolderItemPtr& folder)
{
    if (folder && !folder->Exists())
        folder->CreateAsFolder();
    return folder;
}

FolderItemPtr settingsChild(const QString& name)
{
    // A missing settings folder is an error and throws, whereas a missing child of it is simply
    // created.
    const FolderItemPtr settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        platform::throwMissingObject();
    return madeFolder(settings->Child(name));
}

// An empty setup name means the folder itself; "abc" gives its child abc.zhc, which is not checked
// for existence.
FolderItemPtr controllerSetup(const FolderItemPtr& folder, const QString& setupName)
{
    return setupName.isEmpty() ? folder : folder->Child(setupName + QStringLiteral(".zhc"));
}

} // namespace

// With the executable in /a/b/bin this is /a/b/bin; resources are then sought in /a/b/Resources,
// and inAppRootReally looks in /a.
FolderItemPtr appexecutablefileParentf()
{
    return std::make_shared<platform::FolderItem>(QString::fromStdString(platform::executableDirectory().string()));
}

FolderItemPtr inResourcesFolderitem(const QString& name)
{
    const FolderItemPtr resources = bundleFolder()->Child(QStringLiteral("Resources"));
    return resources ? resources->Child(name) : nullptr;
}

platform::Ref<foitem> inResources(const QString& name)
{
    const FolderItemPtr file = inResourcesFolderitem(name);
    // A real file in Resources wins over a packed entry of the same name. When the packed folder
    // is asked for an unknown name, its Child gives an entry with exists false, so a result that
    // is not null may still stand for nothing.
    if (file && file->Exists())
        return fomodule::newfoitem(file);
    const platform::Ref<foitem> packed = imageModul::resourcesstreamfoget();
    return packed ? packed->Child(name) : nullptr;
}

// The bundle is bin/ and Resources/ in one folder: the folder that holds the
// bundle is two levels above the executable's.
FolderItemPtr inAppRootReally(const QString& name) { return parentOf(bundleFolder())->Child(name); }

FolderItemPtr GetControllerFolderItem(const QString& setupName)
{
    const FolderItemPtr folder = inAppRootReally(QStringLiteral("Controllers"));
    if (!folder || !folder->Exists())
        return nullptr;
    return controllerSetup(folder, setupName);
}

FolderItemPtr GetControllerFolderItemUser(const QString& setupName)
{
    return controllerSetup(settingsChild(QStringLiteral("Controllers")), setupName);
}

FolderItemPtr GetSettingsFolderTemporary() { return settingsChild(QStringLiteral("temp")); }

FolderItemPtr GetSettingsFolderWeb() { return settingsChild(QStringLiteral("web")); }

FolderItemPtr GetAudioCacheFolder(int)
{
    const FolderItemPtr data = platform::SpecialFolder::ApplicationData();
    if (!data || !data->Exists())
        return nullptr;
    // The cache folder is named after the application and is not made here, so callers must be
    // ready for null.
    const FolderItemPtr cache = data->Child(app().appname1);
    return cache && cache->Exists() ? cache : nullptr;
}

FolderItemPtr LastSampleFolder()
{
    return LastSampleFolderValue ? LastSampleFolderValue : platform::SpecialFolder::Desktop();
}

void showDocumentation()
{
    OpenURL(QUrl(QStringLiteral(ZEMBRIO_WEB_HOST "/downloaddocumentation.html")));
}

} // namespace Globals
