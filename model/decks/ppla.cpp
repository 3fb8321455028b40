// The deck object's construction, identity, accessors and teardown, and the
// small operations on the loaded file.
#include "model/decks/ppla.h"

#include "model/decks/deckview.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplarecords.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/bpmratingdict.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "platform/softlib.h"
#include "model/tempomodes/bpmlib.h"
#include "model/decks/mainadjustmodule.h"
#include "vorta.h"

#include <cmath>

using platform::Ref;

// Only parts that need no reference to the deck itself are made here; what refers back to it waits
// for Construct.
ppla::ppla() : LoopInstance(platform::New<pplaloop>()), convertersettingsp(platform::New<converterSettings>()) {}

void ppla::Construct(const QString& name, std::int64_t index)
{
    const Ref<ppla> self = platform::Self(this);
    DefaultPlayerState = platform::New<pplastate>(self);
    samplerate = 44100;
    oldDSPStuff();
    Settingsp = platform::New<pplaSettings>();
    Settingsp->pla = self;
    // From here on mainadjustmodule::updatePlayers can reach this deck.
    mainadjustmodule::addppla(self);
    connectorInd = index;
    connector = name;
    // Read from indd, not from the index passed in, so indd must be set before Construct runs.
    isTransitionPreview = indd == 10 || indd == 11;
    fadeinfop = platform::New<fadeInfo>();
    plalogp = platform::New<plaLog>();
    plalogp->p = self;
    updateSettings();
    temprateadjust = 0.5;
    tempostate = platform::New<pplastate>();
}

namespace {

// Entries 0 and 1 of the state's deck list.
void forgetDecks(const Ref<pplastate>& state)
{
    state->ap[0] = nullptr;
    state->ap[1] = nullptr;
}

} // namespace

// The states, settings and log may be held elsewhere and outlive the deck, so their references
// back to it are cleared. Each is checked first because a deck can be destroyed without Construct
// having run.
void ppla::Destruct()
{
    if (DefaultPlayerState)
        forgetDecks(DefaultPlayerState);
    if (deb_pst)
        forgetDecks(deb_pst);
    if (Settingsp)
        Settingsp->pla = nullptr;
    wave = nullptr;
    if (plalogp)
        plalogp->p = nullptr;
    // The deck's own slider refers back to it.
    deckView().deckGone(*this);
}

void ppla::prepareDeletenewer()
{
    // A deck that was never constructed has no state: a missing object.
    forgetDecks(DefaultPlayerState);
    // The last entry carries a state of its own that can list this deck too, so clearing the
    // default state is not enough.
    if (lastitem && lastitem->PlayerState)
        forgetDecks(lastitem->PlayerState);
}

// Needs a constructed deck, since Settingsp is used directly.
void ppla::prepareDeleteOLD()
{
    Settingsp->pla = nullptr;
    clp = nullptr;
    prepareDeletenewer();
}

namespace {

// Passes 0, 1 and negative numbers; 2 and above fail.
bool routedAsAB(std::int64_t indd) { return indd != 10 && indd != 11 && indd < 2; }

} // namespace

bool ppla::DeckAB() const
{
    // The connector name is tested first, because such a player may carry an indd that would pass
    // the number test.
    if (connector == QLatin1String("none") || connector == QLatin1String("deckalt") ||
        connector == QLatin1String("deckalt cue"))
        return false;
    return routedAsAB(indd);
}

bool ppla::DeckAB_or_CDEFG() const
{
    if (connector == QLatin1String("none") || connector == QLatin1String("deckalt cue"))
        return false;
    // Decided before indd is looked at: "deckalt" with indd 0 is true here but false in DeckAB.
    if (connector == QLatin1String("deckalt"))
        return true;
    return routedAsAB(indd);
}

std::int64_t ppla::isSmpDeck()
{
    // Numbers 3 and 4 of the alternative views count only in an automatic mode; the dedicated
    // prelisten connector counts in every mode.
    if ((connector == QLatin1String("deckalt") || connector == QLatin1String("deckalt cue")) &&
        (connectorInd == 3 || connectorInd == 4))
        return Globals::mmoAuto() ? 1 : 0;
    return connector == QLatin1String("deckalt transitionsampleprelisten") ? 1 : 0;
}

Ref<Song> ppla::oso() const { return TheItem ? TheItem->oso : nullptr; }

QString ppla::title() const { return TheItem ? TheItem->Title(0) : QString(); }

// The first handle alone decides; later entries of phanv are not consulted.
bool ppla::HasContent() { return phanv[0] != nullptr; }

BC* ppla::phan(std::int64_t index) const
{
    // An index outside the list gives null instead of raising, so phana can walk up to HanUb
    // without checking the size.
    return index >= 0 && index < std::int64_t(phanv.size()) ? phanv[std::size_t(index)] : nullptr;
}

BC* ppla::phana()
{
    if (HanUb == 0)
        return phanv[0];
    // HanUb is the last index, not a count: with 2, handles 0, 1 and 2 are asked in turn and the
    // first active one wins. If none is active the first handle is returned, which is null on an
    // empty deck.
    for (std::int64_t i = 0; i <= HanUb; ++i) {
        BC* const player = phan(i);
        if (player != nullptr && VORTA(BC_getIsActive)(player))
            return player;
    }
    return phanv[0];
}

void ppla::Clearfile(std::int64_t libraryId)
{
    if (TheItem && TheItem->oso->LibraryUniqueID == libraryId)
        Reset(false);
}

void ppla::oldDSPStuff()
{
    IsHeadphones(IsHeadphonesValue);
    UpdateSpectrum();
}

void ppla::resetAudioClip() { BC_setIVal(2, 0, 0); }

bool ppla::Decodecheckpoint()
{
    if (!inspconv)
        return false;
    // Tested before the amount written, so a short file that finishes at 60 or below still passes.
    if (inspconv->Done())
        return true;
    return inspconv->dispbuf_curwrite(0) > 60;
}

void ppla::FinishedDecode()
{
    // Set before the transition update, so that code called from there already sees decoding as
    // finished.
    decodefinished = true;
    updatetransitiondevicem(true);
}

void ppla::DoneAndCue()
{
    Cue(false, 0, 0);
    // Only the moment is noted here; this method itself stops no recording.
    if (isrecordthis(0) == 1)
        isrecordthisdelaystop = platform::Ticks();
}

bool ppla::DoneOrEmpty() { return done || !HasContent(); }

double ppla::OutputTempo()
{
    const Ref<pplastate> state = pst();
    // Without a state the factor is 1, which leaves outBPM's product unchanged.
    return state ? state->tempoOut() : 1;
}

double ppla::outBPM()
{
    double bpm = DeckBPM();
    // Rounded before the tempo is applied, so the result can still have decimals: 127.6 at tempo
    // 1.05 becomes 128 * 1.05 = 134.4.
    if (Globals::BPMDetectionDecimal == 0)
        bpm = std::round(bpm);
    return bpm * OutputTempo();
}

double ppla::loopBPM()
{
    const double length = LoopInstance ? LoopInstance->loopout : 0;
    const double bpm = DeckBPM();
    if (length == 0 || bpm == 0)
        return 0;
    // Finds the tempo at which the loop holds a whole number of beats. A loop of 7.9 seconds at
    // 120 BPM is 15.8 beats, rounded to 16, so 60 / (7.9 / 16), about 121.5, goes to bpmGap. Below
    // half a beat the count is 0, the inner division gives infinity and bpmGap receives 0.
    const double beats = std::round(length / (60 / bpm));
    return BpmLib::bpmGap(60 / (length / beats));
}
