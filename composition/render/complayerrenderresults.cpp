// What becomes of a finished render pass: its audio is named and written by
// the recording review window into the render's folder, opened there for
// the user, added back into the document as a new part or layer, or
// discarded. Every name made from a part, layer or folder goes through the
// composition's safe names.
#include "composition/complayer.h"

#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "composition/render/compositionnames.h"
#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "model/songs/songfromfile.h"

using compositionnames::Kind;
using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

QString currentPartName(const compLayer& d)
{
    const Ref<compLayerPart> part = d.Curp();
    return part ? part->name : QString();
}

// The index comes from renderLayerListN, a counter kept apart from the part, so one outside the
// current part's layers gives an empty name instead of a read past the vector.
QString currentLayerName(const compLayer& d, std::int64_t index)
{
    const Ref<compLayerPart> part = d.Curp();
    if (!part || index < 0 || index >= part->layerCount())
        return QString();
    return part->layer[std::size_t(index)]->name;
}

// The child folder of that name, made when missing.
Ref<FolderItem> madeChild(const Ref<FolderItem>& folder, const QString& name)
{
    if (!folder)
        return nullptr;
    return Globals::madeFolder(folder->Child(name));
}

} // namespace

// With several folders and PlayFolderOnlyt 0 the files go into a child named after the current
// folder and its one-based number: Curfoldp() 1 gives number 2. The passes select their folder row
// before they render, so the current folder is the one of the pass just ended.
Ref<FolderItem> compLayer::renderDestination() const
{
    if (nfolds() > 1 && PlayFolderOnlyt == 0 && rendersaveLocation)
        return madeChild(rendersaveLocation,
                         compositionnames::numbered(Curfoldp() + 1, CurFold()->name, Kind::Folder));
    Globals::existsC(rendersaveLocation);
    return rendersaveLocation;
}

// Winds up one pass, called by timer with 0 when the engine has ended it and by renderCancel with
// 1. Each branch either discards the recording or hands it on exactly once, so no branch may touch
// audio after its hand-over.
void compLayer::renderFinish(std::int64_t cancelled)
{
    stopAll();
    convs* audio = clRender_finish();
    // Cleared before any branch runs: timer collects a pass while this flag is set and rendering()
    // is false, so a flag left on would collect the same pass again.
    renderingUI = false;
    const auto discard = [&audio] {
        if (audio != nullptr)
            amo::RecDelete(audio);
        audio = nullptr;
    };

    // These renders can take several passes, so a finished pass does not call renderPost1 here;
    // renderContinue does that when no pass is left. A cancel ends the whole series and has to
    // call it at once.
    if (rendermode == 2 || renderSeparateTracks == 1) {
        if (cancelled == 1) {
            discard();
            renderPost1();
            return;
        }
        Ref<FolderItem> folder = renderDestination();
        QString name = compositionnames::numbered(renderListN + 1, currentPartName(*this), Kind::Part);
        if (renderSeparateTracks == 1) {
            // One file per layer of each part: the part's name becomes a folder and the layer's
            // name the file. With renderListN 1 and renderLayerListN 0, the folder gets number 2
            // and the file number 1.
            if (rendermode == 2)
                folder = madeChild(folder, name);
            // In mode 0 a pass renders one layer index across all parts, so no single layer can
            // name the file and "Track" stands in.
            name = compositionnames::numbered(
                renderLayerListN + 1,
                rendermode == 0 ? QStringLiteral("Track") : currentLayerName(*this, renderLayerListN), Kind::Track);
        }
        amo::RecSaveUncompressed(audio, folder, name, platform::Self(this), QString(), 0, 1, 0);
        return;
    }
    if (rendermode == 3) {
        renderPost1();
        if (cancelled == 1) {
            discard();
            return;
        }
        // The name comes from the part stored by menurender, not from the current selection, which
        // may have moved. The part stays stored, since renderPartFinish copies its settings.
        const QString name = compositionnames::renderName(partBeingRendered ? partBeingRendered->name : QString(),
                                                          Kind::Part);
        amo::RecSaveUncompressed(audio, Globals::madeFolder(audioFolder()), name, nullptr,
                                 QStringLiteral("compLayer render part"), indd, 1, 0);
        return;
    }
    if (rendermode == 6) {
        renderPost1();
        if (cancelled == 1)
            discard();
        else
            renderFinish_quickrender(audio);
        return;
    }
    if (rendermode == 4 || rendermode == 5) {
        renderPost1();
        if (cancelled == 1) {
            discard();
            return;
        }
        const Ref<FolderItem> folder = Globals::madeFolder(audioFolder());
        QString name;
        QString afterMode;
        if (rendermode == 4) {
            name = compositionnames::renderName(LayerBeingRendered ? LayerBeingRendered->name : QString(),
                                                Kind::Track);
            LayerBeingRendered = nullptr;
            afterMode = QStringLiteral("compLayer render layer");
        } else {
            afterMode = QStringLiteral("compLayer render sub");
            if (!subpartofmain) {
                const Ref<FolderItem> free =
                    folder ? libpaths::ChildMultiple(folder, QStringLiteral("main render"), 0, 0) : nullptr;
                name = free ? free->Name() : QStringLiteral("main render");
            } else {
                name = compositionnames::safeName(subpartofmain->name, Kind::Part) + QStringLiteral(" render");
                // Walks backwards so that a removal does not shift the rows still to be visited.
                // The comparison ignores case, so a layer named "MAIN" goes too.
                for (std::int64_t k = subpartofmain->layerCount() - 1; k >= 0; --k)
                    if (subpartofmain->layer[std::size_t(k)]->name.compare(QLatin1String("Main"),
                                                                           Qt::CaseInsensitive) == 0)
                        subpartofmain->removeLayer(k);
                if (folder) {
                    // The name is fixed for a given part, so the file of an earlier render is
                    // deleted to free it.
                    const Ref<FolderItem> earlier = folder->Child(name + QStringLiteral(".wav"));
                    if (earlier && earlier->Exists())
                        earlier->Delete();
                }
            }
        }
        amo::RecSaveUncompressed(audio, folder, name, nullptr, afterMode, indd, 1, 0);
        return;
    }
    // Modes 0 and 1: the audio, also a cancelled render's, opens for review.
    renderPost1();
    // renderStart stores this row after its own selection, so for a render over several parts it
    // is the first valid part's row.
    if (const Ref<compLayerList> parts = list(0))
        parts->listn(renderStartListN, true);
    amo::RecOpenEditor(audio);
}

void compLayer::renderPartFinish(const Ref<FolderItem>& file)
{
    if (!file)
        return;
    auto part = New<compLayerPart>();
    part->name = Module1::namex(file->Name());
    part->clp = this;
    const Ref<compLayerPart> source = partBeingRendered;
    // The local reference keeps the source alive while the member is cleared, so a later call
    // cannot copy from an old part.
    partBeingRendered = nullptr;
    if (source) {
        // The source's repeats are in the audio: the new part plays once
        // over all of them.
        part->bpmv = source->bpmv;
        part->lenmodev = source->lenmodev;
        // nrepeatsv counts the extra rounds, hence the plus one: a lenv of 8 with nrepeatsv 2
        // becomes 24, and the length in beats grows by the same factor.
        part->lenv = source->lenv * double(source->nrepeatsv + 1);
        part->lenBPM(source->lenBPM() * (source->nrepeatsv + 1));
        part->fadein = source->fadein;
        part->fadeout = source->fadeout;
        part->gridModev = source->gridModev;
        part->gridPosSnap = source->gridPosSnap;
        part->gridAdjustv = 0;
        part->scaleLengthToRatev = source->scaleLengthToRatev;
    }
    // The addLayer call below is not given the new part, so the part has to be in the document
    // first.
    addPart(part, nullptr);
    part->update();
    auto entry = New<plit>(Globals::FileToSong(file, false));
    entry->pstarttime = 0;
    addLayer(nullptr, entry, nullptr, 0);
}

void compLayer::renderLayerAddFinish(const Ref<FolderItem>& file)
{
    if (!file)
        return;
    addLayer(nullptr, New<plit>(Globals::FileToSong(file, false)), nullptr, 0);
}
