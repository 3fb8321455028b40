// The devices of the controller slot shown in the slot pop-up: the MIDI
// layer's input and output devices, the slot's own marked, a chosen row
// handed to the MIDI layer at once; and the small tools beside them: the
// received messages and the edit fields' cursor blink.
#include "ui/dialogs/midi/midiwin.h"

#include "base/values/midiproperty.h"
#include "model/bridge/pmidimodule.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"

using platform::Ref;

namespace {

// Fills the list from the devices and makes the row of that name (the last
// one bearing it) current, which applies it to the slot again.
void midiFillDevices(midiwinparts::List& list, QStringList& rows,
                 const QList<Ref<pMidiModule::pMidiDevice>>& devices, const QString& selected)
{
    list.AddRows(devices.size());
    std::int64_t found = -1;
    for (const Ref<pMidiModule::pMidiDevice>& device : devices) {
        rows.append(device ? device->Name : QString());
        if (device && !selected.isEmpty() && device->Name == selected)
            found = rows.size() - 1;
    }
    list.listn(true, found);
}

} // namespace

std::int64_t MidiWin::Seldev() { return devpopup->listn(); }

void MidiWin::LoadDevices()
{
    const int slot = int(Seldev());
    InputList->DeleteAllRows(true);
    InputRow.clear();
    SelectedInputName->Text(QStringLiteral("None"));
    if (pMidiModule::MidiInputDevice.isEmpty())
        return;
    const QString input = pMidiModule::SelectedInputDevice(slot);
    midiFillDevices(*InputList, InputRow, pMidiModule::MidiInputDevice, input);
    if (!input.isEmpty())
        SelectedInputName->Text(input);
    OutputList->DeleteAllRows(true);
    OutputRow.clear();
    SelectedOutputName->Text(QStringLiteral("None"));
    if (pMidiModule::MidiOutputDevice.isEmpty())
        return;
    const QString output = pMidiModule::SelectedOutputDevice(slot);
    midiFillDevices(*OutputList, OutputRow, pMidiModule::MidiOutputDevice, output);
    if (!output.isEmpty())
        SelectedOutputName->Text(output);
    OutputList->Draw(-1);
    InputList->Draw(-1);
}

void MidiWin::InputList_Change()
{
    const std::int64_t row = InputList->listn();
    if (row < 0 || row >= InputRow.size())
        return;
    SelectedInputName->Text(InputRow[row]);
    pMidiModule::SetSelectedInputDevice(int(Seldev()), InputRow[row]);
}

void MidiWin::OutputList_Change()
{
    const std::int64_t row = OutputList->listn();
    if (row < 0 || row >= OutputRow.size())
        return;
    SelectedOutputName->Text(OutputRow[row]);
    pMidiModule::SetSelectedOutputDevice(int(Seldev()), OutputRow[row]);
}

std::int64_t MidiWin::ledStartIndex() const
{
    const Ref<MidiProperty> property = rowProperty(List->listn());
    if (!property)
        return -1;
    const Ref<MidiMessage>& message = property->Message;
    std::int64_t v = message && message->ControlID2 == 0 && message->ControlID3 == 0 ? message->ControlID : 0;
    return v > 128 ? 0 : v;
}

void MidiWin::clearsamplesbutton_UpActionValid()
{
    SampleList->DeleteAllRows(true);
    samplemessages.clear();
    SampleList->ScrollPosition(true, 0);
}

void MidiWin::Timer2_Action()
{
    if (!Main)
        return;
    const std::vector<Ref<sc>> controls = Main->Controls;
    for (const Ref<sc>& control : controls)
        if (platform::IsA<editfieldsc>(control))
            platform::Cast<editfieldsc>(control)->Update();
}
