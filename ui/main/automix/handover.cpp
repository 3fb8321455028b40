// The main window's side of an automatic hand-over: the engine fades one
// deck out and the other in on its own and only reports afterwards that it
// is done; the slow pass polls it here and does the rest.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/transitionrotation.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/main/automix/automixparts.h"
#include "ui/main/automix/deckentries.h"
#include "ui/main/automix/transitionplayershold.h"
#include "ui/kit/host/pgui.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace {

// Holds the canvas's drawing and the engine's export render while the decks
// are cleared, swapped and loaded. Each hold is released where the
// completion releases it; whatever is still held when a step fails is
// released on the way out, so a failure neither freezes the canvas nor
// stalls an export render.
class HandoverHolds {
public:
    explicit HandoverHolds(const Ref<pgui>& canvas) : canvas_(canvas) {}
    HandoverHolds(const HandoverHolds&) = delete;
    HandoverHolds& operator=(const HandoverHolds&) = delete;
    ~HandoverHolds()
    {
        // Only a failure leaves a hold here; its exception is on its way.
        try {
            if (drawing_)
                canvas_->LockDrawing = false;
            if (render_)
                amo::BounceLock(false);
        } catch (...) {
        }
    }

    void holdDrawing()
    {
        canvas_->LockDrawing = true;
        drawing_ = true;
    }
    void releaseDrawing()
    {
        canvas_->LockDrawing = false;
        drawing_ = false;
    }
    void holdRender()
    {
        render_ = true;
        amo::BounceLock(true);
    }
    void releaseRender()
    {
        render_ = false;
        amo::BounceLock(false);
    }

private:
    Ref<pgui> canvas_;
    bool drawing_ = false;
    bool render_ = false;
};

// The entry that went out was the last song entry of the main playlist.
bool listEnded(const songListsc& list, std::int64_t top) { return list.ListCountAudio() - 1 == top; }

} // namespace

void maw::CheckTransitionDone()
{
    if (!amo::TransitionDone())
        return;
    const Ref<pgui> canvas = interf;
    HandoverHolds holds(canvas);
    holds.holdDrawing();
    // The transition players follow the pair the view shows once the decks
    // have switched, not the pairs the list passes on its way there.
    automix::TransitionPlayersHold transitionPlayers;

    const Ref<songListsc> list = mawra::sublist;
    const Ref<sublistsc> mainList = platform::Cast<sublistsc>(list);
    if (Globals::RealtimeAutoList())
        playbackOptions::defaultRestoreSet(list->Current->playlist, 1);
    const bool fadeOutPause = mainList->pauseplaylistaction_fadeout();

    const Ref<ppla> outgoing = mawra::deckPlayer(Globals::NowPlaying);
    const Ref<plit> wentOut = outgoing->TheItem;
    if (outgoing->TheItem && outgoing->TheItem->transiv)
        outgoing->TheItem->transiv->resetplaybackpositionwas = 0;
    Globals::Prefs->SetInt(QStringLiteral("fadenow play later"), 0);
    Globals::ssampleflag1 = 0;
    const std::int64_t pauseKind = amo::SetPauseAfterCurrentSongAutomated;
    const std::int64_t top = list->rTopRow;

    holds.holdRender();
    outgoing->markTranseffDone();
    if (fadeOutPause) {
        // The deck stays loaded and cued where the fade-out ended.
        const double position = outgoing->Position(0);
        outgoing->resetPlayZero();
        outgoing->Position(true, false, 0, position);
    } else {
        ClearDeck(Globals::NowPlaying, false);
    }
    mawra::deckPlayer(Globals::otherdeck)->updateTransi(0);
    mawra::deckPlayer(Globals::NowPlaying)->updateTransi(0);

    bool listPutBack = false;
    if (listEnded(*list, top) || pauseKind > 0) {
        std::int64_t reason = 0;
        if (pauseKind == 2) {
            reason = 1;
            // The render starts again once the review window closes, so the
            // next part of the mix goes to a new file.
            if (amo::Bouncing())
                amo::bouncevalue[0] = 1;
        } else if (pauseKind > 0) {
            reason = 2;
        }
        listPutBack = amo::StopBounce(0, pauseKind);
        holds.releaseRender();
        if (listEnded(*list, top))
            reason = 2;
        // While the batch export window runs the export, its panel finishes
        // the item.
        if (amo::IsRecording) {
            if (Globals::individualexportwinopen == 1) {
                if (const Ref<individualexportview> panel = individualexportwin::openView())
                    panel->bounceDone();
            } else {
                amo::playSimpleSound(QStringLiteral("exported"), 0, false, false);
                amo::RecStop(false, false, reason, 0);
            }
        }
    }
    list->mod2trans = (list->mod2trans + 1) % 2;

    if (!fadeOutPause && !listPutBack) {
        if (Globals::MixMode() != 0)
            NextItem(Globals::NowPlaying);
        list->Clean();
        // The incoming deck's entry becomes the current one also where the
        // move on by one did not reach it: past entries passed over as
        // failed, or past the entry that went out when the list had ended
        // on it and entries were added below since.
        if (Globals::MixMode() != 0)
            automix::moveOnTo(*list, mawra::deckPlayer(Globals::otherdeck)->TheItem, wentOut);
        SetNowPlaying(Globals::otherdeck);
        // The deck that went out is the other deck now.
        if (Globals::mmoAS())
            LoadNextTrack(Globals::otherdeck);
    }

    mawra::fadeview->Navi(0, -1);
    automix::setCrossfader(double(Globals::NowPlaying));
    TransitionRotationmodule::CheckRotation(1);
    holds.releaseDrawing();
    if (!canvas->overstartwaitingval[0].IsNull())
        canvas->OverStartWaitingStart();
    else
        canvas->DrawAll(nullptr, false, 0);
    filemod::UpdateConverterList(false, 0);

    if (!fadeOutPause && !mawra::deckPlayer(Globals::NowPlaying)->IsPlaying() && listEnded(*list, top) &&
        !Globals::RealtimeAutoList()) {
        list->ClearNonRealTime();
        AutoLoad(false);
    }
    smpmod::resetSmpPlayDone();
    UpdTransPlay(0);
    holds.releaseRender();
    if (fadeOutPause) {
        mainList->pauseplaylistaction_fadeout_remove();
        list->calltoprowchanged();
    }
    transitionPlayers.release();
}
