// Missing audio files of a composition: each layer of the folders' parts is
// found through the moved-file lookup, or in the document's audio folder
// ("<base> Audio Files" beside its file), where a found file is attached
// again; the paths still missing go to the relocate window. Storage parts
// are not walked. The walk yields after every layer, part and folder.
#include "composition/complayer.h"

#include "base/common/texthelpers.h"
#include "model/files/filelookup.h"
#include "model/songs/songfromfile.h"
#include "platform/thread.h"

using platform::FolderItem;
using platform::Ref;

bool compLayer::missingCheck()
{
    QStringList missing;
    const bool hasFile = savefile && savefile->Exists();
    const Ref<FolderItem> folder = hasFile ? audioFolder() : nullptr;
    for (const Ref<clFolder>& eachFolder : fold) {
        for (const Ref<compLayerPart>& part : eachFolder->part) {
            for (const Ref<complayerLayer>& each : part->layer) {
                const Ref<plit>& item = each->item;
                if (item && item->Song()) {
                    const Ref<FolderItem> found = FileLookupModule::ResolvePath(item, QString(), false, 0);
                    if (!(found && found->Exists())) {
                        const QString title = Globals::GetTitle(item->Path());
                        const Ref<FolderItem> inFolder =
                            folder && !title.isEmpty() && folder->Exists() ? folder->Child(title) : nullptr;
                        const Ref<Song> song =
                            inFolder && inFolder->Exists() ? Globals::FileToSong(inFolder, false) : nullptr;
                        if (song) {
                            item->Song()->path(song->path());
                            each->setItemThis(1);
                        } else {
                            missing.append(item->Path());
                        }
                    }
                }
                platform::YieldToNextThread();
            }
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    missingPaths = missing;
    if (missing.isEmpty())
        return false;
    compositionPanels().relocate(missing, *this);
    return true;
}
