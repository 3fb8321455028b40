// The transition view's model: its construction, content state, fade
// highlight, copy of the shown transition and its reading of its navigator
// and effects panel.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/ttransi.h"
#include "platform/clock.h"
#include "ui/decks/wavecpic.h"
#include "ui/lists/songlistsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"

#include <algorithm>

using platform::Ref;

namespace {

// Gives 0 for a missing entry and for an entry without a song alike, so callers need no null check
// before comparing ids.
std::int64_t libraryId(const Ref<plit>& entry)
{
    if (!entry || !entry->Song())
        return 0;
    return entry->Song()->LibraryUniqueID;
}

} // namespace

transViewsc::transViewsc()
{
    helpWheret = QStringLiteral("Transition Editor");
    wid = 906;
    hei = 160;
}

transViewsc::~transViewsc() = default;

void transViewsc::Redraw()
{
    ++redraws;
    Draw(nullptr, false, false);
}

void transViewsc::Construct() { ContentOK(true, 1); }

void transViewsc::ContentOK(bool noRedraw, std::int64_t value)
{
    // The test reads the state and song id left by the previous call, so it must run before both
    // are overwritten below. In a visible view, state 3 and then 0 for song 42 plays the sound; a
    // repeated 0, or a 0 with song 43 now in entry A, stays silent.
    if (ContentOKv != 0 && value == 0 && s_Visibleget() && item[0] && libraryId(item[0]) == contentokplid) {
        ++readySounds;
        amo::playSimpleSound(QStringLiteral("transitioneditable"), 0, true, true);
    }
    contentokplid = libraryId(item[0]);
    ContentOKv = value;
    if (!noRedraw)
        Redraw();
}

// A missing decoder for B does not hold the view back: once A's is done, the state is 0.
void transViewsc::SetContentOKWithConverters(const Ref<pconv>& a, const Ref<pconv>& b)
{
    std::int64_t state = 0;
    if (!a)
        state = 1;
    else if (!a->Done())
        state = 3;
    else if (b && !b->Done())
        state = 3;
    ContentOK(true, state);
}

void transViewsc::UpdateChange(std::int64_t kind)
{
    // The reference passed on may be empty, since the fade setters come here without a shown
    // transition too.
    if (Changed)
        Changed(transiv, kind);
}

void transViewsc::timer()
{
    // A deadline of 0 means no highlight is pending. The highlight ends after the deadline tick,
    // not on it: with 1000 it goes at the first call from 1001 on.
    if (fadesvisible1ticks > 0 && platform::Ticks() - fadesvisible1ticks > 0) {
        fadesvisible1ticks = 0;
        fadesvisible1 = 0;
        Redraw();
    }
}

void transViewsc::Copy(std::int64_t mode)
{
    if (!transiv)
        return;
    // The presets go into the duplicate, so the shown transition keeps its own values. With none
    // shown, the earlier copy stays.
    copyTrans = transiv->Duplicate();
    if (mode == 1)
        SavePresetAddEff(copyTrans);
}

std::int64_t transViewsc::EditIndex() const { return sublist ? std::min<std::int64_t>(1, sublist->audioNavi) : 0; }

bool transViewsc::FXEdit() const
{
    // The panel is held weakly, so it is fetched once and tested before use.
    const Ref<transEffDisp> panel = fxmain.Get();
    return FXMode[3] == 1 && panel && panel->CurEff();
}

bool transViewsc::FXEdit_noneditable() const
{
    const Ref<transEffDisp> panel = fxmain.Get();
    return FXMode[3] != 1 && panel && panel->CurEff();
}

std::int64_t transViewsc::FxIndex(bool) const
{
    const Ref<transEffDisp> panel = fxmain.Get();
    return panel ? panel->listn(0) : -1;
}

// The transition the fade-type choices act on: the one the view shows and
// edits, else the one of entry A.
static Ref<ttransi> fadeTypeTarget(const transViewsc& view)
{
    if (view.transiv)
        return view.transiv;
    return view.item[0] ? view.item[0]->transi() : nullptr;
}

void transViewsc::FadeOutType(std::int64_t type)
{
    if (const Ref<ttransi> shown = fadeTypeTarget(*this))
        shown->fadeouttypeval = type;
    UpdateChange(0);
}

void transViewsc::FadeInType(std::int64_t type)
{
    if (const Ref<ttransi> shown = fadeTypeTarget(*this))
        shown->fadeintypeval = type;
    UpdateChange(0);
}

std::int64_t transViewsc::FadeOutType() const { return transiv ? transiv->fadeouttypeval : 0; }

std::int64_t transViewsc::FadeInType() const { return transiv ? transiv->fadeintypeval : 0; }
