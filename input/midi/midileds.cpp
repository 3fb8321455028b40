// The controller LED output of the MIDI dispatcher: the state of every
// mapped LED worked out from the program, sent only when it changes.
#include "input/midi/ledsources.h"
#include "input/zembriomidi.h"

#include "input/midi/midimod.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/effects/effe.h"
#include "model/songs/bookmarks.h"
#include "model/transitions/mixsettings.h"
#include "platform/thread.h"
#include "platform/variant.h"

using platform::Ref;

namespace midiMod {

namespace {

InstalledAnswer<LedSources> sources;

} // namespace

LedSources& ledSources() { return sources.get(); }
LedSources* installLedSources(LedSources* answer) { return sources.set(answer); }

} // namespace midiMod

namespace {

// Lights by ind[0], the deck, and ind[1], the state asked for. An index outside 0 to 13 or a
// missing deck leaves the LED off.
bool deckLed(const Ref<MidiProperty>& mapping)
{
    const std::int64_t index = mapping->ind[0];
    if (index < 0 || index > 13)
        return false;
    const Ref<ppla> deck = midiMod::deckByInd(index);
    if (!deck)
        return false;
    // States 0 and 1 are not opposites: a paused deck without content lights neither.
    switch (mapping->ind[1]) {
    case 0:
        return !deck->IsPaused(false);
    case 1:
        return deck->IsPaused(false) && deck->HasContent();
    case 2:
        return deck->IsCued && deck->HasContent();
    case 3:
        return deck->IsHeadphones();
    case 4:
        return deck->LoopInstance && deck->LoopInstance->loopin != 0;
    case 5:
        return deck->state_loopactive();
    case 6:
        return deck->loopingnotset();
    default:
        return false;
    }
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The general, editor and effect LEDs, told apart by name.
bool namedLed(const QString& name, const Ref<MidiProperty>& mapping)
{
    static const struct {
        const char* name;
        bool (*on)();
    } general[] = {
        {"Led: Recording", [] { return amo::IsRecording; }},
        {"Led: Microphone", [] { return amo::IsMic; }},
        {"Led: Talkover", [] { return AudioModule::IsTalkover(); }},
        {"Led: Automix Mode", [] { return Globals::mmoAuto(); }},
        {"Led: Semi Mode", [] { return Globals::mmoSem(); }},
        {"Led: Manual Mode", [] { return Globals::mmoMan(); }},
        {"Led: About to Transition", [] { return amo::IsCloseToTransition(nullptr); }},
        {"Led: Crossfader Left", [] { return midiMod::ledSources().crossfader() == 0.0; }},
        {"Led: Crossfader Right", [] { return midiMod::ledSources().crossfader() == 1.0; }},
    };
    // The crossfader LEDs light only at exactly 0.0 or 1.0. Without a mixer panel the position is
    // empty and equals neither, so both stay off.
    for (const auto& g : general) {
        if (same(name, QLatin1String(g.name)))
            return g.on();
    }
    static const char* const words[] = {" Playing", " Paused", " Cued", " Recording", " Loading"};
    for (std::int64_t editor = 0; editor < 3; ++editor) {
        for (std::int64_t word = 0; word < 5; ++word) {
            // The place in words is the number editorLed expects, so their order matters: "Led:
            // Editor B Cued" asks for editor 1, word 2.
            const QString editorName =
                QStringLiteral("Led: Editor ") + QChar(char16_t(u'A' + editor)) + QLatin1String(words[word]);
            if (same(name, editorName))
                return midiMod::ledSources().editorLed(editor, word);
        }
    }
    // A name that matched nothing above is taken as an effect LED and resolved from the mapping,
    // not from the name.
    const Ref<effe> effect = midiMod::midieffect_(mapping);
    return effect && effect->Enabled();
}

bool samplerLed(const Ref<MidiProperty>& mapping)
{
    // Values other than 0 and 2 count as form 1, a single slot: an ind of 5, 1, 3 asks whether
    // slot 3 of sampler 1 plays.
    const std::int64_t form = mapping->ind[0] == 0 || mapping->ind[0] == 2 ? mapping->ind[0] : 1;
    return midiMod::ledSources().samplerLed(mapping->ind[1], form, mapping->ind[2]);
}

} // namespace

// ledTimerSet remembers the last state sent for each position in midiDict_Leds, and a message goes
// out only when the new state differs. Memory is by position, not by name.
void ZembrioMidi::LedTimer()
{
    // Holding the reference keeps this pass on one dictionary even if removeunsetuser installs a
    // new one meanwhile.
    const Ref<platform::Dictionary> leds = midiMod::midiDict_Leds;
    const qsizetype n = leds ? leds->Count() : 0;
    while (ledTimerSet.size() > n)
        ledTimerSet.removeLast();
    // New places start at 0, taken as dark, so an LED that is off at first sends nothing.
    while (ledTimerSet.size() < n)
        ledTimerSet.append(0);
    for (qsizetype i = 0; i < n && i < leds->Count(); ++i) {
        const platform::Variant key = leds->Key(i);
        const Property mapping = leds->Value(key).ObjectValue<MidiProperty>();
        if (!mapping)
            continue;
        // An LED on a slot that is not current is neither worked out nor sent; its remembered
        // state waits until the slot is current again. A value of -1 means no slot.
        if (mapping->several != -1 && !midiMod::severalindtest(mapping->several))
            continue;
        // Groupings other than 3, 5 and 6 stay off.
        bool state = false;
        if (mapping->grouping == 3)
            state = deckLed(mapping);
        else if (mapping->grouping == 5)
            state = namedLed(key.StringValue(), mapping);
        else if (mapping->grouping == 6)
            state = samplerLed(mapping);
        const std::int64_t v = state ? 1 : 0;
        if (v != ledTimerSet[i]) {
            ledTimerSet[i] = v;
            SetLed(mapping, state);
        }
        platform::YieldToNextThread();
    }
}

void ZembrioMidi::SetLed(const Property& mapping, bool on)
{
    if (mapping)
        pMidiModule::WriteMessage(mapping, on ? 127 : 0);
}

void ZembrioMidi::SetLedIndex(std::int64_t slot, std::int64_t index, bool on)
{
    pMidiModule::WriteIndex(slot, index, on ? 127 : 0);
}

// Sends off for all 1280 pairs of 10 slots and 128 indexes, whether mapped or not.
void ZembrioMidi::FlushAllLeds()
{
    for (std::int64_t slot = 0; slot < 10; ++slot) {
        for (std::int64_t index = 0; index < 128; ++index)
            SetLedIndex(slot, index, false);
    }
    // Emptied to match the dark controller: the next LedTimer refills it with zeros and sends
    // again each LED that should be lit.
    ledTimerSet.clear();
    ledscleared = 1;
}
