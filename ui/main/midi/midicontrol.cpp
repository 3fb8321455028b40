// The main window's handler of absolute MIDI controls (knobs and faders):
// the value, 0 to 1, is assigned to the interface control the user would
// otherwise move, so every change shows on screen and reaches the program
// through the control's own value handling. Every message runs through all
// stages in order; a name has one form, so at most one stage besides the
// effect step acts on it, and only a temporary knob ends the handling early.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "base/globals/globalsettings.h"
#include "input/keys/decknames.h"
#include "ui/decks/pitchkeys.h"
#include "input/midi/midimod.h"
#include "ui/kit/controls/tempknobs.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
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
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The absolute list controls: the knob's whole travel spans the list.
void absoluteList(const QString& name, double value)
{
    // The direction is only trimmed off and not used: the "up" and "down" forms of a name reach
    // the same list, since the value alone gives the row.
    int direction = 0;
    const QString trimmed = mawmidi::trimDirection(name, direction);
    const mawmidi::ListTarget target = mawmidi::listOf(trimmed, true);
    if (!target.list)
        return;
    // Values outside 0 to 1 are pulled to the nearest end before they become a row. The product is
    // cut down, not rounded: with 101 rows, 0.5 gives row 50 and 0.999 still gives row 99, so the
    // last row needs the full value 1.
    const double v = std::clamp(value, 0.0, 1.0);
    const std::int64_t row = std::int64_t(std::trunc(double(target.list->ListCount() - 1) * v));
    target.list->listn(true, row);
}

// The tempo slider of a deck for the names "rate", "tempo", "pitch", their
// " down" forms and the "TRP selected" pair; false for any other name.
bool tempoSlider(const Ref<ppla>& deck, const QString& control, double value)
{
    // Whole names are compared first, so the looser prefix and suffix tests below see just these
    // eight. The answer depends on the name alone; callers use it to end their chain of names.
    static const char* const names[] = {"rate",      "tempo",      "pitch",        "rate down",
                                        "tempo down", "pitch down", "TRP selected", "TRP selected down"};
    if (std::none_of(std::begin(names), std::end(names), [&](const char* n) { return mawmidi::same(control, n); }))
        return false;
    // The "TRP selected" pair matches none of the prefixes and passes -1 on as the view.
    std::int64_t view = -1;
    if (control.startsWith(QLatin1String("rate"), Qt::CaseInsensitive))
        view = 1;
    else if (control.startsWith(QLatin1String("tempo"), Qt::CaseInsensitive))
        view = 0;
    else if (control.startsWith(QLatin1String("pitch"), Qt::CaseInsensitive))
        view = 2;
    // The "down" forms spread the knob's whole travel over the lower half of the range: 0.6
    // becomes 0.3 and 1 becomes 0.5.
    if (control.endsWith(QLatin1String("down"), Qt::CaseInsensitive))
        value *= 0.5;
    keybmod::playerkeyspitch(QString(), nullptr, deck, view, 0, value, -2);
    return true;
}

// A deck without a player or without a wave drops the value.
void zoomWave(const Ref<ppla>& deck, double zoom)
{
    if (!deck)
        return;
    if (const Ref<wavec> wave = deck->wave.Get())
        wave->Zoom(0, false, zoom);
}

void loopCrossfade(const Ref<ppla>& deck, double value)
{
    if (deck && deck->cont_loop)
        deck->cont_loop.Get()->Setloopcrossfade(value);
}

// A tempo modifier k (1 to 11) of a deck: the value becomes real parameter
// k - 1 of the tempo-mode setup that the deck's state edits.
void tempoModifiers(const Ref<ppla>& deck, const QString& control, double value)
{
    // The whole name is compared, so "Tempo Modifier 1" does not catch 10 or 11. Names count from
    // 1 and parameters from 0: "Tempo Modifier 3" writes parameter 2.
    if (!deck)
        return;
    for (std::int64_t k = 1; k <= 11; ++k) {
        if (!mawmidi::same(control, QStringLiteral("Tempo Modifier ") + QString::number(k)))
            continue;
        // Without a state or a setup nothing is assigned, yet the update and the flag below still
        // follow, because the name has matched.
        const Ref<pplastate> state = deck->pst();
        if (state) {
            if (const Ref<tempoModeSetup> setup = state->tempomodecc(-1))
                setup->fval_assign(-1, k - 1, value);
        }
        deck->tempoModeUpdate();
        deck->updtempomodifier = 1;
        return;
    }
}

void mixerControls(const QString& name, double value)
{
    // Each mixer branch tests the panel itself instead of the method returning early: the mic
    // level sits on the main controls and must still work when there is no mixer.
    const Ref<cfmixersc> m = mawmidi::mixer();
    if (mawmidi::same(name, "crossfader")) {
        // While mmoAS() holds and NowPlaying is 1, the travel is mirrored: a fader at 0.2 sets the
        // slider to 0.8.
        if (m)
            mawmidi::setValue(m->crossfaderslider,
                              Globals::mmoAS() && Globals::NowPlaying == 1 ? 1 - value : value);
    } else if (mawmidi::same(name, "master volume")) {
        if (m)
            mawmidi::setValue(m->masterslider, value);
    } else if (mawmidi::same(name, "headphone volume")) {
        if (m)
            mawmidi::setValue(m->cueslider, value);
    } else if (mawmidi::same(name, "master headphone mix")) {
        if (m)
            mawmidi::setValue(m->mixslider, value);
    } else if (mawmidi::same(name, "mic volume")) {
        // The registry entry is checked for its type before the cast; with anything else there the
        // value is dropped.
        if (const Ref<maincontrolssc> controls = platform::IsA<maincontrolssc>(mawra::maincontrolsp)
                                                     ? platform::Cast<maincontrolssc>(mawra::maincontrolsp)
                                                     : nullptr)
            mawmidi::setValue(controls->miclevelknob, value);
    }
}

void mainDeckControls(std::int64_t deck, const Ref<ppla>& g, const QString& control, double value)
{
    // The control name is empty when the message carried no main deck prefix, so names meant for
    // the mixer, the samplers or the other players pass through here without effect.
    if (control.isEmpty())
        return;
    const Ref<cfmixersc> m = mawmidi::mixer();
    // The lambda is generic because the pairs hold different control types. element() picks the
    // deck's own control as a plain sc, and setValue() then ignores a missing one.
    const auto mix = [&](const auto& pair) { mawmidi::setValue(mawmidi::element(pair, deck), value); };
    // In this chain the tempoSlider() branch has an empty body because the call in its condition
    // already does the work; its true result only keeps the later names from being tested.
    if (mawmidi::same(control, "volume")) {
        if (m)
            mix(m->volumeslider);
    } else if (tempoSlider(g, control, value)) {
    } else if (mawmidi::same(control, "high")) {
        if (m)
            mix(m->trebleknob);
    } else if (mawmidi::same(control, "mid")) {
        if (m)
            mix(m->midknob);
    } else if (mawmidi::same(control, "low")) {
        if (m)
            mix(m->bassknob);
    } else if (mawmidi::same(control, "gain")) {
        if (m)
            mix(m->gainknob);
    } else if (mawmidi::same(control, "filter cutoff")) {
        if (m)
            mix(m->filterslider);
    } else if (mawmidi::same(control, "filter resonance")) {
        if (m)
            mix(m->filterresknob);
    } else if (mawmidi::same(control, "zoom"))
        zoomWave(g, value);
    else if (mawmidi::same(control, "Loop Crossf"))
        loopCrossfade(g, value);
}

void samplers(const QString& name, double value)
{
    // The loop stays within both the set number of samplers and those that exist in Main. The
    // extra pass at -1 serves the visible sampler.
    const std::int64_t count = std::min<std::int64_t>(prefmo::numSamplers, std::int64_t(sampmo::Main.size()));
    for (std::int64_t j = -1; j < count; ++j) {
        // The colon closes the number, so "Samples 1: " does not match "Samples 10: ". Main counts
        // from 0, hence "Samples 1: " addresses Main[0].
        const QString prefix =
            j == -1 ? QStringLiteral("Samples Visible: ") : QStringLiteral("Samples %1: ").arg(j + 1);
        if (!name.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const Ref<SamplerClass> sampler = j == -1 ? sampmo::visible() : sampmo::Main[std::size_t(j)];
        // The value is delivered through the sampler's on-screen controls, so one without a
        // display has nothing to receive it.
        if (!sampler || !sampler->display)
            continue;
        const Ref<SamplerDisplayClass>& panel = sampler->display;
        const QString control = name.mid(prefix.size());
        // The strip of sliders can be missing while the panel exists. The gain knobs belong to the
        // panel itself and do not depend on it.
        const auto strip = [&](std::size_t slider) {
            if (panel->cnt)
                mawmidi::setValue(panel->cnt->slid[slider], value);
        };
        if (mawmidi::same(control, "rate"))
            strip(0);
        else if (mawmidi::same(control, "master"))
            strip(4);
        else if (mawmidi::same(control, "crossfader"))
            strip(5);
        else {
            // "gain 1" to "gain 5" set gain[0] to gain[4]; a knob that is not there is passed
            // over.
            for (std::size_t k = 1; k <= 5; ++k) {
                if (mawmidi::same(control, QStringLiteral("gain ") + QString::number(k)) && panel->gain[k - 1])
                    panel->gain[k - 1]->valuet(value);
            }
        }
    }
}

// Decks C to G and the editor decks, by their deck view.
void viewControls(const mawmidi::OtherPlayer& pass, const QString& control, double value)
{
    // The view must exist, which otherPlayers() checks before it calls. Note the order of the eq
    // array: 0 is low, 1 is mid and 2 is high.
    const Ref<deckaltviewsc>& h = pass.view;
    if (mawmidi::same(control, "volume"))
        mawmidi::setValue(h->vol, value);
    else if (tempoSlider(pass.player, control, value)) {
    } else if (mawmidi::same(control, "high"))
        mawmidi::setValue(h->eq[2], value);
    else if (mawmidi::same(control, "mid"))
        mawmidi::setValue(h->eq[1], value);
    else if (mawmidi::same(control, "low"))
        mawmidi::setValue(h->eq[0], value);
    else if (mawmidi::same(control, "crossfader")) {
        // The crossfader and the headphone gain share the bm strip, as sliders 0 and 1; without
        // that strip both are ignored.
        if (h->bm)
            mawmidi::setValue(h->bm->slid[0], value);
    } else if (mawmidi::same(control, "headphone gain")) {
        if (h->bm)
            mawmidi::setValue(h->bm->slid[1], value);
    } else if (mawmidi::same(control, "gain"))
        mawmidi::setValue(h->gain, value);
    else if (mawmidi::same(control, "filter cutoff"))
        mawmidi::setValue(h->filt, value);
    else if (mawmidi::same(control, "filter resonance"))
        mawmidi::setValue(h->filtq, value);
    else if (mawmidi::same(control, "zoom"))
        zoomWave(pass.player, value);
    else if (mawmidi::same(control, "Loop Crossf"))
        loopCrossfade(h->pla, value);
}

// The two prelisten players, through their deck state.
void prelistenControls(const Ref<ppla>& f, const QString& control, double value)
{
    // The player must not be null; otherPlayers() has checked it. With no deck view to go through,
    // the values are written straight to the state.
    const Ref<pplastate> s = f->pst();
    if (!s)
        return;
    if (mawmidi::same(control, "volume"))
        s->volume(value);
    else if (mawmidi::same(control, "gain"))
        s->gain(value);
    else if (mawmidi::same(control, "rate") || mawmidi::same(control, "rate down")) {
        // "rate" has its centre at 0.5, which gives 1, and is steeper above it: 0 gives 0.5, 0.25
        // gives 0.75, 0.75 gives 1.5 and 1 gives 2. "rate down" is one straight line from 0.25 at
        // 0 to 1 at 1, so 0.5 gives 0.625.
        double r = 0;
        if (mawmidi::same(control, "rate"))
            r = value > 0.5 ? 1 + (value - 0.5) * 2 : 1 - (0.5 - value);
        else
            r = 1 - (1 - value) * 0.75;
        // The new rate goes into the state before the player's Rate() is called; keep this order
        // so that the call finds it there.
        s->ratevset(r);
        f->Rate();
    }
}

void otherPlayers(const QString& name, double value, const Ref<MidiProperty>& property)
{
    // The passes are collected anew for every message, so players and views that came or went
    // since the last one are taken into account.
    for (const mawmidi::OtherPlayer& pass : mawmidi::otherPlayers()) {
        // An empty result means that the name holds no control for this deck number. The loop does
        // not stop at a match; each pass tests the name for itself.
        const QString control = keybmod::NoDeckString(name, pass.deck, false);
        if (control.isEmpty() || !pass.player)
            continue;
        // The scroll gets the index looked up from the player, not pass.deck, which only numbers
        // the name's prefix.
        if (property && property->grouping == 4)
            midiMod::wavescroll(control, value, pass.player, midiMod::deckIndByPla(pass.player), property);
        // The tempo modifiers are applied only to players with a deck view; the prelisten players
        // take just volume, gain and rate.
        if (pass.view) {
            if (property && property->grouping == 8)
                tempoModifiers(pass.player, control, value);
            viewControls(pass, control, value);
        } else
            prelistenControls(pass.player, control, value);
    }
}

} // namespace

// Two mappings are in play and either may be null: the sender's lprop drives the effect step and
// the temporary knob, while the property argument selects lists, waveform scrolling and tempo
// modifiers.
void maw::MidiInput_Control(const Ref<ZembrioMidi>& sender, const QString& name, double value, double second,
                            const Ref<MidiProperty>& property)
{
    const Ref<MidiProperty> lprop = sender ? sender->lprop : nullptr;
    // 1. An effect parameter bound to the mapping takes the value.
    midiMod::midieffects(lprop, value, -1, second, -1);
    // 2. Lists.
    if (property && property->grouping == 7)
        absoluteList(name, value);
    // 3. The main deck the name addresses, and its control name.
    std::int64_t deck = 0;
    // A null string means that no prefix has matched yet, so the first match wins. The test is
    // isNull() and not isEmpty() because a name that is nothing but its prefix leaves an empty
    // string that still counts as a match.
    QString control;
    const auto prefixed = [&](const char* prefix, std::int64_t d) {
        const QLatin1String p(prefix);
        if (!control.isNull() || !name.startsWith(p, Qt::CaseInsensitive))
            return;
        deck = d;
        control = name.mid(p.size());
    };
    prefixed("Deck left: ", 0);
    prefixed("Deck right: ", 1);
    // "Deck Selected: " stands for whichever main deck the switch holds. With any other switch
    // value the prefix is not tried and the control name stays null.
    if (mawra::SwitchDeckKeysv == 0 || mawra::SwitchDeckKeysv == 1)
        prefixed("Deck Selected: ", mawra::SwitchDeckKeysv);
    if (control.isNull())
        deck = 0;
    // Without a prefix this is still the player of deck 0, so g alone does not show that a deck
    // was addressed; stages 6 and 8 therefore look at the control name.
    const Ref<ppla> g = mawra::GuiPlayer(deck);
    // 4. A temporary knob takes the value, and nothing else does.
    if (lprop && lprop->grouping == 2) {
        // Leaving here skips stage 5 and all later ones; the effect and list stages have already
        // run.
        midiMod::tempKnob(lprop->ind[0], value);
        return;
    }
    // 5. Waveform scrolling, on the player of the deck's number.
    if (property && property->grouping == 4)
        midiMod::wavescroll(control, value, mawra::deckPlayer(deck), deck, property);
    // 6. Tempo modifiers.
    if (property && property->grouping == 8 && !control.isEmpty())
        tempoModifiers(g, control, value);
    // 7. The mixer.
    mixerControls(name, value);
    // 8. The main deck's controls.
    mainDeckControls(deck, g, control, value);
    // 9. The samplers.
    samplers(name, value);
    // 10. The other players.
    otherPlayers(name, value, property);
}
