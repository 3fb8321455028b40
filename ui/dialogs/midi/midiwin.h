// The "Hardware Controller" window: the user binds the messages of a MIDI
// controller to the program's mappable functions by example. It lists every
// function of the MIDI action dictionary with its binding under a category,
// a group and a search filter; a message that arrives while a row is
// selected becomes that row's binding (a burst of distinct controls is
// offered in the "Multi" pop-up). It edits control types, key values and
// repeats, custom value tables and their presets, picks the devices of the
// ten controller slots, shows the received messages and opens the set-up
// commands (ui/dialogs/midi/midiwincommands.h).
//
// One instance at a time. While it is the active window, polled MIDI goes
// to its own dispatcher MidiInput (pMidiModule::SendToIndex 2); losing the
// focus (not within 40 ticks of midideactivateoffset) or closing writes the
// set-up, rebuilds the main window's dispatch and hands MIDI back (1), the
// main dispatcher dropping what it takes in the next 30 ticks.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

class hookedBox;
class DMenu;
class DWindowBar;
class MidiMessage;
class MidiProperty;
class SetupRenameDelay;
class ZembrioMidi;
class dialogbutton;
class genbutsc;
class labelsc;
class plisterScrollBarsc;
namespace platform {
class Timer;
}
namespace midiwinparts {
class List;
class MenuButton;
class Popup;
class View;
} // namespace midiwinparts
namespace shortwinparts {
class Field;
}

class MidiWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 735;
    static constexpr int windowHeight = 660;
    static constexpr std::int64_t burstGap = 120;
    static constexpr std::int64_t toolWindowGrace = 40;
    static constexpr std::int64_t handBackHold = 30;

    // The window's own MIDI dispatcher while the window exists.
    inline static platform::Ref<ZembrioMidi> MidiInput;

    // The open window, or none.
    static platform::Ref<MidiWin> current();
    // Brings the open window to the front, or makes, builds and shows one.
    static platform::Ref<MidiWin> open();

    MidiWin();
    ~MidiWin() override;

    // ---- The frame (midiwin.cpp) --------------------------------------------
    void Construct();
    void closewindow();
    void enablemain();
    void midideactivateoffset();
    void Event_activate();
    void Event_deactivate();
    void Main_keydown(const QString& key);

    // ---- Set-ups of the pop-up (midiwinsetups.cpp) --------------------------
    // Refills the pop-up and the file list from both controller folders,
    // keeping the current set-up (or the one at path); value 0 also opens
    // the selection.
    void LoadProgrammerPopup(const QString& path, std::int64_t value);
    // Makes set-up index current (-1: the pop-up's index); none when there
    // is no such set-up.
    void Open(std::int64_t index);
    void CloseCurrent(std::int64_t value);
    // The file of the selected set-up, or none.
    platform::Ref<platform::FolderItem> selectedSetupFile() const;

    // ---- The action list (midiwinlist.cpp) ----------------------------------
    void LoadList();
    // The mapping of a list row, or none.
    platform::Ref<MidiProperty> rowProperty(std::int64_t row) const;
    // The drawn text of a cell: column 0 title-cased.
    QString ListCellText(std::int64_t row, std::int64_t column) const;
    void List_Change();
    void filterpop_Changed();
    void maingrouppop_Changed();
    void tip1_Action();

    // ---- Learning (midiwinlearn.cpp) ----------------------------------------
    void Timer1_Action();
    void SetMessage(const platform::Ref<MidiMessage>& message);
    void SetMessageToListItem(const platform::Ref<MidiMessage>& message);
    void inputmultiselectpop_update(const platform::Ref<MidiMessage>& message);
    void inputmultiselectpop_clear();
    void inputmultiselectpop_Changed();
    void settimeroff();

    // ---- Editing (midiwinedit.cpp) ------------------------------------------
    // A click in the type column shows the row's type menu at the point (in
    // the list).
    bool List_CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y);
    // A choice in a menu shown on the canvas without a receiving control;
    // submenu is the submenu it was made in, or none.
    void Main_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu = nullptr);
    void ListView_valuerectset(const QString& name, const QString& text, std::int64_t tag);
    void Clearselected();
    void ClearSelectedButton_UpActionValid();
    void ClearAllButton_UpActionValid();

    // ---- Custom values and their presets (midiwincustom.cpp) ----------------
    // The mapping of the action list's current row, or none.
    platform::Ref<MidiProperty> selectedProperty() const;
    void Updatecustombox() {}
    void customcontrolbox_ValueChanged(bool ticked);
    void custombuttonbox_ValueChanged(bool ticked);
    // The drawn text of a custom value cell.
    QString CustomCellText(std::int64_t row, std::int64_t column);
    void Customlist_KeyDown(const QString& key);
    void CustomClearButton_UpActionValid();
    void CustomCopyButton_UpActionValid();
    void CustomPasteButton_MouseDown();
    void CustomPasteButton_MenuSelectionev(const platform::Ref<DMenu>& menu);
    void CustomPasteButton_asknameevent(const QString& tag, const QString& name);

    // ---- Devices and received messages (midiwindevices.cpp) ----------------
    // Shows the devices of the slot in the slot pop-up, its own current.
    void LoadDevices();
    // The slot shown.
    std::int64_t Seldev();
    void InputList_Change();
    void OutputList_Change();
    // The LED the LED test starts at for the current row: the learned
    // ControlID of a message without second and third identifiers (0 above
    // 128), else 0; -1 without a current row.
    std::int64_t ledStartIndex() const;
    void clearsamplesbutton_UpActionValid();
    void Timer2_Action();

    // ---- Canvas events --------------------------------------------------------
    bool adders() override;
    void keydown(const QString& key) override { Main_keydown(key); }
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu) override
    {
        Main_MenuSelection(menu, submenu);
    }
    void activated() override { Event_activate(); }
    void deactivated() override { Event_deactivate(); }
    void closeRequested() override;

    // ---- State ------------------------------------------------------------------
    std::int64_t hidden1 = 0;
    std::int64_t midideactivateoff = 0;
    bool BlockSetting = false;
    std::int64_t ignname = 0;
    bool ignorecustomboxupdate = false;
    bool nocustomcontrolboxaction = false;
    QString CustomInput;
    std::array<double, 128> CopiedCustomvalues{};
    // The action list's rows: display name, control index, type text and
    // the action's key in the MIDI dictionary.
    QList<std::array<QString, 4>> ProgrammerRow;
    QStringList InputRow;
    QStringList OutputRow;
    // The received messages, newest first.
    QStringList samplemessages;
    QList<platform::Ref<platform::FolderItem>> SetupFile;
    QList<platform::Ref<MidiMessage>> inputmultiselectpop_messages;
    std::int64_t inputmultiselectpop_lastupdateticks = 0;

    // ---- Controls ------------------------------------------------------------
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> inputstatic;
    platform::Ref<labelsc> outputstatic;
    platform::Ref<labelsc> inputstatic2;
    platform::Ref<labelsc> outputstatic2;
    platform::Ref<labelsc> SelectedInputName;
    platform::Ref<labelsc> SelectedOutputName;
    platform::Ref<midiwinparts::View> InputListView;
    platform::Ref<midiwinparts::List> InputList;
    platform::Ref<plisterScrollBarsc> InputListScrollbar;
    platform::Ref<midiwinparts::View> OutputListView;
    platform::Ref<midiwinparts::List> OutputList;
    platform::Ref<plisterScrollBarsc> OutputListScrollbar;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<labelsc> SetupText;
    platform::Ref<midiwinparts::Popup> SetupPopup;
    platform::Ref<dialogbutton> NewSetupButton;
    platform::Ref<dialogbutton> DeleteSetupButton;
    platform::Ref<labelsc> SetupNameText;
    platform::Ref<shortwinparts::Field> SetupNameField;
    platform::Ref<midiwinparts::View> ListView;
    platform::Ref<midiwinparts::List> List;
    platform::Ref<plisterScrollBarsc> ListScrollbar;
    platform::Ref<platform::Timer> Timer1;
    // The name field's 600 ms rename delay; setupnametimer is its timer.
    std::shared_ptr<SetupRenameDelay> renameDelay;
    platform::Ref<platform::Timer> setupnametimer;
    platform::Ref<platform::Timer> Timer2;
    platform::Ref<dialogbutton> ClearSelectedButton;
    platform::Ref<dialogbutton> ClearAllButton;
    platform::Ref<dialogbutton> SetLedButton;
    platform::Ref<dialogbutton> OptionsButton;
    platform::Ref<hookedBox> customcontrolbox;
    platform::Ref<hookedBox> custombuttonbox;
    platform::Ref<plisterScrollBarsc> SampleListScrollbar;
    platform::Ref<midiwinparts::List> SampleList;
    platform::Ref<midiwinparts::View> SampleListView;
    platform::Ref<labelsc> samplestatic;
    platform::Ref<dialogbutton> clearsamplesbutton;
    platform::Ref<dialogbutton> CustomClearButton;
    platform::Ref<plisterScrollBarsc> CustomListScrollbar;
    platform::Ref<midiwinparts::List> Customlist;
    platform::Ref<midiwinparts::View> CustomListView;
    platform::Ref<labelsc> customstatic;
    platform::Ref<dialogbutton> CustomCopyButton;
    platform::Ref<midiwinparts::MenuButton> CustomPasteButton;
    platform::Ref<midiwinparts::Popup> filterpop;
    platform::Ref<shortwinparts::Field> filtfie;
    platform::Ref<platform::Timer> tip1;
    platform::Ref<labelsc> customstatic1;
    platform::Ref<midiwinparts::Popup> devpopup;
    platform::Ref<midiwinparts::Popup> maingrouppop;
    platform::Ref<midiwinparts::Popup> inputmultiselectpop;
    platform::Ref<midiwinparts::MenuButton> bupbutton;

private:
    void _CreateControls0();
    void _CreateControls1();
    // Lets the lists and the timers go before the window closes.
    void release();
    bool closing_ = false;
};
