// The "Audio" page's outputs and input: the device pop-ups filled from the
// engine bridge's device lists (a row is a position in that list as it stood
// at the filling), and the rules that keep the outputs' switches and channel
// pairs consistent with the devices chosen.
#include "ui/dialogs/prefwin/prefwin.h"

#include "base/globals/globalsettings.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"

using platform::Ref;

namespace {

// The row of the first list entry with the device's name and occurrence
// number, -1 for none.
std::int64_t rowOfDevice(const QList<Ref<Device>>& list, const Ref<Device>& device)
{
    if (!device)
        return -1;
    for (qsizetype k = 0; k < list.size(); ++k)
        if (list[k] && list[k]->Name == device->Name && list[k]->Index == device->Index)
            return k;
    return -1;
}

// Selects the current device's row; one no longer listed leaves the pop-up
// on its first row without an event, and no current device selects row 0.
void selectDevice(Popupsc& popup, const Ref<Device>& current)
{
    if (!current) {
        popup.listn(0);
        return;
    }
    const std::int64_t row = rowOfDevice(amo::OutputDevice, current);
    if (row >= 0)
        popup.listn(row);
}

} // namespace

void PrefWin::LoadOutputs()
{
    noupdatepopups = true;
    ChannelPopup[0]->listn(amo::MainChannelAssignment);
    ChannelPopup[1]->listn(amo::CueChannelAssignment);
    AudioPopup[0]->DeleteAllRows(true);
    AudioPopup[1]->DeleteAllRows(true);
    for (const Ref<Device>& device : amo::OutputDevice) {
        const QString name = device ? device->Name : QString();
        AudioPopup[0]->AddRow(name, true);
        AudioPopup[1]->AddRow(name, true);
    }
    selectDevice(*AudioPopup[0], amo::CurrentOutput);
    selectDevice(*AudioPopup[1], amo::CurrentCueOutput);
    ExternalBox->Value(hardwaremixervalue);
    noupdatepopups = false;
    updatepopups();
    UpdateTexts();
}

void PrefWin::LoadInputs()
{
    MicPopup->DeleteAllRows(true);
    for (const Ref<Device>& device : amo::InputDevice)
        MicPopup->AddRow(device ? device->Name : QString(), true);
    MicPopup->listn(amo::CurrentInputIndex);
}

void PrefWin::UpdateTexts()
{
    const bool split = SplitBox->Value();
    const bool external = ExternalBox->Value();
    const QString first = external ? QStringLiteral("Deck A Output") : QStringLiteral("Speaker Output");
    const QString second = external ? QStringLiteral("Deck B Output") : QStringLiteral("Headphone Output");
    AudioPopupText[0]->Text(split ? QStringLiteral("1/Left: ") + first : first);
    AudioPopupText[1]->Text(split ? QStringLiteral("2/Right: ") + second : second);
}

namespace {

// One device with more than two channels on both outputs, not split: the
// outputs may then take different channel pairs of it.
bool channelChoice(const PrefWin& w)
{
    const std::int64_t master = w.AudioPopup[0]->listn();
    const bool multichannel = master >= 0 && master < amo::OutputDevice.size() && amo::OutputDevice[master]
                              && amo::OutputDevice[master]->channelcount > 2;
    return multichannel && !w.SplitBox->Value() && master == w.AudioPopup[1]->listn();
}

} // namespace

void PrefWin::updatepopups()
{
    if (noupdatepopups)
        return;
    if (AudioPopup[0]->listn() != -1) {
        if (AudioPopup[0]->listn() == AudioPopup[1]->listn()) {
            SplitBox->s_disabled(false);
        } else {
            skipsplit = true;
            SplitBox->Value(false);
            skipsplit = false;
            SplitBox->s_disabled(true);
        }
        const bool choice = channelChoice(*this);
        for (std::size_t k = 0; k < 2; ++k) {
            ChannelPopup[k]->s_visible(false, choice);
            ChannelText[k]->s_visible(false, choice);
        }
        if (choice && ChannelPopup[0]->listn() != ChannelPopup[1]->listn()) {
            ExternalBox->s_disabled(false);
        } else {
            ExternalBox->Value(false);
            ExternalBox->s_disabled(true);
        }
    }
    if (Main && !Main->LockDrawing)
        Main->DrawAll(nullptr, false, 0);
}

// Separate deck outputs stay on only while the outputs use two different
// channel pairs of one multichannel device.
void PrefWin::ExternalBox_ValueChanged(bool value)
{
    if (value && AudioPopup[0]->listn() != -1) {
        if (channelChoice(*this) && ChannelPopup[0]->listn() != ChannelPopup[1]->listn()) {
            ExternalBox->s_disabled(false);
        } else {
            ExternalBox->s_disabled(true);
            ExternalBox->Value(false);
        }
        if (Main && !Main->LockDrawing)
            Main->DrawAll(nullptr, false, 0);
    }
    UpdateTexts();
}
