// Adding folders, parts, storage parts and layers: each new folder or part
// is placed under a unique name as the only selected entry of its list,
// the structure goes to the engine, and the editor's lists follow so that
// the new object is current.
#include "composition/complayer.h"

#include "composition/complayermod.h"
#include "model/files/audiofiletypes.h"
#include "model/songs/songfromfile.h"

#include <deque>

using platform::FolderItem;
using platform::Ref;

namespace {

// The settings a new part takes from the current one; a storage part only
// the first six.
void takeSettings(compLayerPart& to, const compLayerPart& from, bool storage)
{
    to.bpmv = from.bpm();
    to.lenmodev = from.lenmodev;
    to.lenv = from.lenv;
    to.lenbpmv = from.lenbpmv;
    to.fadein = from.fadein;
    to.fadeout = from.fadeout;
    if (storage)
        return;
    to.gridModev = from.gridModev;
    to.gridLenMode = from.gridLenMode;
    to.crossfv = from.crossfv;
    to.isCuev = from.isCuev;
    to.gridPosSnap = from.gridPosSnap;
    to.gridAdjustv = from.gridAdjustv;
    to.scaleLengthToRatev = from.scaleLengthToRatev;
}

} // namespace

// Nothing is taken from an existing folder here. CuePart runs before the insertion, as it also
// does in both addPart overloads. The folder list is refreshed only after the structure went out
// through cp_updateLayers, and setShowFolders(1) then turns the folder display on.
// addfold_lastadded keeps pointing at the new folder until the next addFold or a reset.
void compLayer::addFold(std::int32_t, const QString& folderName)
{
    CuePart(false, 0);
    auto folder = platform::New<clFolder>();
    addfold_lastadded = folder;
    if (!folderName.isEmpty())
        folder->name = folderName;
    complayermod::arrPasteRenameL(fold, folder, nullptr, this, nullptr);
    cp_updateLayers(0);
    list(4)->Update(2);
    list(4)->ScrollVisible();
    setShowFolders(1);
}

// Inserts a part that the caller has ready; no settings are taken from the current part, unlike
// the overload below. The part must get its clp before cp_updateLayers runs, since it may come
// from a copy that belongs to no document.
void compLayer::addPart(const Ref<compLayerPart>& part, const Ref<addpartoptions>& options)
{
    CuePart(false, 0);
    complayermod::arrPasteRenameL(CurFold()->part, part, nullptr, this, options);
    part->clp = this;
    cp_updateLayers(0);
    // With dontupdatelistyet the structure and the engine are already up to date on return, but
    // lists 0 and 1 are not; the caller refreshes them itself, for instance once after several
    // parts.
    if (options && options->dontupdatelistyet)
        return;
    list(0)->Update(1);
    list(0)->ScrollVisible();
    listChange(0);
    list(1)->listn(0, true);
}

void compLayer::addPart(std::int64_t, const Ref<addpartoptions>& options)
{
    // Fetched before the insertion, because the new part becomes the selected entry and Curp()
    // would then no longer give the part whose settings are wanted. In a document without a
    // current part the new one keeps its constructor's values.
    const Ref<compLayerPart> current = Curp();
    CuePart(false, 0);
    auto part = platform::New<compLayerPart>(false);
    if (options && !options->name.isEmpty())
        part->name = options->name;
    complayermod::arrPasteRenameL(CurFold()->part, part, nullptr, this, options);
    part->clp = this;
    if (current)
        takeSettings(*part, *current, false);
    cp_updateLayers(0);
    list(0)->Update(1);
    list(0)->ScrollVisible();
    listChange(0);
    list(1)->listn(0, true);
}

// The settings come from the current folder part (Curp), not from the current storage part, and
// only the first six are taken. List 2 is unselected first, and neither CuePart nor
// cp_updateLayers is called on this path.
void compLayer::addStorage()
{
    const Ref<compLayerPart> current = Curp();
    list(2)->UnSelectAll();
    auto part = platform::New<compLayerPart>(true);
    complayermod::arrPasteRenameL(storage, part, nullptr, this, nullptr);
    part->clp = this;
    if (current)
        takeSettings(*part, *current, true);
    list(2)->Update(1);
    listChange(2);
    list(3)->listn(0, true);
}

// A null part stands for the current one, and without a selection nothing happens. An existing
// layer wins over entry, which is then ignored. A nonzero noListUpdate stops after the engine
// update; editAnyUpdate passes 1, because it fills parts other than the one on show.
void compLayer::addLayer(Ref<compLayerPart> part, const Ref<plit>& entry, const Ref<complayerLayer>& existing,
                         std::int64_t noListUpdate)
{
    if (!part) {
        if (listN() == -1)
            return;
        part = Curp();
        if (!part)
            return;
    }
    if (existing)
        part->addLayerL(existing);
    else
        part->addLayer(entry);
    cp_updateLayers(0);
    if (noListUpdate != 0)
        return;
    list(1)->Update(0);
    list(1)->ScrollVisible();
    // The new layer is the last one, so layerCount() - 1 makes it current: with three layers after
    // the add, index 2.
    part->listNL(part->layerCount() - 1);
}

void compLayer::addLayers(const std::vector<Ref<FolderItem>>& files)
{
    std::vector<Ref<plit>> entries;
    std::deque<Ref<FolderItem>> queue(files.begin(), files.end());
    // Folders are opened breadth first: their items join the end of the queue. Dropping a folder F
    // holding a and b together with a file c handles F, c, a, b, so c becomes a layer before a and
    // b.
    while (!queue.empty()) {
        const Ref<FolderItem> item = queue.front();
        queue.pop_front();
        if (!item)
            continue;
        if (item->IsFolder())
            for (int i = 0; i < item->Count(); ++i)
                queue.push_back(item->Item(i));
        if (AudioFileTypes::IsSupportedL(item->Name()))
            if (const Ref<Song> song = Globals::FileToSong(item, false))
                entries.push_back(platform::New<plit>(song));
    }
    addLayers(entries);
}

void compLayer::addLayers(const std::vector<Ref<plit>>& entries)
{
    // A document without parts gets one first, which addPart also makes current, so the checks
    // below then find a part to fill.
    if (PartCount() == 0)
        addPart(0, nullptr);
    if (listN() == -1)
        return;
    const Ref<compLayerPart> part = Curp();
    if (!part)
        return;
    // Stored once, ahead of the loop, so the whole batch is a single undo step. The loop also
    // calls the part directly instead of compLayer::addLayer, which leaves one engine update and
    // one list refresh for the batch.
    undoStore(QStringLiteral("Add Layer"), 0);
    for (const Ref<plit>& entry : entries)
        part->addLayer(entry);
    cp_updateLayers(0);
    list(1)->Update(0);
    part->listNL(part->layerCount() - 1);
}

// The storage counterpart of addLayers: it fills the current storage part (Curs), creates no part
// when none is selected, and touches only list 3, with no undo step and no cp_updateLayers.
void compLayer::addStorageLayers(const std::vector<Ref<plit>>& entries)
{
    const Ref<compLayerPart> part = Curs();
    if (listNS() == -1 || !part)
        return;
    for (const Ref<plit>& entry : entries)
        part->addLayer(entry);
    list(3)->Update(0);
    list(3)->listn(part->layerCount() - 1, true);
}
