// The MIDI dispatcher's work-off of its queue, its display mode, and its
// remembered jog position.
#include "input/zembriomidi.h"

#include "app/system/sleeptest.h"
#include "input/keys/actiondisplay.h"
#include "model/bridge/pmidimodule.h"
#include "platform/clock.h"
#include "platform/thread.h"

using platform::Ref;

namespace {

// The signed step of an endless encoder: 1 up, 127 down, a fraction around
// the middle otherwise.
double encoderStep(double v)
{
    if (v == 1)
        return 1;
    if (v == 127)
        return -1;
    return (v - 62) / 64;
}

} // namespace

void ZembrioMidi::SetPositionStore(double position)
{
    PositionStore = position;
    positionstoreticks = platform::Ticks();
}

void ZembrioMidi::Flush()
{
    while (!queue.isEmpty()) {
        const Ref<MidiMessage> message = queue.takeFirst();
        bool drop = false;
        if (ignorewait > 0) {
            if (platform::Ticks() < ignorewait)
                drop = true;
            else
                ignorewait = 0;
        }
        if (!drop) {
            const Ref<MidiMessage> next = queue.isEmpty() ? nullptr : queue.first();
            Update(message, next);
        }
        platform::YieldToNextThread();
    }
}

Ref<MidiMessage> ZembrioMidi::FlushRaw()
{
    if (queue.isEmpty())
        return nullptr;
    const Ref<MidiMessage> newest = queue.last();
    queue.clear();
    if (ledscleared == 1) {
        ledscleared = 0;
        return nullptr;
    }
    return newest;
}

QString ZembrioMidi::KeyActionName(std::int64_t index)
{
    static const char* const deckWords[] = {
        "Play/Pause", "Cue",        "Toggle Headphones", "Rate Toggle", "Bend Up",      "Bend Down",
        "Wave View",  "Zoom Wave In", "Zoom Wave Out",   "Backward",    "Forward",      "Previous Song",
        "Next Song",  "Set Loop",   "Loop Halve",        "Loop Double", "Loop Left",    "Loop Right",
        "Filter Off", "Filter LP",  "Filter HP",         "Toggle Equalizer", "Brake",   "Reset High",
        "Reset Mid",  "Reset Low"};
    static const char* const common[] = {"Toggle Microphone", "Toggle Talkover",   "Crossfader",
                                         "Master Volume",     "Headphones Volume", "Microphone Volume"};
    static const char* const levels[] = {"Volume", "Rate",         "High",      "Mid",        "Low",
                                         "Gain",   "Filter Cutoff", "Filter Resonance", "Delay Mix",
                                         "Reverb Mix", "Delay/Reverb Time"};
    if (index == 29)
        return QStringLiteral("Deck B: Toggle Rate");
    if (index >= 0 && index < 52)
        return QLatin1String(index < 26 ? "Deck A: " : "Deck B: ") + QLatin1String(deckWords[index % 26]);
    if (index >= 52 && index < 58)
        return QLatin1String(common[index - 52]);
    if (index >= 58 && index < 80)
        return QLatin1String(index < 69 ? "Deck A: " : "Deck B: ") + QLatin1String(levels[(index - 58) % 11]);
    return QString();
}

void ZembrioMidi::Update(const Ref<MidiMessage>& message, const Ref<MidiMessage>& next)
{
    if (!message)
        return;
    Globals::sleepTest(2);
    const platform::Ref<platform::Dictionary> mappings = midiMod::mididict_user;
    const qsizetype count = mappings ? mappings->Count() : 0;
    std::int64_t shown = 0;
    for (qsizetype i = 0; i < count && i < mappings->Count(); ++i) {
        const QString name = mappings->Key(i).StringValue();
        const Property mapping = mappings->Value(mappings->Key(i)).ObjectValue<MidiProperty>();
        lprop = mapping;
        if (!mapping || message->ControlIndex() != mapping->ControlIndex())
            continue;
        if (message->deviceind != pMidiModule::nametoind(mapping->devicestr))
            continue;
        if (mapping->several != -1 && !midiMod::severalindtest(mapping->several))
            continue;
        if (keybmod::forgotwinInFront()) {
            keybmod::forgotwin->Update(mapping, name, shown == 0 ? 0 : 1);
            ++shown;
            platform::YieldToNextThread();
            continue;
        }
        const double v = double(message->Value);
        const Key& key = mapping->key;
        const auto down = [&](std::int64_t noRepeat) {
            if (key) {
                if (ButtonDown)
                    ButtonDown(name, key, noRepeat);
            } else if (Control)
                Control(name, 0, 1, mapping);
        };
        const auto up = [&] {
            if (key && ButtonUp)
                ButtonUp(name, key);
        };
        const auto step = [&](double s) {
            if (InfiniteControl)
                InfiniteControl(name, s, mapping);
        };
        switch (mapping->Type) {
        case MidiType::Control:
        case MidiType::ControlInverted:
            // Only the last of consecutive positions of one control counts.
            if (next && next->ControlIndex() == message->ControlIndex())
                return;
            if (Control)
                Control(name, mapping->Type == MidiType::Control ? v / 127 : 1 - v / 127, -1, mapping);
            break;
        case MidiType::InfiniteControl:
            step(encoderStep(v));
            break;
        case MidiType::InfiniteControlInverted:
            step(-encoderStep(v));
            break;
        case MidiType::Button:
            down(1);
            break;
        case MidiType::ToggleButton:
            if (v > 0)
                down(0);
            else
                up();
            break;
        case MidiType::JogBCD3000:
            if (v <= 63)
                step(-(64 - v));
            else if (v >= 65)
                step(v - 64);
            break;
        case MidiType::JogSteel:
            if (v >= 64)
                step((1 - (v - 63) / 44) * 2);
            else if (v >= 1)
                step(v / 64 * 2);
            else
                step(0);
            break;
        case MidiType::JogMP3:
            if (v >= 125 && v <= 127)
                step(-2);
            else if (v >= 1 && v <= 3)
                step(2);
            else
                step(v);
            break;
        case MidiType::TrackScroll:
            if (v >= 121 && v <= 127)
                step(v - 128);
            else if (v >= 0 && v <= 8)
                step(v);
            break;
        case 11:
            if (v == 0)
                down(0);
            break;
        case 12:
        case 13:
            if (v == 127)
                down(0);
            break;
        case MidiType::Custom: {
            const double c = v >= 0 && v < 128 ? double(mapping->CustomOutput[std::size_t(message->Value)]) : 0;
            if (mapping->CustomType == 0)
                step(c / 100);
            else if (c > 0)
                down(0);
            else if (c == -1)
                up();
            break;
        }
        default:
            break;
        }
        platform::YieldToNextThread();
    }
    if (shown == 0 && keybmod::forgotwinInFront())
        keybmod::forgotwin->Reset();
}
