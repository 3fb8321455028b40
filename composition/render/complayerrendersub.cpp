// The sub document's render, which comes back into the main composition as
// the "Main" layer of the part the sub document stands for, and the quick
// render's saving of one rendered part into its folder.
#include "composition/complayer.h"

#include "base/files/fileops.h"
#include "composition/complayermod.h"
#include "composition/render/compositionnames.h"
#include "model/bridge/amo.h"
#include "model/bridge/recsavedialogparams.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

void compLayer::rendersub()
{
    complayermod::renderoptions = {};
    renderSeparateTracks = 0;
    if (const Ref<compLayerList> parts = list(0))
        parts->listn(0, true);
    CuePart(false, 0);
    renderStart(5, 1);
}

void compLayer::rendersubfinish(const Ref<FolderItem>& file)
{
    auto entry = New<plit>(Globals::FileToSong(file, false));
    const Ref<compLayerPart> part = subpartofmain;
    if (!part)
        return;
    const Ref<compLayer> main = mainclp.Get();
    if (main)
        main->undoStore(QStringLiteral("Add Layer"), 0);
    auto layer = New<complayerLayer>(entry, part.get());
    layer->name = QStringLiteral("Main");
    layer->cp = part.get();
    // The layers that play the file already give it their file effect,
    // an older "Main" of the same file too, before it goes.
    if (main)
        main->updateFileEffectNew(layer);
    for (std::int64_t k = part->layerCount() - 1; k >= 0; --k)
        if (part->layer[std::size_t(k)]->name.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
            part->removeLayer(k);
    part->layer.insert(part->layer.begin(), layer);
    if (!main)
        return;
    main->cp_updateLayers(0);
    if (const Ref<compLayerList> layers = main->list(1)) {
        layers->Update(0);
        if (const Ref<compLayerPart> current = Curp())
            layers->listn(current->layerCount() - 1, true);
    }
}

void compLayer::renderFinish_quickrender(convs* recording)
{
    Ref<FolderItem> destination = clextp->quickrender_destinationget();
    Globals::existsC(destination);
    if (!destination || !destination->Exists()) {
        if (recording != nullptr)
            amo::RecDelete(recording);
        return;
    }
    if (clextp->quickrender_createfoldername == 1)
        destination = Globals::madeFolder(
            destination->Child(compositionnames::safeName(CurFold()->name, compositionnames::Kind::Folder)));
    auto params = New<recsavedialogparams>();
    params->handle = recording;
    params->closewindowonerror = true;
    params->fold = destination;
    params->nam = compositionnames::safeName(partBeingRendered ? partBeingRendered->name : QString(),
                                             compositionnames::Kind::Part);
    if (clextp->quickrender_replaceifexists == 1)
        params->replaceifexists = true;
    else if (clextp->quickrender_replaceifexists == 2)
        params->childmultiple = 1;
    params->returnto1 = compositionPanels().editorControl(*this);
    params->returnto_id = QStringLiteral("quickrender");
    amo::RecSaveUncompressed(params);
}
