// The main window's MIDI poll and its handlers of MIDI buttons. A button
// ends in a named action exactly as a keyboard shortcut does: its name goes
// to the key poller, which runs the key-down and key-up path with the key
// binding's auto-repeat.
#include "ui/main/maw.h"

#include "input/midi/midimod.h"
#include "input/zembriomidi.h"
#include "input/keys/idletimer.h"
#include "model/bridge/pmidimodule.h"

using platform::Ref;

// The timer and the MIDI input must exist before this call, since a missing one gets no handlers.
// The timer is bound first and so works without an input.
void maw::BindMidiHandlers()
{
    // The handlers hold weak references only. A strong reference to the timer or input inside its
    // own handler would keep that object alive for good. Once the window is gone, a handler does
    // nothing.
    const platform::WeakRef<maw> weak = platform::Self(this);
    if (MIDITIMER) {
        const platform::WeakRef<IdleTimer> timer = MIDITIMER;
        MIDITIMER->Action = [weak, timer] {
            if (const Ref<maw> main = weak.Get())
                main->MIDITIMER_Action(timer.Get());
        };
    }
    if (!MidiInput)
        return;
    const platform::WeakRef<ZembrioMidi> sender = MidiInput;
    MidiInput->ButtonDown = [weak, sender](const QString& name, const ZembrioMidi::Key& key,
                                           std::int64_t noRepeat) {
        if (const Ref<maw> main = weak.Get())
            main->MidiInput_ButtonDown(sender.Get(), name, key, noRepeat);
    };
    MidiInput->ButtonUp = [weak, sender](const QString& name, const ZembrioMidi::Key& key) {
        if (const Ref<maw> main = weak.Get())
            main->MidiInput_ButtonUp(sender.Get(), name, key);
    };
    MidiInput->Control = [weak, sender](const QString& name, double value, double second,
                                        const ZembrioMidi::Property& property) {
        if (const Ref<maw> main = weak.Get())
            main->MidiInput_Control(sender.Get(), name, value, second, property);
    };
    MidiInput->InfiniteControl = [weak, sender](const QString& name, double value,
                                                const ZembrioMidi::Property& property) {
        if (const Ref<maw> main = weak.Get())
            main->MidiInput_InfiniteControl(sender.Get(), name, value, property);
    };
}

// Nothing is polled unless SendToIndex is 1. Polling comes first and needs no input object; the
// flush and the LED step follow only when there is one.
void maw::MIDITIMER_Action(const Ref<IdleTimer>& timer)
{
    (void)timer;
    if (pMidiModule::SendToIndex != 1)
        return;
    pMidiModule::Poll();
    if (!MidiInput)
        return;
    MidiInput->Flush();
    MidiInput->LedTimer();
}

// The effect step comes before the key poller and gets -1 where a knob message passes its value.
// The sender may be null, as it comes from a weak reference.
void maw::MidiInput_ButtonDown(const Ref<ZembrioMidi>& sender, const QString& name,
                               const Ref<KeyShortcutContainer>& key, std::int64_t noRepeat)
{
    midiMod::midieffects(sender ? sender->lprop : nullptr, -1, -1, 0, -1);
    if (KeyInput)
        KeyInput->PressDown(name, key, noRepeat);
}

// A release has no effect step; it takes the same name and key form as the press, so that the key
// poller can end what PressDown() began.
void maw::MidiInput_ButtonUp(const Ref<ZembrioMidi>& sender, const QString& name,
                             const Ref<KeyShortcutContainer>& key)
{
    (void)sender;
    if (KeyInput)
        KeyInput->PressUp(name, key);
}
