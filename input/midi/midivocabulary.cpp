// The MIDI action vocabulary: every action a controller can drive, built
// into the MIDI dictionary from the open set-up while it is read.
#include "input/midi/midisetupwriter.h"

#include "base/globals/globalobjects.h"
#include "base/settings/preffile54.h"
#include "base/settings/prefmo.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "input/shortcuts/shortcutgroups.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "platform/exceptions.h"
#include "platform/variant.h"

using platform::Ref;

namespace {

// Registers the actions a controller can drive in the MIDI dictionary, each under its full name. A
// registration fetches the mapping of that name from the open set-up, stamps it with what the
// action addresses and files it in Globals::MIDIDict. The name is thus the link between a saved
// mapping and its action, and changing its spelling cuts that link. Stream and the dictionary must
// both be in place before a build step runs. Index values mostly count from 0 where the names
// count from 1.
constexpr std::int64_t Unset = -1;
constexpr std::int64_t LedType = 10;

QString num(std::int64_t n) { return QString::number(n); }

// The deck prefixes by deck index; 3 and 4 have no entries.
QString deckPrefix(std::int64_t deck)
{
    static const char* const prefixes[] = {"Deck Left: ", "Deck Right: ", "Deck Selected: ", "", "",
                                           "Deck C: ",    "Deck D: ",     "Deck E: ",        "Deck F: ",
                                           "Deck G: ",    "Deck Editor A: ", "Deck Editor B: ", "Deck Editor C: ",
                                           "Prelisten: "};
    // The deck index is the subscript, so it must lie in 0 to 13 and the entries must keep the
    // order of the deck index scheme. The prefixes end in a blank, so a control's name can follow
    // directly.
    return QLatin1String(prefixes[deck]);
}

} // namespace

void MidiSetupWriter::addt(const QString& name, const Ref<MidiProperty>& property)
{
    platform::need(Globals::MIDIDict, "the MIDI dictionary").SetValue(platform::Variant(name), platform::Variant(property));
}

// Raises when the container returns nothing, so the build steps can use the result without a
// check.
Ref<MidiProperty> MidiSetupWriter::GetMidiPropertyB(const QString& name)
{
    const Ref<MidiProperty> property = platform::need(Stream, "the set-up container").GetMidiProperty(name);
    if (!property)
        throw platform::MissingObjectException("a mapping in the set-up");
    return property;
}

// The stamping shared by GetMidiProperty, GetMidiPropertyCom and GetMidiLed. Kind and given index
// values are written over those from the set-up, so the vocabulary and not the file decides what a
// name addresses.
Ref<MidiProperty> MidiSetupWriter::GetMidiProperty_(const QString& name, std::int64_t kind, std::int64_t i0,
                                                    std::int64_t i1, std::int64_t i2)
{
    const Ref<MidiProperty> p = GetMidiPropertyB(name);
    // Only a new mapping gets the default type; one that the set-up stored is kept.
    if (p->Type == Unset)
        p->Type = 0;
    p->grouping = kind;
    // For "Led: Deck C: Cued" the values 5, 2 and -1 arrive: ind[0] becomes 5, ind[1] becomes 2,
    // and ind[2] stays as it was.
    const std::int64_t given[] = {i0, i1, i2};
    for (std::size_t k = 0; k < 3; ++k) {
        if (given[k] != Unset)
            p->ind[k] = given[k];
    }
    addt(name, p);
    return p;
}

void MidiSetupWriter::GetMidiProperty(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1,
                                      std::int64_t i2)
{
    GetMidiProperty_(name, kind, i0, i1, i2);
}

void MidiSetupWriter::GetMidiPropertyCom(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1,
                                         std::int64_t i2)
{
    // The mark is set after the registration and still reaches the dictionary's entry, because
    // both refer to the same object.
    GetMidiProperty_(name, kind, i0, i1, i2)->maingroup = 1;
}

void MidiSetupWriter::GetMidiLed(const QString& name, std::int64_t kind, std::int64_t i0, std::int64_t i1,
                                 std::int64_t i2)
{
    // Written last and without a condition, so an LED has this type whatever the set-up stored.
    GetMidiProperty_(name, kind, i0, i1, i2)->Type = LedType;
}

void MidiSetupWriter::buildKeysAndEffects()
{
    // 1. Every action of the first shortcut group, with its shortcut record.
    if (!keybmod::ksdi.isEmpty() && keybmod::ksdi.first()) {
        const Ref<platform::Dictionary> keys = keybmod::ksdi.first()->dic;
        // keys is tested in the loop condition, so a group without a dictionary adds nothing.
        for (qsizetype i = 0; keys && i < keys->Count(); ++i) {
            const platform::Variant key = keys->Key(i);
            const QString name = key.StringValue();
            const Ref<MidiProperty> p = GetMidiPropertyB(name);
            p->key = keys->Value(key).ObjectValue<KeyShortcutContainer>();
            p->group = 1;
            // New key actions start with type 5, where the controls below start with 0.
            if (p->Type == Unset)
                p->Type = 5;
            addt(name, p);
        }
    }
    // 2. The custom-preset slots of the learn window.
    for (int n = 1; n <= 3; ++n) {
        const QString name = QStringLiteral("custompreset") + num(n);
        const Ref<MidiProperty> p = GetMidiPropertyB(name);
        // Neither type nor grouping is touched here, so a new slot keeps its type of -1.
        p->group = -100;
        addt(name, p);
    }
    // 3. The effects of every chain: bound to a knob, then by type.
    effm::efNamesSet();
    // Fills four index values, one more than GetMidiProperty_ takes. The first three are what
    // midieffect_ resolves to an effect, and the fourth is the parameter that midieffects changes.
    const auto effect = [this](const QString& name, bool led, std::int64_t chain, std::int64_t selector,
                               std::int64_t second, std::int64_t param) {
        const Ref<MidiProperty> p = GetMidiPropertyB(name);
        if (led) {
            // midieffect_ accepts groupings 1 and 5 alike, so an LED finds its effect by the same
            // index values as the control.
            p->grouping = 5;
            p->Type = LedType;
        } else {
            p->grouping = 1;
            if (p->Type == Unset)
                p->Type = 0;
        }
        p->ind[0] = chain;
        p->ind[1] = selector;
        p->ind[2] = second;
        p->ind[3] = param;
        addt(name, p);
    };
    static const char* const selectors[] = {"Current", "First", "Last"};
    // The same 0 to 12 that midieffect_ lets through; a further chain needs both places changed.
    for (std::int64_t c = 0; c <= 12; ++c) {
        const QString chain = QStringLiteral("Effects: ") + effm::chainname(c) + QStringLiteral(": ");
        // Gives each chain 40 names: 30 in the pass for k = 0, which includes First and Last, and
        // 10 in the pass for k = 1.
        for (std::int64_t k = 0; k <= 1; ++k) {
            for (std::int64_t p = 0; p <= 8; ++p) {
                // Only parameter 0 has a second form, the LED.
                for (int form = 0; form < (p == 0 ? 2 : 1); ++form) {
                    // First and Last carry no knob letter. Registering them for k = 1 as well
                    // would file the same names a second time with another ind[2].
                    for (std::int64_t s = 0; s < (k == 0 ? 3 : 1); ++s) {
                        QString name = chain + QLatin1String(selectors[s]);
                        if (s == 0)
                            name += QLatin1Char(' ') + keybmod::alphaindex(k);
                        // Parameter 0 has no suffix here, while the names by type further down
                        // spell out " p0".
                        if (p > 0)
                            name += QStringLiteral(" p") + num(p);
                        if (form == 1)
                            name = QStringLiteral("Led: ") + name;
                        effect(name, form == 1, c, 700 + s, k, p);
                    }
                }
            }
        }
        // t is stored as the selector. midieffect_ takes it as an index into efnames and gets the
        // effect's type from nameindextotype.
        for (std::int64_t t = 0; t < effm::count; ++t) {
            const QString type = effm::efnames.value(int(t));
            // The name counts from 1 and ind[2] from 0, so a 2 in the name selects the second
            // effect of that type in the chain.
            for (std::int64_t n = 1; n <= 2; ++n) {
                const std::int64_t params = effm::efParamCount(t);
                // A type with no parameters gets no entry at all, not even an LED, as both forms
                // are made inside this loop.
                for (std::int64_t p = 0; p < params; ++p) {
                    for (int form = 0; form < (p == 0 ? 2 : 1); ++form) {
                        QString name = chain + type + QLatin1Char(' ') + num(n) + QStringLiteral(" p") + num(p);
                        if (form == 1)
                            name = QStringLiteral("Led: ") + name;
                        effect(name, form == 1, c, t, n - 1, p);
                    }
                }
            }
        }
    }
}

void MidiSetupWriter::buildRest()
{
    // 5. The decks: their LEDs, then their controls.
    static const char* const ledWords[] = {"Playing", "Paused", "Cued", "Headphones", "Loop In Set", "Looping",
                                           "Looping Go"};
    for (std::int64_t d = 0; d <= 13; ++d) {
        // These two have an empty prefix, so without the skip they would register bare names such
        // as "volume".
        if (d == 3 || d == 4)
            continue;
        const QString P = deckPrefix(d);
        // The last prelisten player goes without the block from "tempo" to "filter resonance".
        const bool full = d != 13;
        // The word's position in ledWords is stored as ind[1], so reordering the words changes
        // what each LED stands for.
        for (std::int64_t s = 0; s < 7; ++s)
            GetMidiLed(QStringLiteral("Led: ") + P + QLatin1String(ledWords[s]), 3, d, s, Unset);
        // The deck is not stored for these controls, only spelled in the name; ind[0] is set just
        // for the cue windows below.
        const auto plain = [&](const char* word, std::int64_t kind = 0, std::int64_t i0 = Unset) {
            GetMidiProperty(P + QLatin1String(word), kind, i0, Unset, Unset);
        };
        const auto common = [&](const char* word) { GetMidiPropertyCom(P + QLatin1String(word), 0, Unset, Unset, Unset); };
        common("volume");
        common("Zoom");
        plain("Loop crossf");
        common("rate");
        plain("rate down");
        if (full) {
            common("tempo");
            common("pitch");
            plain("tempo down");
            plain("pitch down");
            // The modifier's number appears in the name only; all eleven get the same kind and no
            // index value.
            for (int n = 1; n <= 11; ++n)
                GetMidiProperty(P + QStringLiteral("Tempo Modifier ") + num(n), 8, Unset, Unset, Unset);
            plain("high");
            plain("mid");
            plain("low");
            common("filter cutoff");
            common("filter resonance");
        }
        plain("gain");
        // Without the deck prefix, these are the names that absoluteTarget takes apart. A spelling
        // it does not know would give a control that does nothing.
        for (const char* jog : {"scroll jog", "scroll jog set", "scroll jog from cue", "scroll jog first 2 minutes set",
                                "scroll jog first minute set", "scroll jog first 30 secs set", "scroll jog first minute",
                                "scroll jog first 30 secs", "scroll jog first 2 minutes", "scroll position"})
            plain(jog, 4);
        const struct {
            const char* name;
            std::int64_t seconds;
        } windows[] = {{"scroll position cue +/- 1 sec", 1},
                       {"scroll position cue +/- 2 sec", 2},
                       {"scroll position cue +/- 5 sec", 5},
                       {"scroll position cue +/- 10 sec", 10}};
        // The seconds go to ind[0], where absoluteTarget reads them as the half width: "cue +/- 5
        // sec" stores 5. Name and number must agree, since the number alone sets the reach.
        for (const auto& w : windows)
            plain(w.name, 4, w.seconds);
        for (const char* pos : {"scroll position set", "scroll position from cue", "scroll position first minute set",
                                "scroll position first 30 secs set", "scroll position first minute",
                                "scroll position first 2 minutes", "scroll position first 2 minutes set",
                                "scroll position first 30 secs"})
            plain(pos, 4);
        // Holds for the selected deck, decks C to G and the editor decks; left, right and
        // prelisten do not get these two.
        if (d == 2 || (d >= 5 && d <= 12)) {
            plain("crossfader");
            plain("headphone gain");
        }
    }
    // 6. The global LEDs.
    for (const char* led : {"Led: Recording", "Led: Microphone", "Led: Talkover", "Led: Automix Mode", "Led: Semi Mode",
                            "Led: Manual Mode", "Led: About to Transition", "Led: Crossfader Left",
                            "Led: Crossfader Right"})
        GetMidiLed(QLatin1String(led), 5, Unset, Unset, Unset);
    // 7. The sampler LEDs.
    for (std::int64_t m = 1; m <= prefmo::numSamplers; ++m) {
        // ind[0] tells three forms apart: 0 for "Any", 1 for a numbered entry, 2 for a lettered
        // one. The sampler and the entry follow, counted from 0, so "Led: Sampler 2 Playing 5"
        // stores 1, 1 and 4.
        const QString S = QStringLiteral("Led: Sampler ") + num(m) + QStringLiteral(" Playing ");
        GetMidiLed(S + QStringLiteral("Any"), 6, 0, m - 1, Unset);
        for (std::int64_t i = 1; i <= 40; ++i)
            GetMidiLed(S + num(i), 6, 1, m - 1, i - 1);
        for (std::int64_t j = 0; j < 8; ++j)
            GetMidiLed(S + keybmod::alphaindex(j), 6, 2, m - 1, j);
    }
    // 8. The editor LEDs.
    for (std::int64_t e = 0; e < 3; ++e) {
        // Shares kind 5 with the global LEDs. Only the editor's index is stored, so the state is
        // told by the name alone, unlike the deck LEDs with their ind[1].
        for (const char* word : {" Playing", " Paused", " Cued", " Recording", " Loading"})
            GetMidiLed(QStringLiteral("Led: Editor ") + keybmod::alphaindex(e) + QLatin1String(word), 5, e, Unset, Unset);
    }
    // 9. The list scroll controls.
    for (const char* list :
         {"Lists: Selected List scroll down", "Lists: Selected List scroll up", "Lists: Selected List scroll",
          "Lists: Selected List Scroll Entire Knob", "Lists: Library Scroll", "Lists: Library Scroll up",
          "Lists: Library Scroll down", "Lists: Library Scroll Entire Knob", "Lists: Playlist Scroll",
          "Lists: Playlist Scroll up", "Lists: Playlist Scroll down", "Lists: Playlist Scroll Entire Knob",
          "Lists: Sources Scroll", "Lists: Sources Scroll up", "Lists: Sources Scroll down",
          "Lists: Sources Scroll Entire Knob"})
        GetMidiProperty(QLatin1String(list), 7, Unset, Unset, Unset);
    // Four endings for each of three lists make 12 names; the empty ending gives the plain
    // "Scroll".
    for (int b = 1; b <= 3; ++b) {
        const QString B = QStringLiteral("Lists: Browser List ") + num(b) + QStringLiteral(" Scroll");
        for (const char* end : {"", " up", " down", " Entire Knob"})
            GetMidiProperty(B + QLatin1String(end), 7, Unset, Unset, Unset);
    }
    // 10. The common controls.
    for (const char* control : {"mic volume", "crossfader", "master volume"})
        GetMidiPropertyCom(QLatin1String(control), 0, Unset, Unset, Unset);
    // 11. The sampler levels.
    for (std::int64_t j = 0; j <= prefmo::numSamplers; ++j) {
        // Pass 0 stands for the visible sampler, so the loop makes one pass more than there are
        // samplers.
        const QString S = j == 0 ? QStringLiteral("Samples Visible: ") : QStringLiteral("Samples ") + num(j) + QStringLiteral(": ");
        for (const char* level : {"master", "crossfader", "rate"})
            GetMidiProperty(S + QLatin1String(level), 0, Unset, Unset, Unset);
        // The five gains carry the common mark; master, crossfader and rate above do not.
        for (int g = 1; g <= 5; ++g)
            GetMidiPropertyCom(S + QStringLiteral("gain ") + num(g), 0, Unset, Unset, Unset);
    }
    // 12. The temp knobs: always plain controls.
    for (std::int64_t i = 1; i <= 20; ++i) {
        const QString name = QStringLiteral("temp knob/slider (shift-click) ") + num(i);
        const Ref<MidiProperty> p = GetMidiPropertyB(name);
        p->Type = 0;
        p->grouping = 2;
        // Knob 1 is stored as 0 and knob 20 as 19.
        p->ind[0] = i - 1;
        addt(name, p);
    }
    // 13.
    GetMidiPropertyCom(QStringLiteral("headphone volume"), 0, Unset, Unset, Unset);
    GetMidiPropertyCom(QStringLiteral("master headphone mix"), 0, Unset, Unset, Unset);
}
