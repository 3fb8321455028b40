// Files dragged onto the canvas from outside the program become a drag
// payload like the program's own ("winexp"), replayed through the input
// queue so that the controls under the pointer see an ordinary internal
// drag: audio files (or pictures with imagedrop1 1) and folders, in the
// order they were dragged.
#include "ui/kit/host/pgui.h"

#include "model/files/audiofiletypes.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/gui/dragitem.h"
#include "ui/kit/controls/internaldragitem.h"

using platform::Ref;

namespace {

Ref<InternalDragItem> payload(const platform::DragItem& drag, std::int64_t imagedrop)
{
    auto item = platform::New<InternalDragItem>(QStringLiteral("winexp"));
    item->NoPocture = true;
    item->external = true;
    for (std::size_t i = 0; i < drag.files.size(); ++i) {
        const Ref<platform::FolderItem>& file = drag.files[i];
        if (!file)
            continue;
        const bool folder = i < drag.folders.size() && drag.folders[i];
        const QString name = file->Name();
        const bool taken = folder || (imagedrop == 0 && AudioFileTypes::IsSupportedL(name)) ||
                           (imagedrop == 1 && AudioFileTypes::IsSupportedImage(name));
        if (!taken)
            continue;
        auto song = platform::New<Song>();
        song->rareMade().FileBrowserSourceFile = file;
        song->rareMade().FileBrowserFileListFolder = folder;
        song->SetTitle(name);
        item->plit.push_back(platform::New<plit>(song));
    }
    return item;
}

} // namespace

bool pgui::Event_dragsOver(std::int64_t x, std::int64_t y, const Ref<platform::DragItem>& drag, std::int64_t)
{
    if (!finderDragDrop || !drag)
        return false;
    // Records hold positions without the scroll offsets; the replay adds
    // them again.
    Write(1, x - smsc_x, y - smsc_y, false, false, 0, false, QString(), 0, payload(*drag, imagedrop1), 0);
    return false;
}

void pgui::Event_DropsObj(const Ref<platform::DragItem>& drag, std::int64_t)
{
    if (!finderDragDrop || !drag)
        return;
    Write(0, 0, 0, false, false, 0, false, QString(), 0, payload(*drag, imagedrop1), 0);
}
