// A composition document's construction and defaults, its reset to an empty
// document and the re-creation of its engine side.
#include "composition/complayer.h"
#include "composition/compositionpanels.h"

#include "base/globals/appstate.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/songs/song.h"
#include "platform/softlib.h"

using platform::Ref;

Ref<clFolder> clFolder::Duplicate(std::int64_t mode) const
{
    auto copy = platform::New<clFolder>();
    for (const Ref<compLayerPart>& source : part)
        copy->part.push_back(source->Duplicate(mode));
    return copy;
}

void clFolder::prepareDelete()
{
    for (const Ref<compLayerPart>& each : part)
        each->prepareDelete();
}

compLayer::compLayer(std::int64_t index) : indd(index)
{
    clextp->clp = this;
    clextp->tempcompvocp->clp = this;
    fold.push_back(platform::New<clFolder>());
    for (std::size_t n = 0; n < lists.size(); ++n) {
        lists[n] = platform::New<compLayerList>();
        lists[n]->mode = std::int64_t(n);
        lists[n]->clp = this;
    }
    view = compositionPanels().newEditorView(*this);
    clextp->Constructor(*this);
    // Without the engine library (documents built for tests of the file and
    // the structure) the document keeps its values and sends nothing.
    if (platform::engineLibraryFound())
        Cp_new();
    Cp_conn(1);
    DefaultOptions();
    effItemNew();
    limiterNew();
}

void compLayer::limiterNew()
{
    pmband = platform::New<mbandlimobj>();
    try {
        compositionPanels().newLimiter(*this, *pmband, cp_compLayer_getptr(2, 0, 0, 0));
        // A new engine limiter runs; the stage starts switched off, and the
        // engine follows the stage.
        pmband->enabled(pmband->enabledv);
    } catch (const platform::FunctionNotFoundException&) {
        // An engine without the limiter's or the effect chains' exports: the
        // stage keeps its settings (and its panel, when made) without them.
    }
}

void compLayer::DefaultOptions()
{
    wideascrossf = compSetting(QStringLiteral("wide as crossfade"), 0);
    name = QStringLiteral("Untitled");
    playmode(0);
    repeatMode(0);
    stopAllOnPartChange = 1;
    AutoSelectPart = 1;
    master(0.5);
    CrossAd(0.5);
    headphones(0);
    limiter(0);
    showFolders = 1;
    notes = platform::New<notesCont>();
    clextp->Cp_update();
}

void compLayer::reset()
{
    Cp_disconn(1);
    Cp_openingNewclFile();
    for (const Ref<clFolder>& folder : fold)
        folder->prepareDelete();
    fold.clear();
    fold.push_back(platform::New<clFolder>());
    storage.clear();
    // A reset document holds none of the parts these pointed at.
    lastCurp = nullptr;
    addfold_lastadded = nullptr;
    if (effItem) {
        if (effItem->PlayerState)
            effItem->PlayerState->effc = {};
        effItem = nullptr;
    }
    name.clear();
    DefaultOptions();
    cp_updateLayers(0);
    Cp_conn(1);
    list(0)->DeleteAllRows(true);
    list(1)->DeleteAllRows(true);
}

void compLayer::ResetMain()
{
    // The notes window belongs to the document that is reset.
    if (notesw) {
        compositionPanels().closeNotesWindow(*this);
        notesw = nullptr;
    }
    reset();
    effItemNew();
    pmband->init();
    pmband->effinit();
    listN(0);
    savefile = nullptr;
}

void compLayer::Recreate()
{
    ++engineRecreates;
    if (platform::engineLibraryFound())
        Cp_new();
    Cp_conn(0);
    Cross(crossf);
    headphones(headphonesf);
    isCueSet(isCuev);
    master(masterv);
    playmode(playmodev);
    repeatMode(repeatmodev);
    RTMode(RTMode());
    limiter(limiterv);
    cp_updateLayers(0);
    const Ref<compLayerList>& parts = list(0);
    if (parts->listnSet_t >= 0)
        parts->listn(parts->listnSet_t, true);
}

void compLayer::ClearFile(const Ref<platform::FolderItem>& file)
{
    const Ref<Song> song = Globals::PathToSong(QString(), file, false, nullptr);
    if (!song)
        return;
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (const Ref<complayerLayer>& each : part->layer)
                if (each->item && each->item->Path() == song->path())
                    if (const Ref<ppla> player = each->pla())
                        player->Reset(false);
}

void compLayer::morecontrolsupdate()
{
    CompositionPanels& panels = compositionPanels();
    const std::int64_t height =
        morecontrols[0] != 1 ? 230 : panels.editorExtraControlsTall(*this) ? 580 : 310;
    const std::int64_t old = panels.editorHeight(*this, height);
    if (old != height && Globals::LaunchFinished)
        panels.relayoutMain();
}
