/*
 * Connects the transition view's events to the playlist, the preview players, the effects panel
 * and the menus. The constructor installs the handlers; a changed transition goes through
 * OnChanged, which refreshes the playlist and then starts a preview or lets FollowRunningPreview
 * adjust the running one. That step compares the transition with a snapshot held by the editor and
 * renews it at the end, so each change is measured against the one before. Several handlers do
 * nothing in manual mixing.
 */
#include "ui/main/transitionview/transviewscra.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/filemod.h"
#include "model/decks/mawradecks.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transitionnavigatorsc.h"

using platform::Ref;

namespace {

// Ticks until the main playlist recomputes its clock times after a change.
constexpr std::int64_t kListTimesTicks = 90;

} // namespace

transviewscra::transviewscra()
{
    // The handlers hold a plain pointer to this view, so a copy of one kept elsewhere must not be
    // called after the view is gone.
    Changed = [this](const Ref<ttransi>& t, std::int64_t kind) { OnChanged(t, kind); };
    ChangeFadeInFilterType = [this](std::int64_t x, std::int64_t y) { OnChangeFilterType(true, x, y); };
    ChangeFadeOutFilterType = [this](std::int64_t x, std::int64_t y) { OnChangeFilterType(false, x, y); };
    ComingNextStartTime = [this] { return OnComingNextStartTime(); };
    CueUpcoming = [this] { OnCueUpcoming(); };
    NaviChanged = [this] { OnNaviChanged(); };
    NaviChanged2 = [this] { OnNaviChanged2(); };
    DefaultReplaced = [](const Ref<fadtem>& templ) { OnDefaultReplaced(templ); };
}

void transviewscra::OnDefaultReplaced(const Ref<fadtem>& templ)
{
    // Set before the redraw, so that the selector is drawn with the new default in place.
    maw::SetDefaultFade(templ, false);
    if (const Ref<maincontrolssc> controls = platform::Cast<maincontrolssc>(mawra::maincontrolsp))
        if (controls->fadesel)
            controls->fadesel->Draw(nullptr, false, false);
}

// The playlist is refreshed in every mix mode; the preview part is skipped in manual mixing. The
// change of kind 2 is the one that starts a preview when none is running.
void transviewscra::OnChanged(const Ref<ttransi>& transition, std::int64_t kind)
{
    maw::UpdTransPlay(0);
    if (sublist) {
        sublist->TimeEvent(0, kListTimesTicks);
        sublist->Draw(-1);
    }
    if (Globals::mmoMan())
        return;
    const Ref<ppla> a = mawra::previewPlayer(0);
    const Ref<transitioneditormaw>& editor = mawra::transitioneditormawp;
    // A player A that plays without a transition does not count as a running preview.
    const bool running = a && a->IsPlaying() && a->hastransition;
    if (!running) {
        if (kind == 2 && editor)
            editor->PlayTransitionPreview();
        return;
    }
    if (!transition || !editor)
        return;
    FollowRunningPreview(*editor, *transition);
}

// Moves the running preview along with an edit, touching only what differs from the snapshot.
// Without a snapshot nothing is stopped, moved or cued, and this call just takes the first one.
void transviewscra::FollowRunningPreview(transitioneditorcontainer& editor, const ttransi& transition)
{
    const Ref<ppla> a = mawra::previewPlayer(0);
    const Ref<ppla> b = mawra::previewPlayer(1);
    const Ref<ttransi> snapshot = editor.LastTransitionPreviewtransi;
    bool startMoved = false;
    // Entry B enters elsewhere: it is started again by the preview when due.
    if (snapshot && snapshot->OffsetA != transition.OffsetA && b)
        b->Stop();
    if (snapshot && snapshot->PreviewStartA != transition.PreviewStartA) {
        if (b)
            b->Stop();
        // The preview start is relative to adjust: with adjust 200 and PreviewStartA 10 player A
        // goes to 210. A change of adjust alone does not move it.
        a->Position(false, false, 0, transition.adjust + transition.PreviewStartA);
        startMoved = true;
    }
    const Ref<plit>& entryA = item[0];
    const double sampleOffset = transitioneditorcontainer::ShownSampleOffset(entryA);
    // Without a snapshot nothing is known to have moved; the snapshot is
    // taken all the same.
    if (entryA && (startMoved || (snapshot && snapshot->tempSmpOffset != sampleOffset))) {
        // Index 0 goes with effect container 8 and deck view 3, index 1 with container 9 and deck
        // view 4. An index without an entry in smp leaves both as they are.
        for (std::int64_t i = 0; i < 2; ++i) {
            if (!std::as_const(entryA->smp)[std::size_t(i)])
                continue;
            if (const Ref<effChain> chain = effm::getContainer(8 + i, 9))
                chain->reset(0);
            const Ref<deckaltviewsc>& deck = playbackOptions::deckaltview[std::size_t(3 + i)];
            if (deck && deck->placue)
                deck->placue->Cue(false, 0, 0);
        }
    }
    // The snapshot has to be an object of its own: if it shared the edited transition, it would
    // change with it and the next comparison would find no difference.
    editor.LastTransitionPreviewtransi = transition.Duplicate();
    // Stored from the same function that the comparison above uses, so an unchanged offset
    // compares equal on the next call.
    editor.LastTransitionPreviewtransi->tempSmpOffset = transitioneditorcontainer::ShownSampleOffset(entryA);
}

void transviewscra::OnChangeFilterType(bool fadeIn, std::int64_t x, std::int64_t y)
{
    // The menu opens only while the main transition view has no content and mixing is not manual.
    const Ref<transViewsc>& main = mawra::fadeview;
    if ((main && main->ContentOKv != 0) || Globals::mmoMan())
        return;
    auto menu = platform::New<DMenu>();
    menu->name = fadeIn ? QStringLiteral("FadeInFilterFieldMenu") : QStringLiteral("FadeOutFilterFieldMenu");
    // The order is the type number: a type of 1 puts the check mark on Lowpass.
    const char* names[] = {"Volume", "Lowpass", "Highpass"};
    for (std::int64_t k = 0; k < 3; ++k) {
        menu->AddItem(QString::fromLatin1(names[k]), QString());
        // LastChecked has to follow its AddItem directly, as it marks the item added last.
        if ((fadeIn ? FadeInType() : FadeOutType()) == k)
            menu->LastChecked(true);
    }
    // The click position is relative to this view, so the view's own position is added for the
    // window's canvas.
    if (Globals::mainWindow && Globals::mainWindow->interf)
        menu->Show(Globals::mainWindow->interf, x + RealLeft(), y + RealTop());
}

double transviewscra::OnComingNextStartTime()
{
    const Ref<plit> next = sublist ? sublist->AudioItemN(1, 0) : nullptr;
    // The result 0 can also mean that there is no playlist or no next audio row.
    return next ? next->StartTime(0, false) : 0;
}

void transviewscra::OnCueUpcoming()
{
    if (Globals::mmoMan())
        return;
    const Ref<ppla> d = mawra::deckPlayer(Globals::otherdeck);
    if (!d)
        return;
    // A deck that is already cued or playing is left alone, unless player_state_loopwithin(-1)
    // holds. The cue goes to the start time of the deck's own entry, and a deck without one is
    // skipped.
    const bool idle = !d->IsPlaying() && !d->IsCued;
    if ((idle || d->player_state_loopwithin(-1)) && d->TheItem)
        d->CueNoUser(d->TheItem->StartTime(0, false), false);
}

void transviewscra::OnNaviChanged()
{
    // Done even without a main window; only the effects panel depends on it.
    filemod::UpdateConverterList(false, 0);
    if (Globals::mainWindow && Globals::mainWindow->pTransEff)
        Globals::mainWindow->pTransEff->SetChains();
}

// Without the window or its navigator there is nothing to redraw, and either knob may be missing
// on its own.
void transviewscra::OnNaviChanged2()
{
    // The knobs show the thresholds of the pair now shown.
    if (!Globals::mainWindow || !Globals::mainWindow->TransitionNavigator)
        return;
    for (const Ref<knob28RA>& knob : {Globals::mainWindow->TransitionNavigator->sknob,
                                      Globals::mainWindow->TransitionNavigator->eknob})
        if (knob)
            knob->Draw(nullptr, false, false);
}
