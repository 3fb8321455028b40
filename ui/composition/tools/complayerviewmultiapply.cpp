// The multiple-apply menu ("multi apply", from the "Multi" button): values
// of one part go to many parts of the current folder in one undo step
// "Multiple Apply". Each item has a rule that fixes its sources and its
// targets; the operations write the parts' stored fields, the tracks'
// pans and their deck states' tempo, rate, pitch and silence marks.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/tempomodes/tempomodesetup.h"
#include "ui/kit/menus/dmenu.h"

#include <cmath>

using platform::Ref;

namespace {

// A rule answers two questions in Showmultiapplymenu_action: which parts are collected as sources,
// and whether every part of the folder or just the selected ones are targets. With EachSelected a
// part is its own source.
enum class clmaRule { SelectedToAll, FirstPartToSelected, FirstSelectedToSelected, EachSelected };

enum class clmaOp {
    Bpm, StartTime, Length, FadeIn, FadeOut, Gain, Pan, FileLength, SilentMark, TempoType, Tempo, Rate, Pitch,
    TempoChangeLength, RateChangeLength, LengthChangeTempo, LengthChangeRate, Continuous, Increase, Reduce
};

// For a separator the op and the rule are fillers: both loops over the table test the text first.
struct clmaItem {
    const char* text; // nullptr: a separator
    clmaOp op;
    clmaRule rule;
};

constexpr clmaRule clmaAll = clmaRule::SelectedToAll;
constexpr clmaRule clmaPart1 = clmaRule::FirstPartToSelected;
constexpr clmaRule clmaFirst = clmaRule::FirstSelectedToSelected;
constexpr clmaRule clmaEach = clmaRule::EachSelected;

// The texts are matched against the chosen menu item, so they must stay distinct. The text only
// describes the rule; the third column decides it.
const clmaItem clmaItems[] = {
    {"First Selected Part BPM to Selected", clmaOp::Bpm, clmaFirst},
    {"First Selected Part Track1 Start Time to Selected", clmaOp::StartTime, clmaFirst},
    {"Selected Parts Length to All", clmaOp::Length, clmaAll},
    {"Selected Parts Fade-In to All", clmaOp::FadeIn, clmaAll},
    {"Selected Parts Fade-Out to All", clmaOp::FadeOut, clmaAll},
    {"Selected Parts Gain to All", clmaOp::Gain, clmaAll},
    {"Selected Parts Pan to All", clmaOp::Pan, clmaAll},
    {"Selected Parts Track1 File Length to Part Length", clmaOp::FileLength, clmaEach},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Selected Parts Length As Silent Mark", clmaOp::SilentMark, clmaEach},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Part1 Length to Selected", clmaOp::Length, clmaPart1},
    {"Part1 Fade-In to Selected", clmaOp::FadeIn, clmaPart1},
    {"Part1 Fade-Out to Selected", clmaOp::FadeOut, clmaPart1},
    {"Part1 Gain to Selected", clmaOp::Gain, clmaPart1},
    {nullptr, clmaOp::Bpm, clmaAll},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Part1 Tempo Type to Selected", clmaOp::TempoType, clmaPart1},
    {"Part1 Tempo to Selected", clmaOp::Tempo, clmaPart1},
    {"Part1 Rate to Selected", clmaOp::Rate, clmaPart1},
    {"Part1 Pitch to Selected", clmaOp::Pitch, clmaPart1},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Part1 Tempo to Selected Change Length", clmaOp::TempoChangeLength, clmaPart1},
    {"Part1 Rate to Selected Change Length", clmaOp::RateChangeLength, clmaPart1},
    {"Part1 Length to Selected Change Tempo", clmaOp::LengthChangeTempo, clmaPart1},
    {"Part1 Length to Selected Change Rate", clmaOp::LengthChangeRate, clmaPart1},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Beat From Part Synced to Continuous", clmaOp::Continuous, clmaPart1},
    {nullptr, clmaOp::Bpm, clmaAll},
    {"Input Param Increase Selected Lengths", clmaOp::Increase, clmaEach},
    {"Input Param Reduce Selected Lengths", clmaOp::Reduce, clmaEach},
    {nullptr, clmaOp::Bpm, clmaAll},
};

// The deck state of the track's entry, or nothing.
Ref<pplastate> clmaState(const Ref<complayerLayer>& track)
{
    // A track can lack an entry, and an entry a state; callers test the result. A state that is
    // found also proves that track and item are not null.
    return track && track->item ? track->item->pst() : nullptr;
}

// One track of a tempo item: t is the target track's state, s the source's.
void clmaTrackTempo(clmaOp op, compLayerPart& target, const compLayerPart& source, pplastate& t, pplastate& s)
{
    switch (op) {
    case clmaOp::TempoType:
        // Both setups are duplicated so that the target does not share an object with the source.
        // A slot that is empty in the source is emptied in the target too.
        for (std::int64_t slot = 0; slot <= 1; ++slot) {
            const Ref<tempoModeSetup> setup = s.tempomodecc(slot);
            t.tempomodecc(slot, setup ? setup->Duplicate() : nullptr);
        }
        t.tempoModeEdit_Set = s.tempoModeEdit_Set;
        break;
    case clmaOp::Tempo:
        // The view mode goes with the value being set: 0 for tempo, 1 for rate, 2 for pitch. It is
        // written before tempoRateV in each branch that calls it.
        t.viewmodev = 0;
        t.tempoRateV(s.tempo_param_percentage());
        break;
    case clmaOp::Rate:
        t.viewmodev = 1;
        t.tempoRateV(s.rate_param_percentage());
        break;
    case clmaOp::Pitch:
        t.viewmodev = 2;
        t.pitchv = s.pitchv;
        break;
    case clmaOp::TempoChangeLength:
    case clmaOp::RateChangeLength: {
        const bool tempo = op == clmaOp::TempoChangeLength;
        // The target's old value has to be read before tempoRateV replaces it below.
        const double a = tempo ? t.tempo_param_percentage() : t.rate_param_percentage();
        const double b = tempo ? s.tempo_param_percentage() : s.rate_param_percentage();
        // The length shrinks as the speed grows. With a at 1 and b at 1.25, 10 seconds become 10 *
        // (1 / 1.25) = 8 seconds.
        target.lenv = target.lenSecs() * (1 / (b / a));
        // The product is in seconds, so the length mode goes back to 0, the unsynced one.
        target.lenmodev = 0;
        t.viewmodev = tempo ? 0 : 1;
        t.tempoRateV(b);
        break;
    }
    case clmaOp::LengthChangeTempo:
    case clmaOp::LengthChangeRate: {
        // Taken before the length fields are overwritten, as the factor compares old and new
        // length: 10 seconds turned into 8 give 10 / 8 = 1.25.
        const double before = target.lenSecs();
        target.lenv = source.lenv;
        target.lenmodev = source.lenmodev;
        // A synced length counts notes and needs a tempo. A target without one borrows the
        // source's; a target with its own BPM keeps it.
        if (source.lenmodev > 0 && target.bpm() == 0)
            target.bpm(source.bpm());
        target.lenbpmv = source.lenbpmv;
        const double after = target.lenSecs();
        // A new length of 0 gives no factor: the track keeps its tempo or
        // rate, and only the length is applied.
        const double factor = before / after;
        if (after <= 0 || !std::isfinite(factor))
            break;
        t.viewmodev = op == clmaOp::LengthChangeTempo ? 0 : 1;
        t.tempoRateV(factor);
        break;
    }
    default:
        break;
    }
}

// Applies the item to the target; false ends the whole action.
bool clmaApply(clmaOp op, compLayerPart& target, const compLayerPart& source, double param)
{
    // True also covers a target that had nothing to apply, so the action goes on to the next part.
    // False is for missing tracks that an item cannot do without.
    switch (op) {
    case clmaOp::Bpm:
        target.bpmv = source.bpmv;
        return true;
    case clmaOp::StartTime: {
        if (source.layer.empty())
            return false;
        // Only the source's first track counts, and its start goes to all tracks of the target
        // that have an entry. A first track without an entry gives a start of 0.
        const Ref<plit>& first = source.layer.front()->item;
        const double start = first ? first->StartTime(0, false) : 0;
        for (const Ref<complayerLayer>& track : target.layer)
            if (track->item)
                track->item->SetStartTime(0, start);
        return true;
    }
    case clmaOp::Length:
        target.lenbpmv = source.lenbpmv;
        target.lenv = source.lenv;
        return true;
    case clmaOp::FadeIn:
        target.fadein = source.fadein;
        // The two fades share this one field, so applying either fade replaces it for the other as
        // well.
        target.fadeinoutmax = source.fadeinoutmax;
        return true;
    case clmaOp::FadeOut:
        target.fadeout = source.fadeout;
        target.fadeinoutmax = source.fadeinoutmax;
        return true;
    case clmaOp::Gain:
        target.gain = source.gain;
        return true;
    case clmaOp::Pan: {
        if (source.layer.empty() || target.layer.empty())
            return false;
        // The source's pans repeat over a target with more tracks: two source tracks against five
        // targets give 0, 1, 0, 1, 0. The test for empty lists above keeps m from being 0.
        const std::size_t m = source.layer.size();
        for (std::size_t k = 0; k < target.layer.size(); ++k)
            if (target.layer[k] && source.layer[k % m])
                target.layer[k]->pan(source.layer[k % m]->pan());
        return true;
    }
    case clmaOp::FileLength: {
        const Ref<pplastate> state = target.layer.empty() ? nullptr : clmaState(target.layer.front());
        if (!state)
            return true;
        const plit& entry = *target.layer.front()->item;
        const double d = entry.Time(0);
        const double s = entry.StartTime(0, false);
        // The rest of the file after the start is turned into playing time, and the fade-out is
        // taken off. A file of 200 seconds starting at 20 with tempoOut 1.2 and a fade-out of 10
        // gives 180 / 1.2 - 10 = 140. A fade-out longer than the rest gives 0.
        target.len(std::max(0.0, (d - s) * (1 / state->tempoOut()) - target.fadeoutsecs()));
        return true;
    }
    case clmaOp::SilentMark:
        if (target.layer.empty())
            return false;
        // Mark B is a position in the file, so the part's length is multiplied by the tempo. A
        // start of 20, a length of 60 and tempoOut 1.5 put it at 20 + 90 = 110.
        for (const Ref<complayerLayer>& track : target.layer)
            if (const Ref<pplastate> state = clmaState(track))
                state->silentab[1] = track->item->StartTime(0, false) + target.lenSecs() * state->tempoOut();
        return true;
    case clmaOp::Increase:
        target.lenv += param;
        return true;
    case clmaOp::Reduce:
        // A reduction larger than the length stops at 0: 5 less 8 gives 0, not -3.
        target.lenv = std::max(0.0, target.lenv - param);
        return true;
    default: {
        // The tempo items, track by track against part 1's tracks in turn.
        if (source.layer.empty() || target.layer.empty())
            return true;
        const std::size_t m = source.layer.size();
        for (std::size_t k = 0; k < target.layer.size(); ++k) {
            const Ref<pplastate> t = clmaState(target.layer[k]);
            const Ref<pplastate> s = clmaState(source.layer[k % m]);
            // A pair with a state missing on either side is passed over, and the other tracks
            // still get their values.
            if (t && s)
                clmaTrackTempo(op, target, source, *t, *s);
        }
        target.update();
        return true;
    }
    }
}

} // namespace

Ref<DMenu> complayerview::multiapplymenu()
{
    auto menu = platform::New<DMenu>();
    menu->name = QStringLiteral("multi apply");
    for (const clmaItem& item : clmaItems) {
        if (item.text)
            menu->AddItem(QString::fromLatin1(item.text), QString());
        else
            menu->addsep();
    }
    menu->returnto(platform::Self(this));
    return menu;
}

void complayerview::showmultiapplymenu(const Ref<sc>& button) { showMenuAt(multiapplymenu(), button); }

void complayerview::Showmultiapplymenu_action(const Ref<DMenu>& menu)
{
    compLayer& c = *clp;
    // Cue length mode is left before the choice is looked up, so this happens even when nothing is
    // applied.
    if (c.cuelengthmodev == 1)
        c.CueLengthMode(0);
    const QString text = menu->text();
    const clmaItem* chosen = nullptr;
    for (const clmaItem& item : clmaItems)
        if (item.text && clview::is(text, item.text))
            chosen = &item;
    if (!chosen)
        return;
    const std::vector<Ref<compLayerPart>>& parts = c.CurFold()->part;
    if (parts.empty())
        return;
    std::vector<Ref<compLayerPart>> sources;
    for (const Ref<compLayerPart>& part : parts) {
        // Part 1 is the source whether or not it is selected, so the loop ends in its first round.
        if (chosen->rule == clmaRule::FirstPartToSelected) {
            sources.push_back(parts.front());
            break;
        }
        if (part->selected) {
            sources.push_back(part);
            if (chosen->rule == clmaRule::FirstSelectedToSelected)
                break;
        }
    }
    if (sources.empty())
        return;
    // Stored after the early exits and before the first write, so a choice without sources leaves
    // no undo step.
    c.undoStore(QStringLiteral("Multiple Apply"), 0);
    const double param = c.clextp->multimenu_paramf1;
    std::size_t next = 0;
    for (std::size_t i = 0; i < c.CurFold()->part.size(); ++i) {
        const Ref<compLayerPart> part = c.CurFold()->part[i];
        if (chosen->rule != clmaRule::SelectedToAll && !part->selected)
            continue;
        const Ref<compLayerPart> source = sources[next];
        // Sources are dealt out in turn, and a part skipped below uses up its turn too. With parts
        // 1 to 5 and 1 and 3 selected under SelectedToAll, parts 2 and 4 take from 3, and part 5
        // from 1. Under EachSelected both lists run in step, which pairs each part with itself.
        next = (next + 1) % sources.size();
        // A source is not overwritten by another source, so its values stay intact for later
        // targets. EachSelected is exempt because its targets are the sources.
        if (chosen->rule != clmaRule::EachSelected &&
            std::find(sources.begin(), sources.end(), part) != sources.end())
            continue;
        if (!clmaApply(chosen->op, *part, *source, param))
            return;
    }
    partlist->listn(partlist->listn(), true);
}
