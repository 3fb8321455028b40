// The deck indices, effect parameters and waveform scrolling of the MIDI handlers.
#include "input/midi/midimod.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefvalue.h"
#include "base/values/midiproperty.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/deckview.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effectpanels.h"
#include "model/effects/efftypes.h"
#include "model/effects/effgrid.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"

#include <algorithm>

using platform::Ref;

namespace midiMod {

namespace {

// Turns the numbers stored in a MIDI mapping into the deck or effect they address and applies a
// controller value there. Deck indices pass through one resolver, which deckByInd calls directly
// and deckIndByPla searches in reverse. Effect values find their effect through midieffect_ on
// each call, so nothing is remembered between two moves. The scroll functions share three arrays
// by deck index: a jog move stamps ScrollWaveformExitTicks, a position move clears it, and encoder
// steps keep their last tick and target in the other two.
Ref<ppla> resolve(std::int64_t index, bool allowSelected)
{
    if (index == 0 || index == 1)
        return mawra::GuiPlayer(index);
    if (index == 2) {
        // The selected deck; 2 there would point at itself.
        if (!allowSelected || mawra::SwitchDeckKeysv == 2)
            return nullptr;
        // The selected index goes through the same table once more with the selection switched
        // off, so the recursion is at most one level deep.
        return resolve(mawra::SwitchDeckKeysv, false);
    }
    if (index == 3)
        return mainwindow::PreviewPlayer;
    if (index == 4)
        return mawra::editorplayer;
    if (index >= 5 && index <= 9)
        return deckView().altViewPlayer(index - 5);
    if (index >= 10 && index <= 12)
        return deckView().editorViewPlayer(index - 10);
    if (index == 13)
        return mawra::pLastPreview;
    return nullptr;
}

// Raises a target below 0 to 0 unless "wave scroll zero" lets decks start
// before their track.
double lowerLimit(double target)
{
    // The preference is looked up for each target. At 0, the default, a target of -1.5 becomes 0;
    // at any other value it stays -1.5.
    const std::int64_t zero = Globals::PrefInt(u"wave scroll zero", 0);
    return zero == 0 ? std::max(0.0, target) : target;
}

// Bounds the per-deck arrays: 0 to 19 pass. The scroll functions check this before they cast the
// index to an unsigned subscript, where -1 would turn into a huge number.
bool validIndex(std::int64_t index) { return index >= 0 && index < std::int64_t(ScrollWaveformExitTicks.size()); }

bool sameText(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The target of an absolute scroll name of the family ("scroll jog" or
// "scroll position"): whether the name is one, the target, and whether it
// stores its result.
struct ScrollTarget {
    bool known = false;
    double target = 0;
    bool stores = false;
};

// Works by peeling the name: the family in front, then " set" at the end, and what remains picks
// the formula. The deck must not be null, as its duration is asked for once the family matches. A
// name of another family comes back unknown, so a caller may try one name against both families.
ScrollTarget absoluteTarget(const QString& family, const QString& name, double value, const Ref<ppla>& deck,
                            const Ref<MidiProperty>& property)
{
    ScrollTarget result;
    if (!name.startsWith(family, Qt::CaseInsensitive))
        return result;
    // The rest keeps its leading blank, which is why the words compared below begin with one.
    // "scroll jog first minute set" leaves " first minute", and "scroll jog set" leaves nothing.
    QString rest = name.mid(family.size());
    const bool set = rest.endsWith(QLatin1String(" set"), Qt::CaseInsensitive);
    if (set)
        rest.chop(4);
    const double duration = deck->Duration();
    result.known = true;
    result.stores = set;
    // With nothing left, the value spans the whole track: 0.25 of 200 seconds lands at 50. The
    // "first" forms span a fixed stretch instead, so 0.5 of " first 2 minutes" lands at 60.
    if (rest.isEmpty())
        result.target = duration * value;
    else if (sameText(rest, " first 30 secs"))
        result.target = 30 * value;
    else if (sameText(rest, " first minute"))
        result.target = 60 * value;
    else if (sameText(rest, " first 2 minutes"))
        result.target = 120 * value;
    else if (!set && sameText(rest, " from cue")) {
        // Spans only the part after the start: with a start of 20 and a duration of 220, a value
        // of 0.5 lands at 120. A name that also ends in " set" misses this branch and stays
        // unknown.
        const double start = deck->StartTime(0);
        result.target = start + (duration - start) * value;
        result.stores = false;
    } else if (!set && family == QLatin1String("scroll position") &&
               (sameText(rest, " cue +/- 1 sec") || sameText(rest, " cue +/- 2 sec") ||
                sameText(rest, " cue +/- 5 sec") || sameText(rest, " cue +/- 10 sec"))) {
        // The half width comes from the mapping, not from the name; the vocabulary puts 1, 2, 5 or
        // 10 there. With a start of 30 and a half width of 5, the values 0, 0.5 and 1 give 25, 30
        // and 35. Without a mapping the target is the start itself.
        const double half = property ? double(property->ind[0]) : 0.0;
        result.target = deck->StartTime(0) + half * (2 * value - 1);
        result.stores = false;
    } else
        result.known = false;
    // The limit comes after the formulas because the window around the cue can reach below zero: a
    // start of 3 with a half width of 5 gives -2 at value 0.
    result.target = lowerLimit(result.target);
    return result;
}

// The deck jumps to the target without a fade and keeps its play state; a
// paused deck whose search loop still runs counts as playing.
void moveTo(const Ref<ppla>& deck, double target) { deck->Position(deck->IsPaused(false), false, 0, target); }

} // namespace

Ref<ppla> deckByInd(std::int64_t index) { return resolve(index, true); }

std::int64_t deckIndByPla(const Ref<ppla>& player)
{
    // Going upward decides which index wins when two lead to one player. The left deck is found as
    // 0 even while it is selected, but deck C is reported as 2 while SwitchDeckKeysv is 5.
    for (std::int64_t index = 0; index <= 13; ++index) {
        if (deckByInd(index).get() == player.get())
            return index;
    }
    return 0;
}

Ref<effe> midieffect_(const Ref<MidiProperty>& property)
{
    if (!property || (property->grouping != 1 && property->grouping != 5))
        return nullptr;
    const std::int64_t stored = property->ind[0];
    // The range is checked on the stored number, which later serves as a subscript of the knob
    // table.
    if (stored < 0 || stored > 12)
        return nullptr;
    // In the automatic modes the left and right chains are those of the
    // deck playing now and of the other deck.
    std::int64_t slot = stored;
    // Chains 2 to 12 are left as they are. With NowPlaying at 1, a mapping made for chain 0
    // reaches chain 1, while stored keeps the 0 for the knob table.
    if (slot <= 1 && Globals::mmoAS())
        slot = slot == 0 ? Globals::NowPlaying : Globals::otherdeck;
    const Ref<effChain> chain = effm::getContainer(slot, 0);
    // An empty chain must end here, or the modulo by count below would divide by zero.
    if (!chain || chain->Count() == 0)
        return nullptr;
    const std::int64_t count = chain->Count();
    // Checks against the size of Eff itself, so a position outside the list, such as -1 for the
    // last entry of an empty one, gives nothing.
    const auto at = [&](std::int64_t position) -> Ref<effe> {
        return position >= 0 && position < std::int64_t(chain->Eff.size()) ? chain->Eff[std::size_t(position)] : nullptr;
    };
    // The vocabulary stores 700, 701 and 702 for its names with Current, First and Last, and an
    // index into the effect names for the others.
    switch (property->ind[1]) {
    case 700: {
        // The knob's binding of the slot as the mapping names it.
        const std::int64_t knob = property->ind[2];
        if (knob != 0 && knob != 1)
            return nullptr;
        // The counter may run past the end of the chain: 7 in a chain of 3 effects selects
        // position 1.
        return at(effm::effchainmidiknobind[std::size_t(stored)][std::size_t(knob)] % count);
    }
    case 701:
        return at(0);
    case 702:
        return at(std::int64_t(chain->Eff.size()) - 1);
    default: {
        // By type: the ind(2)-th effect of the type in chain order; ind(1)
        // indexes the effect names.
        effm::efNamesSet();
        // efNamesSet has to come before this check, which takes its upper bound from the size of
        // efnames.
        if (property->ind[1] < 0 || property->ind[1] >= effm::efnames.size())
            return nullptr;
        const std::int64_t type = effm::nameindextotype(property->ind[1]);
        std::int64_t seen = 0;
        for (const Ref<effe>& effect : chain->Eff) {
            // The && stops before seen++ unless the type matches, so only effects of this type are
            // counted. An ind[2] of 1 passes over the first match and returns the second.
            if (effect && effect->Type == type && seen++ == property->ind[2])
                return effect;
        }
        return nullptr;
    }
    }
}

void midieffects(const Ref<MidiProperty>& property, double absolute, double relative, double extra,
                 std::int64_t mode)
{
    (void)extra;
    const Ref<effe> effect = midieffect_(property);
    if (!effect)
        return;
    const std::int64_t parameter = property->ind[3];
    // The values reach the effect through its panel, made here when it has
    // none yet.
    effect->Display();
    // The one-argument midiknobvalue reads and the two-argument one writes. A relative 0.1 on a
    // value of 0.4 writes 0.5; a press at 0.04 writes 1, and at 0.05 it writes 0.
    if (absolute != -1)
        effect->midiknobvalue(parameter, absolute);
    else if (relative != -1)
        effect->midiknobvalue(parameter, effect->midiknobvalue(parameter) + relative);
    else if (mode == -1)
        effect->midiknobvalue(parameter, effect->midiknobvalue(parameter) < 0.05 ? 1.0 : 0.0);
    else {
        // This branch leaves the parameter alone: it inverts the effect's switch and then asks for
        // the redraw itself.
        effect->Enabled(!effect->Enabled());
        effectPanels().redraw(*effect);
    }
}

void midieffectsAdd(const Ref<MidiProperty>& property, double amount)
{
    if (const Ref<effe> effect = midieffect_(property)) {
        const std::int64_t parameter = property->ind[3];
        effect->midiknobvalue(parameter, effect->midiknobvalue(parameter) + amount);
    }
}

void wavescrollpos(const QString& name, double value, const Ref<ppla>& deck, std::int64_t index,
                   const Ref<MidiProperty>& property)
{
    if (!deck || !validIndex(index))
        return;
    const ScrollTarget t = absoluteTarget(QStringLiteral("scroll position"), name, value, deck, property);
    if (!t.known)
        return;
    // 0 means that no search loop waits to be ended, so this move withdraws the stamp an earlier
    // jog left.
    ScrollWaveformExitTicks[std::size_t(index)] = 0;
    // Taken before the move, so that the decision below rests on the state the deck had when the
    // control was touched.
    const bool cued = deck->IsCued;
    moveTo(deck, t.target);
    // A "set" name passes the target to updateLoopStart in either case, but to saveAsStart only
    // for a deck that was cued.
    if (t.stores) {
        deck->updateLoopStart(t.target, 1);
        if (cued) {
            deck->saveAsStart(t.target, QString());
            deck->Cue(false, 0, 0);
        }
    }
}

void wavescroll(const QString& name, double value, const Ref<ppla>& deck, std::int64_t index,
                const Ref<MidiProperty>& property)
{
    // wavescrollpos ignores names outside the position family, and the jog part below ignores
    // those outside its own. No name begins with both, so at most one of the two moves the deck.
    wavescrollpos(name, value, deck, index, property);
    if (!deck || !validIndex(index))
        return;
    const ScrollTarget t = absoluteTarget(QStringLiteral("scroll jog"), name, value, deck, property);
    if (!t.known)
        return;
    // Each jog move renews the stamp, so the rest time that ends the search loop counts from the
    // latest move.
    ScrollWaveformExitTicks[std::size_t(index)] = platform::Ticks();
    deck->searchpositionstart = t.target;
    deck->LoopSearchPosition(t.target, -1);
    if (t.stores) {
        // Reads the field back after LoopSearchPosition instead of using t.target, so what is
        // stored is the value the deck holds there by then.
        deck->updateLoopStart(deck->searchpositionstart, 1);
        if (deck->player_state_loopwithin(0))
            deck->saveAsStart(deck->searchpositionstart, QString());
    }
}

void wavescroll_inf(const QString& mode, double value, const Ref<ppla>& deck, std::int64_t index,
                    const Ref<MidiProperty>& property)
{
    (void)property;
    if (!deck || !validIndex(index))
        return;
    const std::size_t i = std::size_t(index);
    ScrollWaveformExitTicks[i] = 0;
    const bool cued = deck->IsCued;
    const std::int64_t now = platform::Ticks();
    // A step 15 ticks after the last one builds on that step's target; after 20 ticks or more the
    // deck's own position counts. As the remembered target has already been limited, backward
    // steps at the track's start do not pile up, and the first step forward acts at once.
    const double base = now - scrollpositioninfticks[i] < 20 ? scrollpositioninfset[i] : deck->Position(0);
    scrollpositioninfticks[i] = now;
    // The sizes are in thousandths. With the defaults of 400 playing and 25 paused, a value of 1
    // and a Contscroll of 1, a step moves by 0.4 or 0.025.
    const double size = double(deck->IsPaused(false) ? Globals::MIDIJogWheelAdjustmentPaused
                                                     : Globals::MIDIJogWheelAdjustmentPlaying);
    const double target = lowerLimit(base + size / 1000 * value * deck->Contscroll());
    scrollpositioninfset[i] = target;
    moveTo(deck, target);
    if (mode.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0) {
        deck->updateLoopStart(target, 1);
        if (cued) {
            deck->saveAsStart(target, QString());
            deck->Cue(false, 0, 0);
        }
    }
}

} // namespace midiMod
