// The settings folders as a whole: the backup of the running version's
// folder, the restore of the defaults and the recursive deletion the restore
// and the quit use.
#include "app/appobject.h"

#include "app/lifecycle/folderdeletion.h"
#include "app/system/folderchooser.h"
#include "base/common/module1.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/doevents.h"
#include "platform/folderitem.h"
#include "platform/text.h"

#include <filesystem>
#include <system_error>
#include <vector>

using platform::FolderItem;
using platform::Ref;

namespace fs = std::filesystem;

namespace {

fs::path pathOf(const FolderItem& item) { return fs::path(item.NativePath().toStdString()); }

// A folder in its own right; a link to one is not.
bool isRealFolderPath(const fs::path& path)
{
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

bool entryExists(const fs::path& path)
{
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    return type != fs::file_type::not_found && type != fs::file_type::none;
}

void removeEntry(const fs::path& path)
{
    std::error_code error;
    fs::remove(path, error);
}

} // namespace

namespace lifecycle {

void deleteItem(const Ref<FolderItem>& item)
{
    if (!item)
        return;
    const fs::path path = pathOf(*item);
    if (isRealFolderPath(path))
        app().DeleteFolder(item, 1, QString());
    else
        removeEntry(path);
}

} // namespace lifecycle

void App::DeleteFolder(const Ref<FolderItem>& folder, std::int64_t mode, const QString& keepName)
{
    if (!folder)
        return;
    const fs::path folderPath = pathOf(*folder);
    // Never into a link: only the link itself goes.
    if (!isRealFolderPath(folderPath)) {
        removeEntry(folderPath);
        return;
    }
    // The items as listed now, in the folder's order; the last goes first.
    std::vector<Ref<FolderItem>> items;
    const int count = folder->Count();
    for (int index = 1; index <= count; ++index)
        items.push_back(folder->Item(index));
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (!*item)
            continue;
        const fs::path path = pathOf(**item);
        const QString name = (*item)->Name();
        const bool kept = (!keepName.isEmpty() && platform::TextEquals(name, keepName))
                          || (mode == 0 && platform::TextEquals(name, QStringLiteral("Playlists")));
        if (entryExists(path) && !kept) {
            if (isRealFolderPath(path))
                DeleteFolder(*item, mode, keepName);
            else
                removeEntry(path);
        }
        platform::DoEvents();
    }
    // Stays, without an error, while a spared item is inside.
    std::error_code error;
    if (fs::is_empty(folderPath, error) && !error)
        removeEntry(folderPath);
}

void App::RestoreAllDefaults()
{
    if (const Ref<FolderItem> root = prefmo::GetSettingsFolder(2); root && root->Exists())
        DeleteFolder(root, 0, QString());
    Globals::Reveal(prefmo::GetSettingsFolder(0), false);
}

void App::BackupSettings()
{
    auto chooser = platform::New<UISelectFolderDialog>();
    chooser->prompttext = QStringLiteral("Select Destination");
    chooser->initialdirectory = Module1::SpecialFolder_Documents();
    const Ref<FolderItem> destination = chooser->showmodal();
    if (!destination)
        return;
    // A folder that holds a settings root is refused. "baset" tells that a
    // backup was written, so it is shown only once the copy is made.
    const Ref<FolderItem> existing = destination->Child(appname1 + QStringLiteral(" settings"));
    if (existing && existing->Exists())
        return;
    prefmo::CopyFileOrFolder(prefmo::GetSettingsFolder(0), destination, 0);
    Globals::MessageboxUi(QStringLiteral("baset"));
}
