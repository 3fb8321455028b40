// The main window's answers to what the model asks of it: each request goes
// to the main window's static of the same name, as the model called it
// before it had its own interface. Test programs link the main window's
// library whole and call the model without the program's start: they have
// the answers installed while the library loads.
#include "ui/main/maw.h"

#include "app/system/sleeptest.h"
#include "base/values/midiproperty.h"
#include "input/zembriomidi.h"
#include "ui/dialogs/midi/midiwin.h"
#include "model/bridge/mainwindowrequests.h"
#include "model/decks/mawradecks.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/mixer/mainadjust.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

#include <initializer_list>

using platform::Ref;

namespace {

// A view that is missing or hidden is skipped, so the caller can pass each reference as it stands.
void refreshView(const Ref<tempoModifiersc>& view)
{
    if (view && view->s_Visibleget())
        view->viewrefresh(0);
}

// Redraws the panel's children of those names, while the panel is shown.
void redrawNamed(const Ref<sc>& panel, std::initializer_list<const char*> names)
{
    // The standard cast gives null both for an empty pointer and for a panel of another type, so
    // either case ends at the return below.
    const Ref<scContainer> container(std::dynamic_pointer_cast<scContainer>(panel.shared()));
    if (!container || !container->s_Visibleget())
        return;
    // Only the panel's direct children are searched. Each child bearing a name is drawn, in the
    // order of the names, and a name that fits none is passed over silently.
    for (const char* name : names)
        for (const Ref<sc>& control : container->Controls)
            if (control && control->s_name == QLatin1String(name))
                control->Draw(nullptr, false, false);
}

class MainWindowRequests final : public mainwindow::Requests {
public:
    void UpdUI(bool reloadLists, std::int64_t fromDrag, std::int64_t measuredHeight) override
    {
        maw::UpdUI(reloadLists, fromDrag, measuredHeight);
    }
    void UpdUICheck(const QString& which) override { maw::UpdUICheck(which); }
    void UpdTransPlay(std::int64_t kind) override { maw::UpdTransPlay(kind); }
    void UpdateRec() override { maw::UpdateRec(); }
    void TempoViewsRefresh() override
    {
        refreshView(Module2::tempoModifierView);
        for (const Ref<tempoModifiersc>& view : Module2::tempoModifierViewA)
            refreshView(view);
        // These strings must equal the controls' s_name exactly; if a control is renamed without
        // them, its tempo display stops being redrawn here and nothing reports it.
        redrawNamed(mawra::cfmixerp, {"deckBPM0", "deckBPM1"});
        redrawNamed(mawra::mainadjustp, {"masterDeckBPM0", "masterDeckBPM1"});
    }
    void StartPlaylist() override { maw::StartPlaylist(); }
    void StopPlaylist(bool rightClick, std::int64_t kind) override { maw::StopPlaylist(rightClick, kind); }
    void MoveToNextSong(std::int64_t kind, const Ref<fadtem>& templ) override { maw::MoveToNextSong(kind, templ); }
    void AutoLoad(bool flag) override { maw::AutoLoad(flag); }
    void Cleatransis() override { maw::Cleatransis(); }
    void AddToRecentPlit(const Ref<plit>& entry, const std::optional<platform::Date>& played) override
    {
        maw::AddToRecentPlit(entry, played);
    }
    bool LoadTrackPreview(const Ref<plit>& entry, bool play) override { return maw::LoadTrackPreview(entry, play); }
    bool LoadTrackPreviewSub(const Ref<plit>& entry, bool play) override
    {
        return maw::LoadTrackPreviewSub(entry, play);
    }
    // The two instance requests go to the main window while there is one.
    bool LoadTrackAsUser(std::int64_t player, const Ref<plit>& entry) override
    {
        // The && tests the window first, so without one the answer is false, the same as for a
        // load that did not succeed.
        return Globals::mainWindow && Globals::mainWindow->LoadTrackAsUser(player, entry);
    }
    void PreparetoCloseCleanAudio() override
    {
        if (Globals::mainWindow)
            Globals::mainWindow->PreparetoCloseCleanAudio();
    }
    void DisplayBoxnm(const QString& text, std::int64_t textSize, std::int64_t ticks, std::int64_t mode) override
    {
        // Both the window and its canvas are tested, as the window can exist before its canvas
        // does; without either the text is dropped. The model has no control to name, so nullptr
        // stands in that place.
        if (Globals::mainWindow && Globals::mainWindow->interf)
            Globals::mainWindow->interf->DisplayBoxnm(text, textSize, ticks, nullptr, mode);
    }
    void EqualizerViewsRefresh() override
    {
        // Each panel is looked up and tested by itself, so a missing mixer does not keep the
        // master panel from its update.
        if (const Ref<cfmixersc> mixer{std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared())})
            mixer->updateequalizer(0);
        if (const Ref<mainadjust> master{std::dynamic_pointer_cast<mainadjust>(mawra::mainadjustp.shared())})
            master->updateequalizer(0);
    }
    void ShowRecordMenu(const Ref<sc>& source) override
    {
        auto menu = platform::New<DMenu>();
        for (const char* item : {"Save as AIFF to...", "Save as AIFF", "Save as AAC", "Discard"})
            menu->AddItem(QString::fromUtf8(item), QString());
        // The menu's returnto is the record button whichever control asked; source is used only
        // for showing the menu. It is set before ShowMenu, so the menu is complete when it
        // appears.
        menu->returnto(mawra::ltrecbutton);
        if (Globals::mainWindow && Globals::mainWindow->interf)
            Globals::mainWindow->interf->ShowMenu(menu, source);
    }
    void sleepTest(std::int64_t kind) override { Globals::sleepTest(kind); }
    void QueueMidiMessage(std::int64_t sendTo, const Ref<MidiMessage>& message) override
    {
        // Stays empty for a sendTo other than 1 or 2, and the message is then dropped below.
        Ref<ZembrioMidi> to;
        if (sendTo == 1)
            to = Globals::mainWindow ? Globals::mainWindow->MidiInput : nullptr;
        else if (sendTo == 2)
            to = MidiWin::MidiInput;
        // A Value of -1 is held back from the main window only: with sendTo 2 the same message is
        // queued. The message is read here just for sendTo 1, after the receiver is known to
        // exist.
        if (!to || (sendTo == 1 && message->Value == -1))
            return;
        to->AddToQueue(message);
    }
    // Called on the control without a test, so the model must pass one that exists.
    bool RightClick(const Ref<sc>& control) override { return control->RightClick(); }
};

// The transition view's navigator; no view yet reads as the coming
// transition.
std::int64_t viewEditIndex() { return mawra::fadeview ? mawra::fadeview->EditIndex() : 0; }

// The constant exists for its initializer: the comma expression runs the installation while this
// file's globals are set up, then yields true.
const bool installedAtLoad = (maw::InstallModelRequests(), true);

} // namespace

// Can run more than once, at load and again later: each call installs the same object and the same
// function.
void maw::InstallModelRequests()
{
    // A function static is built when first reached, so it is ready even for the call made during
    // loading, whatever the order of the other globals. It is installed by address and lasts until
    // the program ends.
    static MainWindowRequests requests;
    mainwindow::install(&requests);
    // The function is handed over, not its result, so each question reads the transition view of
    // that moment.
    mawra::setPreviewedTransitionSource(&viewEditIndex);
}
