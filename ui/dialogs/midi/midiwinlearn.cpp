// Learning by example: the newest message that reaches the window's own
// dispatcher is bound to the action of the selected row; the distinct
// controls of one burst (each at most 120 ticks after the one before) are
// offered in the "Multi" pop-up, and every message is logged at the top of
// "Input Display".
#include "ui/dialogs/midi/midiwin.h"

#include "base/globals/globalobjects.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "model/bridge/pmidimodule.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "ui/dialogs/midi/midiwinparts.h"

using platform::New;
using platform::Ref;

// Each tick takes what the input has gathered and passes it on; without an input object the tick
// does nothing.
void MidiWin::Timer1_Action()
{
    if (!MidiInput)
        return;
    if (pMidiModule::SendToIndex == 2)
        pMidiModule::Poll();
    SetMessage(MidiInput->FlushRaw());
}

// A null message means nothing arrived. Binding comes first; its list rebuild runs under
// BlockSetting, so List_Change leaves the pop-up's burst alone.
void MidiWin::SetMessage(const Ref<MidiMessage>& message)
{
    if (!message)
        return;
    SetMessageToListItem(message);
    if (List->listn() >= 0)
        inputmultiselectpop_update(message);
    samplemessages.insert(0, QString::number(message->ControlIndex()) + QStringLiteral(": ") +
                                 QString::number(message->Value));
    SampleList->AddRow(true);
    SampleList->ScrollPosition(true, 0);
}

void MidiWin::SetMessageToListItem(const Ref<MidiMessage>& message)
{
    // Holds off the Customlist redraw in List_Change while LoadList drops and restores the
    // selection. Both exits must reset it, or later row changes would no longer redraw.
    ignorecustomboxupdate = true;
    const Ref<MidiProperty> property = rowProperty(List->listn());
    if (!property) {
        ignorecustomboxupdate = false;
        return;
    }
    // The property gets its own object with four copied fields, so it doesn't share the message
    // that the pop-up's list keeps.
    auto bound = New<MidiMessage>();
    bound->ControlID = message->ControlID;
    bound->ControlID2 = message->ControlID2;
    bound->ControlID3 = message->ControlID3;
    bound->Value = message->Value;
    property->Message = bound;
    const std::int64_t slot = message->deviceind;
    // An index outside 0 to 9 leaves the device name empty instead of reading past the table.
    property->devicestr =
        slot >= 0 && slot < 10 ? pMidiModule::SelectedInputDeviceName[std::size_t(slot)] : QString();
    LoadList();
    ignorecustomboxupdate = false;
}

void MidiWin::inputmultiselectpop_update(const Ref<MidiMessage>& message)
{
    if (!message)
        return;
    const std::int64_t now = platform::Ticks();
    // With a gap of 120, messages at ticks 1000, 1100 and 1220 form one burst; one at 1341 starts
    // a new one.
    if (now - inputmultiselectpop_lastupdateticks > burstGap)
        inputmultiselectpop_clear();
    // Set before the duplicate check, so a repeated control still prolongs the burst.
    inputmultiselectpop_lastupdateticks = now;
    const std::int64_t index = message->ControlIndex();
    for (const Ref<MidiMessage>& known : std::as_const(inputmultiselectpop_messages))
        if (known->ControlIndex() == index)
            return;
    inputmultiselectpop_messages.append(message);
    inputmultiselectpop->AddRow(QString::number(index), true);
    inputmultiselectpop->listn(0);
}

// Rows and messages are emptied together because a row number is also the index into the messages.
void MidiWin::inputmultiselectpop_clear()
{
    inputmultiselectpop->DeleteAllRows(true);
    inputmultiselectpop_messages.clear();
}

void MidiWin::inputmultiselectpop_Changed()
{
    const std::int64_t index = inputmultiselectpop->listn();
    // The range check also covers -1, when no row is chosen.
    if (index >= 0 && index < inputmultiselectpop_messages.size())
        SetMessageToListItem(inputmultiselectpop_messages[index]);
}

void MidiWin::settimeroff() { setupnametimer->SetMode(platform::TimerMode::Off); }
