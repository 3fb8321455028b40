// The export render: the automatic mix of the main playlist rendered into a
// recording faster than real time, on the main sound system in bounce mode,
// while the program plays the playlist as usual; and silencing the effect
// tails that still ring after a transition.
#include "model/lists/songlistsview.h"
#include "model/decks/mawradecks.h"
#include "model/bridge/amo.h"

#include "base/dialogs/messageboxes.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effgrid.h"
#include "model/transitions/mixsettings.h"
#include "platform/doevents.h"
#include "platform/softlib.h"
#include "model/bridge/bouncewin.h"
#include "model/bridge/recsettings.h"
#include "model/bridge/mainwindowrequests.h"
#include "vorta.h"

using platform::Ref;

namespace amo {

namespace {

constexpr std::int64_t kNormalTimerPeriod = 39;
constexpr std::int64_t kRenderTimerPeriod = 800;

// The two main decks, A then B, where they exist.
template <class F> void eachMainDeck(F&& f)
{
    for (std::int64_t deck : {0, 1}) {
        if (const Ref<ppla> player = mawra::deckPlayer(deck))
            f(*player);
    }
}

} // namespace

void BounceLock(bool on)
{
    if (syshap[0] != nullptr)
        VORTA(SoundSystem_LockBounce)(syshap[0], on);
}

double BounceRate() { return syshap[0] != nullptr ? double(VORTA(SC_BounceRate)(syshap[0])) : 0; }

void StartBounce(std::int64_t mode)
{
    if (Bouncing())
        return;
    if (mode == 0 || mode == 2) {
        if (!precsetting)
            precsetting = platform::New<recSettings>();
        precsetting->counter = 0;
        precsetting->dontask = 0;
        precsetting->singler = -1;
    }
    smpPlayDis(mode == 2);
    if (IsRecording) {
        if (GetRecPosition() > 0) {
            if (Globals::messAsker(
                    QStringLiteral("Recording needs to be stopped before export, discard recorded audio output?"),
                    QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0)
                != 1)
                return;
            preventRec = 1;
        }
        RecStopOpt(4);
    }
    if (IsRecording || IsRecordingEditor) {
        Globals::MessageboxUi(QStringLiteral("startboun"));
        return;
    }
    eachMainDeck([](ppla& deck) { deck.updateChain(1); });
    RealtimePlaylistBeforeBounce = Globals::RealtimeAutoListT();
    Globals::SetRealtimeAutoList(false, false);
    Globals::SetMixMode(false, 2);
    stopTails();
    BounceLock(true);
    if (syshap[0] != nullptr)
        VORTA(SoundSystem_SetBounceMode)(syshap[0], true);
    if (syshap[1] != nullptr)
        VORTA(SoundSystem_SetOff)(syshap[1], true);
    IsRecording = true;
    mainwindow::timerPeriod = kRenderTimerPeriod;
    bouncewin::Construct();
    bouncewin::Show();
    mainwindow::requests().StartPlaylist();
    BounceLock(false);
    bouncevalue[0] = 0;
    preventRec = 0;
}

bool StopBounce(std::int64_t reason, std::int64_t pauseKind)
{
    smpPlayDis(false);
    if (reason == 1)
        mainwindow::requests().StopPlaylist(false, 1);
    if (syshap[0] != nullptr)
        VORTA(SoundSystem_SetBounceMode)(syshap[0], false);
    if (syshap[1] != nullptr)
        VORTA(SoundSystem_SetOff)(syshap[1], false);
    mainwindow::timerPeriod = kNormalTimerPeriod;
    bool restarted = false;
    if (RealtimePlaylistBeforeBounce && pauseKind != 2) {
        // The main playlist starts again at its first row.
        if (const Ref<songListsc> list = songListsView().mainList())
            songListsView().setTopRow(list, 0);
        mainwindow::requests().AutoLoad(false);
        Globals::SetRealtimeAutoList(false, true);
        restarted = true;
    }
    bouncewin::Closeme();
    // The per-file export's limits of the main system.
    AudioModule::SC_setInt(0, 12, 0, 0);
    AudioModule::SC_setf(0, 1, 0);
    AudioModule::SC_setf(0, 2, 0);
    return restarted;
}

void stopTails()
{
    eachMainDeck([](ppla& deck) {
        deck.updateChainRel();
        deck.updateChain(1);
    });
    for (SC* system : syshap) {
        if (system != nullptr)
            VORTA(SC_tailStop)(system);
    }
    // The chains of decks F and G.
    for (std::int64_t row : {8, 9}) {
        for (std::int64_t position : {0, 1}) {
            if (const Ref<effChain>& chain = effm::Container[std::size_t(row)][std::size_t(position)])
                chain->reset(1);
            platform::DoEvents();
        }
    }
}

} // namespace amo
