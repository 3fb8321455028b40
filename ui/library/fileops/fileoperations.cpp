#include "ui/library/fileops/fileoperations.h"

#include "model/lists/plit.h"
#include "platform/folderitem.h"

namespace FileBrowserModule {

void openinfilebrowser(const platform::Ref<platform::FolderItem>& folder)
{
    ++openinfilebrowserCalls;
    openinfilebrowserFolder = folder;
}

void movetrashask() { ++movetrashaskCalls; }

void convertListStart() { ++convertListStartCalls; }

void moveto(std::int64_t mode, const std::vector<platform::Ref<plit>>& entries)
{
    ++movetoCalls;
    movetoMode = mode;
    movetoEntries = entries;
}

void copyto(const std::vector<platform::Ref<plit>>& entries) { moveto(1, entries); }

void movecopyto(std::int64_t mode, const platform::Ref<platform::FolderItem>& folder)
{
    ++movecopytoCalls;
    movecopytoMode = mode;
    movecopytoFolder = folder;
}

} // namespace FileBrowserModule
