// The task list's two files in the settings folder's "written".
#include "tools/developer/tasklistrecords.h"
#include "tools/developer/tasklistsc.h"

#include "base/files/fileops.h"
#include "base/files/safereplace.h"
#include "base/records/columnrecords.h"
#include "base/records/records.h"
#include "base/settings/folders/settingsfolders.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"

// The file depends on projMode at the moment of the call, so a caller that changes the mode must
// finish with the old file first. Gives null without a settings folder.
platform::Ref<platform::FolderItem> taskListsc::binf()
{
    const platform::Ref<platform::FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        return nullptr;
    const platform::Ref<platform::FolderItem> written = settings->Child(QStringLiteral("written"));
    if (!written->Exists())
        Globals::CreateAsFolderM(written);
    return written->Child(projMode == 0 ? QStringLiteral("tasklist") : QStringLiteral("proj objs"));
}

void taskListsc::binin()
{
    const platform::Ref<platform::FolderItem> file = binf();
    const platform::Ref<platform::BinaryStream> in =
        file && file->Exists() && !file->IsFolder() ? platform::BinaryStream::Open(*file) : nullptr;
    if (!in) {
        // The empty entry gives typed keys something to land in.
        listp.append(platform::New<listt>());
        return;
    }
    // Read into a list of its own, so a record refused halfway adds nothing.
    auto read = platform::New<taskListsc>();
    try {
        // A header that is turned down returns without an exception, and then the list appended is
        // empty.
        writers::rTaskList(in, read);
        listp.append(read->listp);
    } catch (const DamagedRecordException&) {
    }
    in->Close();
}

void taskListsc::binout()
{
    const platform::Ref<platform::FolderItem> file = binf();
    if (!file)
        return;
    // The old file stays until the new one is whole.
    FileReplacement replacement(file);
    if (!replacement.stream())
        return;
    writers::wTaskList(replacement.stream(), platform::Self(this));
    replacement.Commit();
}

// The order matters: binout() must run while projMode still names the old file, and the list must
// be emptied before binin(), which appends. seln, mode and scrolly carry over to the new list.
void taskListsc::SetProjMode(std::int64_t n)
{
    binout();
    projMode = n;
    listp.clear();
    binin();
    redraw();
}
