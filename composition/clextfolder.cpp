// A folder of audio files turned into composition material in one step:
// mode 101 makes one new part per file, named after it, at the end of the
// current folder; mode 102 gives each part of the current folder, in order,
// the next file as its new last layer. The files of all sub-folders are
// taken together, in the order of their names.
//
// The scan visits each folder once by its canonical path, so a link that
// leads back to a folder already seen (a parent, or the folder itself) does
// not make it run without end.
#include "composition/clext.h"

#include "base/common/module1.h"
#include "composition/complayer.h"
#include "model/files/audiofiletypes.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"
#include "platform/text.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <deque>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// The audio files under the folder, breadth-first, each folder once.
std::vector<Ref<FolderItem>> audioFilesUnder(const Ref<FolderItem>& folder)
{
    std::vector<Ref<FolderItem>> files;
    QSet<QString> visited;
    std::deque<Ref<FolderItem>> queue{folder};
    while (!queue.empty()) {
        const Ref<FolderItem> entry = queue.front();
        queue.pop_front();
        if (!entry)
            continue;
        if (entry->IsFolder()) {
            const QString canonical = QFileInfo(entry->NativePath()).canonicalFilePath();
            if (canonical.isEmpty() || visited.contains(canonical))
                continue;
            visited.insert(canonical);
            for (int i = 1; i <= entry->Count(); ++i)
                queue.push_back(entry->Item(i));
        } else if (AudioFileTypes::IsSupportedL(entry)) {
            files.push_back(entry);
        }
    }
    return files;
}

} // namespace

void clext::foldertoparts(const Ref<FolderItem>& folder, std::int64_t mode)
{
    std::vector<Ref<FolderItem>> files = audioFilesUnder(folder);
    if (files.empty())
        return;
    std::stable_sort(files.begin(), files.end(), [](const Ref<FolderItem>& a, const Ref<FolderItem>& b) {
        return platform::CompareText(a->Name(), b->Name()) < 0;
    });
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Ref<plit> entry = Globals::FileToplit(QString(), files[i], false, nullptr);
        if (mode == 101) {
            auto options = New<addpartoptions>();
            options->name = Module1::namex(files[i]->Name());
            options->keepname = true;
            options->append = true;
            clp->addPart(0, options);
            if (const Ref<compLayerPart> part = clp->Curp(); part && entry)
                part->addLayer(entry);
        } else if (mode == 102) {
            if (std::int64_t(i) >= clp->PartCount())
                break;
            clp->list(0)->listn(std::int64_t(i), true);
            if (const Ref<compLayerPart> part = clp->Curp(); part && entry)
                part->addLayer(entry);
        } else {
            break;
        }
    }
    clp->cp_updateLayers(0);
    const Ref<compLayerList> layers = clp->list(1);
    layers->Update(0);
    if (const Ref<compLayerPart> part = clp->Curp())
        layers->listn(part->layerCount() - 1, true);
}
