/*
 * Runs a preview of the shown transition on two private players and answers the controls around
 * the transition view. Constructor has to run first, because starting and stopping use both
 * players without a null test. Events pass through interfacEvents, which deals with the toggles
 * and the solo switch and hands the rest to the subclass hook. The solo value outlives a single
 * preview: it is sent to the preview system at each start, and a change during playback is passed
 * on at once. The copy of the transition exists only from a start until the next stop.
 */
#include "ui/transitions/transitioneditorcontainer.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transitionswitchsc.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <utility>

using platform::New;
using platform::Ref;
using platform::Variant;

void transitioneditorcontainer::Constructor()
{
    scContainer::Constructor();
    // Players 10 and 11 open into the preview system's transition-preview
    // places 0 and 1 and hand their transition chains over as kind 1, in
    // their own slot; each has its mixer state from the start, as the mixer
    // binding of the main window reaches them through the states it shows.
    for (std::size_t i = 0; i < TransitionPreview.size(); ++i) {
        Ref<ppla>& player = TransitionPreview[i];
        player = New<ppla>();
        // The position in the pair and the player number differ: position 0 is player 10 and
        // position 1 is player 11. These fields, the list and the transition mode are set before
        // Construct so that they are in place when it runs.
        player->ind_ = std::int64_t(i);
        player->indd = 10 + std::int64_t(i);
        player->list = mawra::sublist;
        player->transiMode = 1;
        player->Construct(QString(), 0);
    }
}

bool transitioneditorcontainer::adders()
{
    playbutton = New<fourmodebuttonRA>();
    playbutton->ssname(QStringLiteral("play"));
    playbutton->wid = 75;
    playbutton->hei = 42;
    playbutton->picFromName(imageModul::picname(QStringLiteral("crtransitionplay")));
    adder(0, playbutton, 931, 7, false);

    zoomer = New<fzoomsubvert>();
    zoomer->ssname(QStringLiteral("zoom"));
    zoomer->wid = 21;
    zoomer->hei = 69;
    adder(0, zoomer, 918, 59, false);

    // The caption buttons are named after their captions and renamed.
    const auto captioned = [this](const char* caption, const char* name, std::int64_t left) {
        auto button = New<fourmodebuttonRA>(QString::fromLatin1(caption), QString(), false, 0);
        // interfacEvents compares "Fx" and "Sm", not the captions, so without this name the
        // button's events would match neither toggle.
        button->ssname(QString::fromLatin1(name));
        adder(0, button, left, 138, false);
    };
    captioned("Effects", "Fx", 991);
    captioned("Sample", "Sm", 1001);

    transitionsolobutton = New<transitionswitchsc>();
    transitionsolobutton->ssname(QStringLiteral("solo button"));
    transitionsolobutton->wid = transitionswitchsc::cellWidth;
    transitionsolobutton->hei = transitionswitchsc::cellHeight;
    adder(0, transitionsolobutton, 990, 130, false);
    return Event_eadders();
}

// A question about a toggle returns at once, but a press does not: after the toggle is flipped,
// control runs on to the end, so the subclass hook is given the press too.
Variant transitioneditorcontainer::interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                                  std::int64_t subIndex, const Ref<sc>& control, bool get,
                                                  bool set)
{
    if (name == QLatin1String("Fx")) {
        if (kind == 0)
            return Variant(Globals::IsTransitionEffects());
        if (kind == 2)
            Globals::SetIsTransitionEffects(false, !Globals::IsTransitionEffects());
    } else if (name == QLatin1String("Sm")) {
        const QString key = QStringLiteral("transition sample");
        // A setting that was never stored reads as 0, and missing preferences also answer off.
        if (kind == 0)
            return Variant(Globals::Prefs && Globals::Prefs->Int(key, 0) == 1);
        if (kind == 2 && Globals::Prefs) {
            // Swaps 0 and 1, which holds as long as nothing else is stored under this key. The
            // refresh follows, so the interface is updated with the new value.
            Globals::Prefs->SetInt(key, 1 - Globals::Prefs->Int(key, 0));
            mainwindow::requests().UpdUI(false, 0, 0);
        }
    } else if (name == QLatin1String("Nv")) {
        if (kind == 0)
            return Variant(Globals::IsTransitionNavigator());
        if (kind == 2)
            Globals::SetIsTransitionNavigator(false, !Globals::IsTransitionNavigator());
    }
    // The solo switch is recognised by identity, and by the get and set flags instead of name and
    // kind. A set only stores the value here; the notice and the message to a running preview
    // belong to TransitionSolo.
    if (control && control == transitionsolobutton) {
        if (get)
            return Variant(transitionsolovalue);
        if (set)
            transitionsolovalue = value.IntegerValue();
    }
    return Event_interfacEvents(name, value, kind, subIndex, control);
}

void transitioneditorcontainer::TransitionSolo(bool silent, std::int64_t value)
{
    static const char* const notices[] = {"Off", "Bottom", "Top"};
    // Stored before the redraw, because the switch is answered from this field in interfacEvents.
    transitionsolovalue = value;
    if (transitionsolobutton)
        transitionsolobutton->Draw(nullptr, false, false);
    // The range test guards the index into notices: 1 shows "Bottom" and 2 shows "Top". A value
    // outside 0 to 2 is still stored, but without a notice.
    if (!silent && value >= 0 && value <= 2)
        mawra::ViewValue(QStringLiteral("Preview Solo"), QString::fromLatin1(notices[value]));
    const Ref<ppla>& first = TransitionPreview[0];
    // The preview system is told only while player 0 is playing a transition. Otherwise the stored
    // value waits for PlayTransitionPreview, which sends it at the next start.
    if (Globals::mmoAS() && first && first->IsPlaying() && first->hastransition && amo::Previewsyshap())
        amo::SetTransitionPreviewSoloMode(value);
}

void transitioneditorcontainer::Transitionplaybuttonaction()
{
    const Ref<ppla>& first = TransitionPreview[0];
    if (first && first->player_state_playinga())
        StopTransitionPreview();
    else
        PlayTransitionPreview();
}

void transitioneditorcontainer::PlayTransitionPreview()
{
    const Ref<transViewsc> view = mawra::fadeview;
    // These early exits come before any player is touched, so a refused start leaves the preview
    // as it was.
    if (!view || view->ContentOKv != 0 || Globals::mmoMan())
        return;
    const Ref<ttransi> transition = view->Curt();
    if (!transition)
        return;
    ppla& a = *TransitionPreview[0];
    ppla& b = *TransitionPreview[1];
    // Tempo mode, chain and filter are brought up to date on both players before either is placed.
    // Entry B is only cued here; the one Play call goes to entry A.
    a.tempoModeUpdate();
    b.tempoModeUpdate();
    a.updateChain(0);
    b.updateChain(0);
    a.UpdateFilter();
    b.UpdateFilter();
    b.Cue(false, 0, 0);
    smpmod::resetprelisten();
    // With solo 1 entry A is not heard, so a normal lead-in would be silence. For an adjust of 60
    // and an OffsetA of 4 the start is 63.9; with other solo values and a PreviewStartA of -5 it
    // is 55.
    const double start = transitionsolovalue == 1 ? transition->adjust + transition->OffsetA - 0.1
                                                  : transition->adjust + transition->PreviewStartA;
    a.Position(false, false, 0, start);
    // Sent before Play so that the preview does not begin with the wrong entries audible.
    if (amo::Previewsyshap())
        amo::SetTransitionPreviewSoloMode(transitionsolovalue);
    a.Play();
    // The copy remembers the offset of the transition sample that the sample
    // panel shows, so that the host sees when it was moved.
    LastTransitionPreviewtransi = transition->Duplicate();
    LastTransitionPreviewtransi->tempSmpOffset = ShownSampleOffset(view->item[0]);
}

double transitioneditorcontainer::ShownSampleOffset(const Ref<plit>& entryA)
{
    if (!entryA)
        return 0;
    std::size_t shown = 0;
    // Without a sample view or wave, sample 0 is used. The clamp keeps the index within the two
    // samples, so a sind of 3 reads sample 1.
    if (smpmod::smpPlayViewp && smpmod::smpPlayViewp->wave)
        shown = std::size_t(std::clamp<std::int64_t>(smpmod::smpPlayViewp->wave->sind, 0, 1));
    return std::as_const(entryA->smpPlay)[shown][0];
}

// Works in separate passes: both players are stopped before either is cued, and both are cued
// before their chains are updated. The argument 1 to updateChain is the counterpart of the 0 given
// at the start.
void transitioneditorcontainer::StopTransitionPreview()
{
    if (mawra::fadeview)
        mawra::fadeview->UpdateTime(false, true, false);
    smpmod::resetprelisten();
    for (const Ref<ppla>& player : TransitionPreview)
        player->Stop();
    for (const Ref<ppla>& player : TransitionPreview)
        player->Cue(false, 0, 0);
    for (const Ref<ppla>& player : TransitionPreview)
        player->updateChain(1);
    LastTransitionPreviewtransi = nullptr;
    // Resets only the preview system. transitionsolovalue is kept, so the next preview starts with
    // the user's choice again.
    if (amo::Previewsyshap())
        amo::SetTransitionPreviewSoloMode(0);
}
