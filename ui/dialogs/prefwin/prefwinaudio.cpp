// The "Audio" page's device pop-ups: filled from the engine bridge's device
// lists, a row being a position in that list as it stood at the filling.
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

// The row of the list entry with the device's name and index, -1 for none.
std::int64_t rowOf(const QList<Ref<Device>>& list, const Ref<Device>& device)
{
    if (!device)
        return -1;
    for (qsizetype k = 0; k < list.size(); ++k)
        if (list[k] && list[k]->Name == device->Name && list[k]->Index == device->Index)
            return k;
    return -1;
}

void fill(Popupsc& popup, const QList<Ref<Device>>& list)
{
    popup.DeleteAllRows(false);
    for (const Ref<Device>& device : list)
        popup.AddRow(device ? device->Name : QString(), false);
}

} // namespace

void PrefWin::LoadOutputs()
{
    noupdatepopups = true;
    fill(*AudioPopup[0], amo::OutputDevice);
    fill(*AudioPopup[1], amo::OutputDevice);
    AudioPopup[0]->listn(rowOf(amo::OutputDevice, amo::CurrentOutput));
    AudioPopup[1]->listn(rowOf(amo::OutputDevice, amo::CurrentCueOutput));
    ChannelPopup[0]->listn(amo::MainChannelAssignment);
    ChannelPopup[1]->listn(amo::CueChannelAssignment);
    ExternalBox->Value(hardwaremixervalue);
    noupdatepopups = false;
    updatepopups();
    UpdateTexts();
}

void PrefWin::LoadInputs()
{
    fill(*MicPopup, amo::InputDevice);
    MicPopup->listn(amo::CurrentInputIndex);
}

void PrefWin::UpdateTexts()
{
    const bool split = SplitBox->Value();
    const bool external = ExternalBox->Value();
    const char* first = "Speaker Output";
    const char* second = "Headphone Output";
    if (external) {
        first = "Deck A Output";
        second = "Deck B Output";
    }
    QString prefixFirst, prefixSecond;
    if (split) {
        prefixFirst = QStringLiteral("1/Left: ");
        prefixSecond = QStringLiteral("2/Right: ");
    }
    AudioCaption[0]->Text(prefixFirst + QLatin1String(first));
    AudioCaption[1]->Text(prefixSecond + QLatin1String(second));
}

void PrefWin::updatepopups()
{
    const bool same = AudioPopup[0]->listn() == AudioPopup[1]->listn();
    for (std::size_t k = 0; k < 2; ++k) {
        ChannelPopup[k]->s_visible(false, same);
        ChannelCaption[k]->s_visible(false, same);
    }
    if (Main && !Main->LockDrawing)
        Main->DrawAll(nullptr, false, 0);
}
