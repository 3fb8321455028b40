// A part's layer list and selection, what its selected layers have in
// common, its copies and its links.
#include "composition/complayerpart.h"

#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/bridge/amo.h"
#include "model/effects/effchain.h"
#include "platform/checked.h"
#include "platform/softlib.h"

#include <algorithm>

using platform::Ref;

// ---- Layers and selection ---------------------------------------------------

void compLayerPart::addLayer(const Ref<plit>& entry)
{
    auto added = platform::New<complayerLayer>(entry, this);
    added->cp = this;
    // The layers of the same file lend it their file effect.
    if (clp)
        clp->updateFileEffectNew(added);
    // Appended last, so the new layer is not yet in the part's list while updateFileEffectNew
    // runs.
    layer.push_back(added);
}

// Only binds and appends: unlike addLayer it looks up no file effect, and it does not take the
// layer out of a part that held it before.
void compLayerPart::addLayerL(const Ref<complayerLayer>& added)
{
    if (!added)
        throw platform::MissingObjectException("composition part: no layer to add");
    added->cp = this;
    layer.push_back(added);
}

void compLayerPart::removeLayer(std::int64_t index)
{
    // This reference keeps the layer alive past the erase. prepareDelete runs while the layer is
    // still in the list, and the document updates its layers only once it is gone.
    const Ref<complayerLayer> removed = platform::At(layer, index);
    removed->prepareDelete();
    layer.erase(layer.begin() + index);
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    clp->cp_updateLayers(0);
}

// Needs at least one layer: an empty part passes index -1 to the checked access.
const Ref<complayerLayer>& compLayerPart::lastlayer() const
{
    return platform::At(layer, layerCount() - 1);
}

bool compLayerPart::selectedL(std::int64_t index) const
{
    if (index < 0)
        platform::throwOutOfRange(index, layerCount());
    // An index past the end answers false, while a negative one throws. The setter below ignores
    // both.
    return index < layerCount() && layer[std::size_t(index)]->selected;
}

void compLayerPart::selectedL(std::int64_t index, bool value)
{
    if (index >= 0 && index < layerCount())
        layer[std::size_t(index)]->selected = value;
}

std::int64_t compLayerPart::SelCount() const
{
    return std::count_if(layer.begin(), layer.end(), [](const Ref<complayerLayer>& l) { return l->selected; });
}

// Compares by identity, so a copy of a storage part does not count as stored. The result 0 means
// only "not in storage"; it does not prove that the part is in a folder.
std::int64_t compLayerPart::type() const
{
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    const auto& kept = clp->storage;
    return std::any_of(kept.begin(), kept.end(), [this](const Ref<compLayerPart>& p) { return p.get() == this; }) ? 1
                                                                                                                  : 0;
}

Ref<compLayerList> compLayerPart::getlist() const
{
    // type() fails first for a part of no document.
    const std::int64_t storagePart = type();
    return clp->list(storagePart == 0 ? 1 : 3);
}

std::int64_t compLayerPart::firstSelected() const
{
    // Finds the lowest flagged position, so flags off, on, on give 1.
    const auto firstFlagged = [this]() -> std::int64_t {
        for (std::size_t i = 0; i < layer.size(); ++i)
            if (layer[i]->selected)
                return std::int64_t(i);
        return -1;
    };
    // A part of no document has no list: its layers' own flags answer.
    if (!clp)
        return firstFlagged();
    const Ref<compLayerList> shown = getlist();
    // The list caches the row, with -2 meaning not worked out yet, since -1 is a real answer for
    // no selection. Code that changes the selected flags directly keeps getting the old row until
    // listnSet_t is set back to -2.
    if (shown->listnSet_t != -2)
        return shown->listnSet_t;
    shown->listnSet_t = firstFlagged();
    return shown->listnSet_t;
}

Ref<complayerLayer> compLayerPart::selLayer() const
{
    const std::int64_t row = listn();
    // The range is checked against the current layers because the row can come from the list's
    // cache and be older than the last change to them.
    return row < 0 || row >= layerCount() ? nullptr : layer[std::size_t(row)];
}

void compLayerPart::listNL(std::int64_t row)
{
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    clp->list(1)->listn(row, true);
}

void compLayerPart::Change()
{
    if (!amo::audioStartupOK)
        return;
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    // The engine composition's selected layer and the effect panel follow
    // the part once the document holds its engine composition and view.
    platoView();
    lastsel = firstSelected();
}

// Tears down in a fixed order: layers, effect state, vocoder, engine halves, effect chains. The
// document pointer is cleared last, so whatever lets go earlier can still reach the document
// through the part.
void compLayerPart::prepareDelete()
{
    for (const Ref<complayerLayer>& each : layer) {
        if (!each)
            throw platform::MissingObjectException("composition part: a missing layer");
        each->prepareDelete();
    }
    // The local reference keeps the entry alive to the end of the method, although the part itself
    // no longer has one.
    const Ref<plit> effect = effItem;
    effItem = nullptr;
    if (!effect || !effect->pst())
        throw platform::MissingObjectException("composition part: no effect entry");
    const Ref<pplastate>& state = effect->pst();
    // Must come before the chains are released below, while their current settings can still be
    // stored in the preset.
    state->effChaintoPreset();
    // The engine must stop playing the part's vocoder before it goes.
    if (compvocp) {
        compvocp->detach(*this);
        compvocp->clp = nullptr;
    }
    for (clPart* half : xh)
        if (half)
            VORTA(compLayer_partAboutToDelete)(half);
    for (const Ref<effChain>& chain : state->effc)
        if (chain)
            chain->releas(-1);
    clp = nullptr;
}

// ---- What the selected layers have in common --------------------------------

namespace {

// Whether some selected layer passes, and whether some selected layer fails.
template <class Test>
std::pair<bool, bool> selectedMarks(const std::vector<Ref<complayerLayer>>& layers, Test test)
{
    // Both marks stay false when nothing is selected, so each caller's formula decides that case:
    // "passed and not failed" gives false, "not failed" gives true. Unselected layers are never
    // tested.
    bool passed = false;
    bool failed = false;
    for (const Ref<complayerLayer>& each : layers) {
        if (!each)
            throw platform::MissingObjectException("composition part: a missing layer");
        if (each->selected)
            (test(*each) ? passed : failed) = true;
    }
    return {passed, failed};
}

} // namespace

bool compLayerPart::allSelectedAreDisabled(std::int64_t v) const
{
    return !selectedMarks(layer, [v](const complayerLayer& l) { return l.disabledv == v; }).first;
}

bool compLayerPart::allSelectedAreLinked() const
{
    // The first linked layer that is selected sets the number the others must share. Links 4, 4
    // pass, while 4, 7 and 4, 0 fail, and a single selected layer with a link passes. The test
    // therefore carries state from layer to layer and must run once for each, in order.
    std::int64_t remembered = -1;
    const auto [passed, failed] = selectedMarks(layer, [&remembered](const complayerLayer& l) {
        if (l.link == 0 || (remembered != -1 && l.link != remembered))
            return false;
        remembered = l.link;
        return true;
    });
    return passed && !failed;
}

std::int64_t compLayerPart::allSelectedHaveEditAny() const
{
    const auto [passed, failed] = selectedMarks(layer, [](const complayerLayer& l) { return l.editAny != 0; });
    return passed && !failed ? 1 : 0;
}

// Every selected layer must be in an edit-any group and also have editanytype 1; one layer of
// another kind makes the answer 0.
std::int64_t compLayerPart::allSelectedHaveEditAnyFX() const
{
    const auto [passed, failed] =
        selectedMarks(layer, [](const complayerLayer& l) { return l.editAny != 0 && l.editanytype == 1; });
    return passed && !failed ? 1 : 0;
}

bool compLayerPart::AnySelectedMute() const
{
    return selectedMarks(layer, [](const complayerLayer& l) { return l.mute; }).first;
}

bool compLayerPart::AnySelectedSolo() const
{
    return selectedMarks(layer, [](const complayerLayer& l) { return l.solo; }).first;
}

// True when no selected layer is unmuted, and so also true for an empty selection, where
// AnySelectedMute is false.
bool compLayerPart::AllSelectedMute() const
{
    return !selectedMarks(layer, [](const complayerLayer& l) { return l.mute; }).second;
}

bool compLayerPart::AllSelectedSolo() const
{
    return !selectedMarks(layer, [](const complayerLayer& l) { return l.solo; }).second;
}

void compLayerPart::DisableSelected(std::int64_t v)
{
    // Goes through the setter rather than the field, because the setter ends with update() and so
    // passes the change on to the engine.
    for (std::size_t i = 0; i < layer.size(); ++i)
        if (layer[i]->selected)
            layer[i]->Disabled(v);
}

void compLayerPart::UnsoloAll()
{
    // Covers all layers, selected or not. The field is written directly, so update() has to follow
    // to send it.
    for (std::size_t i = 0; i < layer.size(); ++i) {
        layer[i]->solo = false;
        layer[i]->update();
    }
}

// ---- Copies and links ---------------------------------------------------------

void compLayerPart::pastetoThis(const Ref<compLayerPart>& target, std::int64_t flag) const
{
    if (!target)
        throw platform::MissingObjectException("composition part: nothing to paste onto");
    compLayerPart& t = *target;
    // Most values are plain field copies that send nothing to the engine. Name, layers, delay,
    // movie and effect entry are not copied here; Duplicate adds those itself.
    t.bpmv = bpmv;
    t.fadein = fadein;
    t.fadeout = fadeout;
    t.fadeinoutmax = fadeinoutmax;
    t.gain = gain;
    t.editAnyp = editAnyp;
    t.gridModev = gridModev;
    t.gridPosSnap = gridPosSnap;
    t.gridLenMode = gridLenMode;
    t.gridAdjustv = gridAdjustv;
    t.crossfv = crossfv;
    t.isCuev = isCuev;
    t.lenmodev = lenmodev;
    t.lenv = lenv;
    // Called once tempo, length mode and length are already those of the source, so the setter
    // works on the copied values.
    t.lenBPM(lenBPM());
    if (flag == 0)
        t.nRepeats(nrepeatsv);
    t.scaleLengthToRatev = scaleLengthToRatev;
}

Ref<compLayerPart> compLayerPart::Duplicate(std::int64_t mode) const
{
    // The copy has no document, and its layers are appended without a part. arrPasteRename fills
    // in both when the copy is placed.
    auto copy = platform::New<compLayerPart>(true);
    pastetoThis(copy, 0);
    if (mode != 1)
        copy->editAnyp = 0;
    copy->name = name;
    copy->mov = mov;
    if (movpl)
        copy->movpl = movpl->Duplicate(QString());
    for (const Ref<complayerLayer>& source : layer)
        copy->layer.push_back(source->Duplicate());
    copy->delay = delay;
    if (!effItem || !effItem->pst())
        throw platform::MissingObjectException("composition part: no effect entry");
    // Stores the live effect chains in the preset first, so that the duplicated entry carries the
    // current settings and not the last stored ones.
    effItem->pst()->effChaintoPreset();
    copy->effItem = effItem->Duplicate(QString());
    copy->selected = selected;
    if (compvocp)
        copy->compvocp = compvocp->Duplicate();
    // The copy's own clp is still null, so the source's document supplies the numbers. Linked
    // groups in the copy thus get links of their own, and a layer without a partner in the copy
    // loses its link.
    copy->Relink(clp);
    return copy;
}

std::int64_t compLayerPart::LinkGetUniqID() const
{
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    return clp->LinkGetUniqID();
}

void compLayerPart::LinkSelected(std::int64_t flag)
{
    // Fetched once before the loop so that all selected layers share one number. Any flag other
    // than 0 gives them 0, which unlinks them.
    const std::int64_t id = flag == 0 ? LinkGetUniqID() : 0;
    for (const Ref<complayerLayer>& each : layer)
        if (each->selected)
            each->link = id;
    DeckSaveAsStartLink(-1);
}

// The passed document comes first, which lets a part that belongs to none be relinked; with null
// the part's own document is used.
void compLayerPart::Relink(compLayer* document) { complayermod::RelinkItems(document ? document : clp, layer); }
