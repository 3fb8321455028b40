/*
 * Lets the user pick output, cue and microphone devices, and turns the selected rows into one
 * AudioSetupWindow record. LoadOutputs fills the pop-ups from amo's device lists, so a row number
 * is also the index of the device in its list. Each change of an output goes through
 * UpdateChannelsVisible, and confirming goes through Done. Done either applies the record and
 * continues the start-up, or writes it back to the record that RunAfterFailure lent for the length
 * of its modal run.
 */
#include "ui/kit/dialogs/audiosetupdialog.h"

#include "app/appobject.h"
#include "base/dialogs/dialogwindows.h"
#include "base/system/device.h"
#include "input/keytests.h"
#include "model/bridge/amo.h"
#include "model/bridge/audiosetupwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

#include <QCoreApplication>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<AudioSetupDialog>& sharedAudioSetup()
{
    static SharedDialog<AudioSetupDialog> holder;
    return holder;
}

Ref<labelsc> setupLabel(const QString& name, const QString& text, std::int64_t width)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->wid = width;
    made->hei = 20;
    made->UseSystemFont = true;
    made->TextSize = 12;
    made->Bold = true;
    made->IconColorb = true;
    made->TextValue = text;
    return made;
}

Ref<AudioSetupDialog::Choice> setupPopup(const QString& name, std::int64_t width)
{
    auto made = New<AudioSetupDialog::Choice>();
    made->s_name = name;
    made->wid = width;
    made->hei = 18;
    // A click opens the rows as a drawn menu and the choice sets the row.
    made->directlistn = true;
    return made;
}

// A selected row as a position in the list, -1 outside it.
std::int64_t inList(std::int64_t row, qsizetype count) { return row >= 0 && row < count ? row : -1; }

} // namespace

Ref<AudioSetupDialog> AudioSetupDialog::instance() { return sharedAudioSetup().instance(); }

bool AudioSetupDialog::exists() { return sharedAudioSetup().exists(); }

AudioSetupDialog::AudioSetupDialog() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Audio Setup"));
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    Speakercaption = setupLabel(QStringLiteral("Speakercaption"), QStringLiteral("Speaker Output"), 248);
    SpeakerChannelCaption = setupLabel(QStringLiteral("SpeakerChannelCaption"), QStringLiteral("Channels"), 100);
    headphonecaption = setupLabel(QStringLiteral("headphonecaption"), QStringLiteral("Headphone Output"), 248);
    headphoneChannelCaption = setupLabel(QStringLiteral("headphoneChannelCaption"), QStringLiteral("Channels"), 100);
    miccaption = setupLabel(QStringLiteral("miccaption"), QStringLiteral("Microphone Input"), 248);
    // Index 0 is the speaker output and index 1 the headphone output, in both arrays. A change of
    // either output can alter whether channel pairs are needed, so both get the same handler.
    for (std::size_t k = 0; k < 2; ++k) {
        AudioPopup[k] = setupPopup(QStringLiteral("AudioPopup"), 248);
        AudioPopup[k]->changed = [this] { UpdateChannelsVisible(); };
        ChannelPopup[k] = setupPopup(QStringLiteral("ChannelPopup"), 100);
    }
    MicPopup = setupPopup(QStringLiteral("MicPopup"), 248);
    donebutton = New<dialogbutton>(QStringLiteral("Continue"), 0);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->wid = 126;
    donebutton->hei = 22;
    donebutton->clicked = [this](dialogbutton&) { Done(); };
}

void AudioSetupDialog::Construct(bool badDriver)
{
    // The controls are placed on the canvas once; a later call only refreshes the rows. It returns
    // before bBadDriver is assigned, so badDriver counts only on the first call.
    if (constructed == 1) {
        LoadOutputs();
        return;
    }
    constructed = 1;
    Bar->wid = Width();
    bBadDriver = badDriver;
    Main->LockDrawing = true;
    ConstructCanvas();
    // The lock is set again after ConstructCanvas so that filling the lists draws nothing piece by
    // piece: UpdateChannelsVisible skips its own redraw while LockDrawing is true. The single
    // DrawAll below then shows the finished window.
    Main->LockDrawing = true;
    LoadOutputs();
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
}

bool AudioSetupDialog::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, Speakercaption, 159, 54, false, false);
    Main->adder(0, SpeakerChannelCaption, 419, 54, false, false);
    Main->adder(0, AudioPopup[0], 159, 74, false, false);
    Main->adder(0, ChannelPopup[0], 419, 74, false, false);
    Main->adder(0, headphonecaption, 159, 191, false, false);
    Main->adder(0, headphoneChannelCaption, 419, 191, false, false);
    Main->adder(0, AudioPopup[1], 159, 211, false, false);
    Main->adder(0, ChannelPopup[1], 419, 211, false, false);
    Main->adder(0, miccaption, 159, 328, false, false);
    Main->adder(0, MicPopup, 159, 348, false, false);
    Main->adder(0, donebutton, Width() - 126 - 16, Height() - 22 - 14, false, false);
    return false;
}

void AudioSetupDialog::LoadOutputs()
{
    // The row numbers are what Done stores: 0 for "1+2" and 1 for "3+4". A reload puts both
    // pop-ups back on row 0.
    for (const Ref<Choice>& channels : ChannelPopup) {
        channels->DeleteAllRows(false);
        channels->AddRow(QStringLiteral("1+2"), false);
        channels->AddRow(QStringLiteral("3+4"), false);
        channels->listn(0);
    }
    AudioPopup[0]->DeleteAllRows(false);
    AudioPopup[1]->DeleteAllRows(false);
    MicPopup->DeleteAllRows(false);
    for (const Ref<Device>& device : amo::OutputDevice) {
        AudioPopup[0]->AddRow(device->Name, false);
        AudioPopup[1]->AddRow(device->Name, false);
        // Pending events get their turn between rows while a long list is loading. User input is
        // held back, so no click or key can reach the half-filled pop-ups.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    AudioPopup[0]->listn(0);
    AudioPopup[1]->listn(0);
    for (const Ref<Device>& device : amo::InputDevice) {
        MicPopup->AddRow(device->Name, false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    // On an empty list row 0 names no device; inList turns it into -1 when the choice is read.
    MicPopup->listn(0);
    UpdateChannelsVisible();
}

bool AudioSetupDialog::channelsWanted() const
{
    const std::int64_t s = AudioPopup[0]->listn();
    const std::int64_t h = AudioPopup[1]->listn();
    // The range test comes before the indexing, so an empty list or a row outside it gives false
    // instead of a bad access. With both pop-ups on row 1 and that device having 4 channels the
    // result is true; with 2 channels, or with rows 1 and 0, it is false.
    return s == h && inList(s, amo::OutputDevice.size()) >= 0 && amo::OutputDevice[s]->channelcount > 2;
}

void AudioSetupDialog::UpdateChannelsVisible()
{
    // The old state is read before the change, so that the canvas is redrawn only when the
    // visibility really changes, and only once it is built and unlocked.
    const bool before = ChannelPopup[0]->s_Visibleget();
    const bool shown = channelsWanted();
    ChannelPopup[0]->s_visible(false, shown);
    ChannelPopup[1]->s_visible(false, shown);
    SpeakerChannelCaption->s_visible(false, shown);
    headphoneChannelCaption->s_visible(false, shown);
    if (before != shown && Main && Main->Constructed && !Main->LockDrawing)
        Main->DrawAll(nullptr, false, 0);
}

void AudioSetupDialog::keydown(const QString& key)
{
    if (Globals::IsReturn(key) || Globals::IsEsc(key))
        Done();
}

void AudioSetupDialog::Done()
{
    // CloseWindow may release the shared reference to this dialog, so a local one holds it until
    // Done returns.
    const Ref<AudioSetupDialog> keep = platform::Self(this);
    AudioSetupWindow chosen;
    chosen.confirmed = true;
    // The selected rows become device indexes, with -1 standing for no device: row 2 of a list of
    // 2 gives -1, row 1 gives 1.
    chosen.output = inList(AudioPopup[0]->listn(), amo::OutputDevice.size());
    chosen.cueOutput = inList(AudioPopup[1]->listn(), amo::OutputDevice.size());
    chosen.input = inList(MicPopup->listn(), amo::InputDevice.size());
    // Channel pairs are stored only when their pop-ups apply; otherwise the record keeps its
    // initial values and the hidden rows are ignored.
    if (channelsWanted()) {
        chosen.mainChannels = ChannelPopup[0]->listn();
        chosen.cueChannels = ChannelPopup[1]->listn();
    }
    if (bBadDriver) {
        if (record_) {
            // Assigning the whole record would also replace the fields the caller had filled in.
            // They are copied first and put back afterwards, so only the user's choices change.
            const AudioSetupWindow asked = *record_;
            *record_ = chosen;
            record_->badDriver = asked.badDriver;
            record_->outputs = asked.outputs;
            record_->inputs = asked.inputs;
        }
        // Hiding ends the modal run but leaves the window built, so that the next failure can use
        // it again.
        Hide();
        return;
    }
    // The choices are applied before the start-up is told to go on, since AfterAudioSetupWin gets
    // no record of them.
    AudioSetupWin::Apply(chosen);
    CloseWindow();
    app().AfterAudioSetupWin(true);
}

void AudioSetupDialog::ShowForSetup()
{
    const Ref<AudioSetupDialog> window = instance();
    window->Construct(false);
    window->ShowModeless();
}

void AudioSetupDialog::RunAfterFailure(AudioSetupWindow& record)
{
    const Ref<AudioSetupDialog> window = instance();
    // The dialog only borrows the caller's record. The pointer is set before the modal run and
    // cleared right after it, so that it never outlives the call.
    window->record_ = &record;
    window->Construct(true);
    window->RunModal();
    window->record_ = nullptr;
}
