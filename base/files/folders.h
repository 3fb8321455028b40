// The application's folders: the bundle as the program sees it (bin/ with
// the executable, Resources/ beside it, the folder that holds the bundle as
// the application root), the settings sub-folders, the audio cache folder
// and the resources, which fall back to the packed resources file.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class foitem;

namespace Globals {

// The folder of the application's executable.
platform::Ref<platform::FolderItem> appexecutablefileParentf();
// The item of that name in the resources folder, whether or not it exists;
// nothing for a name no item can have. Outside a bundle (no folder above the
// executable's) MissingObjectException.
platform::Ref<platform::FolderItem> inResourcesFolderitem(const QString& name);
// The resource: the file or folder of the resources folder when it exists,
// else the entry of the packed resources file (which may not exist), else
// nothing when the packed file cannot be opened.
platform::Ref<foitem> inResources(const QString& name);
// The item of that name beside the application bundle, whether or not it
// exists.
platform::Ref<platform::FolderItem> inAppRootReally(const QString& name);

// The factory controller folder "Controllers" beside the bundle (empty name)
// or the set-up "<name>.zhc" in it; nothing when the folder is missing.
platform::Ref<platform::FolderItem> GetControllerFolderItem(const QString& setupName);
// The same in the settings folder's "Controllers", made when missing.
platform::Ref<platform::FolderItem> GetControllerFolderItemUser(const QString& setupName);
// The settings folder's "temp" and "web" folders, made when missing.
platform::Ref<platform::FolderItem> GetSettingsFolderTemporary();
platform::Ref<platform::FolderItem> GetSettingsFolderWeb();
// The folder of the engine's temporary audio files, the user-data name in
// the application data folder, when it exists; never made here.
platform::Ref<platform::FolderItem> GetAudioCacheFolder(int unused);
// The folder samples were last taken from, else the Desktop.
platform::Ref<platform::FolderItem> LastSampleFolder();
// Opens the documentation page of the product's web site in the browser.
void showDocumentation();

} // namespace Globals
