// The main window's handler of relative MIDI controls (endless encoders,
// jog wheels, scroll rings): the signed value of each message becomes a
// step added to a list's row, a value control, a deck's search or play
// position or its tempo slider. A message always moves by the same amount
// for the same value; the value controls stop at their ends.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "input/keys/decknames.h"
#include "ui/decks/pitchkeys.h"
#include "input/midi/midimod.h"
#include "ui/kit/controls/tempknobs.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/clock.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/sliders/filterslidersc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/values/sliders/volumeslidersc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/midi/midinames.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/maincontrolssc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The relative list controls. A name with " up" or " down" moves one step
// (times the scroll factor) in its direction whatever the value; a plain
// name follows the value's sign, at least one row per non-zero message.
void relativeList(const QString& name, double value)
{
    int suffix = 0;
    const QString trimmed = mawmidi::trimDirection(name, suffix);
    double direction = suffix;
    if (suffix == 0) {
        direction = value;
        if (value > -1 && value < 0)
            direction = -1;
        else if (value > 0 && value < 1)
            direction = 1;
    }
    const mawmidi::ListTarget target = mawmidi::listOf(trimmed, false);
    if (!target.list)
        return;
    double rows = 0;
    if (target.sources)
        rows = value;
    else if (target.browser)
        rows = direction;
    else
        rows = double(midiMod::listsscroll10x) * direction;
    target.list->listn_navi(false, std::int64_t(std::trunc(rows)));
}

void mixerSteps(const QString& name, double value)
{
    const Ref<cfmixersc> m = mawmidi::mixer();
    if (mawmidi::same(name, "crossfader")) {
        if (m)
            mawmidi::addValue(m->crossfaderslider, value);
    } else if (mawmidi::same(name, "master volume")) {
        if (m)
            mawmidi::addValue(m->masterslider, value);
    } else if (mawmidi::same(name, "headphone volume")) {
        if (m)
            mawmidi::addValue(m->cueslider, value);
    } else if (mawmidi::same(name, "mic volume")) {
        if (platform::IsA<maincontrolssc>(mawra::maincontrolsp))
            mawmidi::addValue(platform::Cast<maincontrolssc>(mawra::maincontrolsp)->miclevelknob, value / 26);
    }
}

// The jog: the first message of a jog starts the search loop at the shown
// position; each further one moves it by the playing or the paused
// adjustment. The "set" form also moves G's running loop there and, on a
// paused deck, makes it the start point of G's entry.
void jog(const Ref<ppla>& p, std::int64_t index, const Ref<ppla>& g, const QString& control, double value)
{
    if (!p)
        return;
    if (index >= 0 && index < std::int64_t(midiMod::ScrollWaveformExitTicks.size()))
        midiMod::ScrollWaveformExitTicks[std::size_t(index)] = platform::Ticks();
    if (p->player_state_loopwithin(1))
        p->searchpositionstart += double(Globals::MIDIJogWheelAdjustmentPlaying) / 1000 * value * p->Contscroll();
    else if (p->player_state_loopwithin(0))
        p->searchpositionstart += double(Globals::MIDIJogWheelAdjustmentPaused) / 1000 * value * p->Contscroll();
    else
        p->searchpositionstart = p->player_state_positiondisplay(0);
    p->LoopSearchPosition(p->searchpositionstart, -1);
    if (control.endsWith(QLatin1String("set"), Qt::CaseInsensitive) && g) {
        g->updateLoopStart(g->searchpositionstart, 1);
        if (p->player_state_loopwithin(0))
            g->saveAsStart(g->searchpositionstart, QString());
    }
}

void zoomStep(const Ref<ppla>& deck, double value)
{
    if (!deck)
        return;
    if (const Ref<wavec> wave = deck->wave.Get())
        wave->Zoom(0, false, wave->pzoom() + value / 26);
}

bool isTempoName(const QString& control)
{
    static const char* const names[] = {"rate",      "tempo",      "pitch",        "rate down",
                                        "tempo down", "pitch down", "TRP selected", "TRP selected down"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return mawmidi::same(control, n); });
}

// The scroll names every player has; false for any other name.
bool scrollSteps(const Ref<ppla>& p, std::int64_t index, const Ref<ppla>& g, const QString& control, double value)
{
    if (mawmidi::same(control, "scroll jog") || mawmidi::same(control, "scroll jog set"))
        jog(p, index, g, control, value);
    else if (mawmidi::same(control, "scroll position"))
        midiMod::wavescroll_inf(QString(), value, p, index, nullptr);
    else if (mawmidi::same(control, "scroll position set"))
        midiMod::wavescroll_inf(QStringLiteral("set"), value, p, index, nullptr);
    else
        return false;
    return true;
}

void mainDeckSteps(std::int64_t deck, const QString& control, double value)
{
    if (control.isEmpty())
        return;
    const Ref<ppla> g = mawra::GuiPlayer(deck);
    const std::int64_t i = mawra::TrueIndex(deck);
    if (scrollSteps(mawra::deckPlayer(i), i, g, control, value))
        return;
    const Ref<cfmixersc> m = mawmidi::mixer();
    const auto mix = [&](const auto& pair, double step) {
        if (m)
            mawmidi::addValue(mawmidi::element(pair, deck), step);
    };
    if (mawmidi::same(control, "volume")) {
        if (m)
            mix(m->volumeslider, value / 26);
    } else if (isTempoName(control))
        keybmod::trp_inf(g, control, value);
    else if (mawmidi::same(control, "high")) {
        if (m)
            mix(m->trebleknob, value / 26);
    } else if (mawmidi::same(control, "mid")) {
        if (m)
            mix(m->midknob, value / 26);
    } else if (mawmidi::same(control, "low")) {
        if (m)
            mix(m->bassknob, value / 26);
    } else if (mawmidi::same(control, "gain")) {
        if (m)
            mix(m->gainknob, value / 26);
    } else if (mawmidi::same(control, "filter cutoff")) {
        if (m)
            mix(m->filterslider, value / 74);
    } else if (mawmidi::same(control, "filter resonance")) {
        if (m)
            mix(m->filterresknob, value / 26);
    } else if (mawmidi::same(control, "zoom"))
        zoomStep(g, value);
}

void viewSteps(const mawmidi::OtherPlayer& pass, const QString& control, double value)
{
    const Ref<deckaltviewsc>& h = pass.view;
    if (mawmidi::same(control, "volume"))
        mawmidi::addValue(h->vol, value / 26);
    else if (mawmidi::same(control, "crossfader")) {
        if (h->bm)
            mawmidi::addValue(h->bm->slid[0], value / 26);
    } else if (mawmidi::same(control, "headphone gain")) {
        if (h->bm)
            mawmidi::addValue(h->bm->slid[1], value / 26);
    } else if (isTempoName(control))
        keybmod::trp_inf(pass.player, control, value);
    else if (mawmidi::same(control, "high"))
        mawmidi::addValue(h->eq[2], value / 26);
    else if (mawmidi::same(control, "mid"))
        mawmidi::addValue(h->eq[1], value / 26);
    else if (mawmidi::same(control, "low"))
        mawmidi::addValue(h->eq[0], value / 26);
    else if (mawmidi::same(control, "gain"))
        mawmidi::addValue(h->gain, value / 26);
    else if (mawmidi::same(control, "filter cutoff"))
        mawmidi::addValue(h->filt, value / 74);
    else if (mawmidi::same(control, "filter resonance"))
        mawmidi::addValue(h->filtq, value / 26);
}

// The prelisten players have no value controls here: their deck state
// changes directly.
void prelistenSteps(const Ref<ppla>& f, const QString& control, double value)
{
    const Ref<pplastate> s = f->pst();
    if (!s)
        return;
    if (mawmidi::same(control, "volume"))
        s->volume(s->volumeval + value / 26);
    else if (mawmidi::same(control, "gain"))
        s->gain(s->gainval + value / 26);
    else if (mawmidi::same(control, "rate") || mawmidi::same(control, "rate down")) {
        double r = s->ratev + value * double(f->trp10x) / 1000;
        if (mawmidi::same(control, "rate down"))
            r = std::min(r, 1.0);
        s->ratevset(std::clamp(r, 0.5, 2.0));
        f->Rate();
    }
}

void otherPlayerSteps(const QString& name, double value)
{
    for (const mawmidi::OtherPlayer& pass : mawmidi::otherPlayers()) {
        const QString control = keybmod::NoDeckString(name, pass.deck, false);
        if (control.isEmpty() || !pass.player)
            continue;
        if (scrollSteps(pass.player, midiMod::deckIndByPla(pass.player), pass.player, control, value))
            continue;
        if (mawmidi::same(control, "zoom"))
            zoomStep(pass.player, value);
        else if (pass.view)
            viewSteps(pass, control, value);
        else
            prelistenSteps(pass.player, control, value);
    }
}

} // namespace

void maw::MidiInput_InfiniteControl(const Ref<ZembrioMidi>& sender, const QString& name, double value,
                                    const Ref<MidiProperty>& property)
{
    const Ref<MidiProperty> lprop = sender ? sender->lprop : nullptr;
    // 1. An effect parameter bound to the mapping moves. The step goes in
    // as a step even where it is -1 (a jog value of -26), which the
    // operation's "not given" would take for a button press.
    midiMod::midieffectsAdd(lprop, value / 26);
    // 2. A temporary knob takes the step, and nothing else does.
    if (lprop && lprop->grouping == 2) {
        midiMod::tempKnobadd(lprop->ind[0], value / 26);
        return;
    }
    // 3. Lists.
    if (property && property->grouping == 7)
        relativeList(name, value);
    // 4. The mixer.
    mixerSteps(name, value);
    // 5. The main decks: left, right, and the selected one while it is one
    // of them.
    mainDeckSteps(0, keybmod::NoDeckString(name, 0, false), value);
    mainDeckSteps(1, keybmod::NoDeckString(name, 1, false), value);
    if (mawra::SwitchDeckKeysv >= 0 && mawra::SwitchDeckKeysv <= 1)
        mainDeckSteps(mawra::SwitchDeckKeysv, keybmod::NoDeckString(name, 2, true), value);
    // 6. The other players.
    otherPlayerSteps(name, value);
}
