// The MIDI learn window's 54 objects, made once with their names, texts,
// sizes and handlers, and the placement of the 33 visible ones on the
// canvas; the custom value editor is made but never placed.
#include "ui/dialogs/midi/midiwin.h"

#include "input/keys/keybmod.h"
#include "input/zembriomidi.h"
#include "platform/timer.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/midi/midiwincommands.h"
#include "ui/dialogs/midi/setuprenamedelay.h"
#include "ui/dialogs/midi/midiwinparts.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"

using platform::New;
using platform::Ref;

namespace {

// Makes a label in the window's common look, 20 high. It has no position yet; adders gives it one.
Ref<labelsc> midiLabel(const QString& name, const QString& text, std::int64_t width)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = width;
    made->hei = 20;
    made->UseSystemFont = true;
    made->TextSize = 11;
    made->bold2nd = true;
    made->IconColorb = true;
    made->TextAlign = 0;
    return made;
}

// Makes a pop-up 18 high without rows or handlers; the caller sets the changed hook, and for the
// set-up pop-up the showMenu hook as well.
Ref<midiwinparts::Popup> midiPopup(const QString& name, std::int64_t width)
{
    auto made = New<midiwinparts::Popup>();
    made->s_name = name;
    made->wid = width;
    made->hei = 18;
    return made;
}

// Makes a text field with white text that accepts the focus. The changed hook is left to the
// caller, because the name field and the filter field react differently.
Ref<shortwinparts::Field> midiField(const QString& name, std::int64_t width, std::int64_t height)
{
    auto made = New<shortwinparts::Field>();
    made->s_name = name;
    made->wid = width;
    made->hei = height;
    made->TextColor = platform::Color{255, 255, 255};
    made->TextFont = QStringLiteral("kSystemFont");
    made->TextSize = 10;
    made->s_AcceptFocus = true;
    return made;
}

// Makes a bar that moves one step at a time. It is made apart from its list host because the
// window keeps it as an object of its own and places it separately.
Ref<plisterScrollBarsc> midiScrollBar(const QString& name, std::int64_t height)
{
    auto made = New<plisterScrollBarsc>();
    made->s_name = name;
    made->wid = 18;
    made->hei = height;
    made->stepsize = 1;
    return made;
}

// Makes a button that opens a menu. Unlike the plain buttons it takes no click handler here: the
// caller sets its pressed and chosen hooks.
Ref<midiwinparts::MenuButton> midiMenuButton(const QString& name, const QString& caption, std::int64_t width)
{
    auto made = New<midiwinparts::MenuButton>(caption);
    made->s_name = name;
    made->wid = width;
    made->hei = 22;
    return made;
}

// Makes a timer that calls a method of the window. No mode is set here: the caller sets Multiple
// for a steady beat, or Single when one delayed call is wanted, as the filter field does with
// tip1.
Ref<platform::Timer> midiTimer(MidiWin* window, int period, void (MidiWin::*action)())
{
    auto made = New<platform::Timer>();
    made->SetPeriod(period);
    // The handler holds the bare pointer, since a counted reference inside a timer that the window
    // holds would keep the window alive. The reference taken during the call keeps the window
    // until the action has returned, even if the action closes it.
    made->SetActionHandler([window, action](platform::Timer&) {
        const Ref<MidiWin> keep = platform::Self(window);
        (keep.get()->*action)();
    });
    return made;
}

// A list host that hands out the window's own scroll bar when asked.
Ref<midiwinparts::View> midiView(const QString& name, std::int64_t width, std::int64_t height,
                                 const Ref<plisterScrollBarsc>& bar)
{
    auto made = New<midiwinparts::View>();
    made->s_name = name;
    made->wid = width;
    made->hei = height;
    made->ScrollBar = nullptr;
    made->bar = bar;
    return made;
}

} // namespace

// Makes the first half of the objects; _CreateControls1 makes the rest. Both must have run before
// adders, which places objects from each. The hooks capture the window and look its members up
// when they fire, so a hook may name an object that is made later.
void MidiWin::_CreateControls0()
{
    // Makes a plain button of the common height and binds its click; the handler is moved on
    // because it is not needed here again.
    const auto button = [this](const QString& name, const QString& caption, std::int64_t width,
                               std::function<void()> handler) {
        auto made = New<dialogbutton>(caption);
        made->s_name = name;
        made->wid = width;
        made->hei = 22;
        OnClick(made, std::move(handler));
        return made;
    };

    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    inputstatic = midiLabel(QStringLiteral("inputstatic"), QStringLiteral("Input Device"), 250);
    outputstatic = midiLabel(QStringLiteral("outputstatic"), QStringLiteral("Output Device (LED Lights)"), 250);
    inputstatic2 = midiLabel(QStringLiteral("inputstatic2"), QStringLiteral("Selected Input"), 250);
    outputstatic2 = midiLabel(QStringLiteral("outputstatic2"), QStringLiteral("Selected Output"), 250);
    SelectedInputName = midiLabel(QStringLiteral("SelectedInputName"), QStringLiteral("None"), 250);
    SelectedOutputName = midiLabel(QStringLiteral("SelectedOutputName"), QStringLiteral("None"), 250);
    // The bar comes before its view, here and for the lists below: midiView stores the reference
    // it is given, which would still be empty the other way round.
    InputListScrollbar = midiScrollBar(QStringLiteral("InputListScrollbar"), 70);
    InputListView = midiView(QStringLiteral("InputListView"), 242, 70, InputListScrollbar);
    InputList = New<midiwinparts::List>();
    // The range test matters while the devices are loaded: midiFillDevices adds all rows to the
    // list before it appends their names, so a row can be asked for before its text exists.
    InputList->text = [this](std::int64_t row, std::int64_t) {
        return row >= 0 && row < InputRow.size() ? InputRow[row] : QString();
    };
    InputList->changed = [this] { InputList_Change(); };
    OutputListScrollbar = midiScrollBar(QStringLiteral("OutputListScrollbar"), 70);
    OutputListView = midiView(QStringLiteral("OutputListView"), 242, 70, OutputListScrollbar);
    OutputList = New<midiwinparts::List>();
    OutputList->text = [this](std::int64_t row, std::int64_t) {
        return row >= 0 && row < OutputRow.size() ? OutputRow[row] : QString();
    };
    OutputList->changed = [this] { OutputList_Change(); };
    donebutton = button(QStringLiteral("donebutton"), QStringLiteral("Done"), 106, [this] { closewindow(); });
    SetupText = midiLabel(QStringLiteral("SetupText"), QStringLiteral("Setup"), 250);
    SetupPopup = midiPopup(QStringLiteral("SetupPopup"), 250);
    // A new row in the pop-up opens the set-up of that row.
    SetupPopup->changed = [this](std::int64_t index) { Open(index); };
    // The pop-up gives the place relative to itself; adding its real left and top turns it into a
    // place on the canvas, which shows the menu.
    SetupPopup->showMenu = [this](std::int64_t x, std::int64_t y, const Ref<DMenu>& menu) {
        Main->ShowMenu(menu, x + SetupPopup->RealLeft(), y + SetupPopup->RealTop());
    };
    NewSetupButton =
        button(QStringLiteral("NewSetupButton"), QStringLiteral("New"), 62, [this] { midiWinNewSetup(*this); });
    DeleteSetupButton =
        button(QStringLiteral("DeleteSetupButton"), QStringLiteral("Delete"), 74, [this] { midiWinDeleteSetup(*this); });
    SetupNameText =
        midiLabel(QStringLiteral("SetupNameText"), QStringLiteral("slider controls are listed last"), 400);
    SetupNameField = midiField(QStringLiteral("SetupNameField"), 250, 20);
    // Reacts to typing only: with ignname at 1, or the window not marked open, a change of the
    // text starts no rename.
    SetupNameField->changed = [this] {
        if (keybmod::midiwinopen && ignname != 1)
            midiWinNameChanged(*this);
    };
    ListScrollbar = midiScrollBar(QStringLiteral("ListScrollbar"), 334);
    ListView = midiView(QStringLiteral("ListView"), 505, 324, ListScrollbar);
    // Brings the answer of the value editor back to the mapping; Main_MenuSelection names this
    // view as the receiver when it asks.
    ListView->valuerectset = [this](const QString& name, const QString& text, std::int64_t tag) {
        ListView_valuerectset(name, text, tag);
    };
    List = New<midiwinparts::List>();
    List->RealName = QStringLiteral("List");
    List->text = [this](std::int64_t row, std::int64_t column) { return ListCellText(row, column); };
    List->changed = [this] { List_Change(); };
    List->cellClicked = [this](std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y) {
        return List_CellClick(row, column, x, y);
    };
    // The set-up commands reach this object through the class, as MidiWin::MidiInput, and not
    // through a window, and they test it for null.
    MidiInput = New<ZembrioMidi>();
    // Multiple mode repeats the call every 200 milliseconds, five times a second.
    Timer1 = midiTimer(this, 200, &MidiWin::Timer1_Action);
    Timer1->SetMode(platform::TimerMode::Multiple);
    // The delay calls back once typing has paused, and the rename is then applied by closing the
    // current set-up. The reference keeps the window alive through that call.
    renameDelay = std::make_shared<SetupRenameDelay>([this] {
        const Ref<MidiWin> keep = platform::Self(this);
        midiWinRenameTimer(*this);
    });
    // This is the delay's own timer under a second name, not another one, so stopping or changing
    // it acts on the pending rename.
    setupnametimer = renameDelay->setupnametimer;
    // Beats like Timer1, but its action updates the edit fields found among the canvas's controls.
    Timer2 = midiTimer(this, 200, &MidiWin::Timer2_Action);
    Timer2->SetMode(platform::TimerMode::Multiple);
    ClearSelectedButton = button(QStringLiteral("ClearSelectedButton"), QStringLiteral("Clear Selected"), 128,
                                 [this] { ClearSelectedButton_UpActionValid(); });
    ClearAllButton = button(QStringLiteral("ClearAllButton"), QStringLiteral("Clear All"), 113,
                            [this] { ClearAllButton_UpActionValid(); });
}

// Makes the second half: the LED and options buttons, the received messages, the custom value
// editor, the filter and the remaining pop-ups. It uses nothing made in the first half while it
// runs; its hooks do so only when they fire.
void MidiWin::_CreateControls1()
{
    const auto button = [this](const QString& name, const QString& caption, std::int64_t width,
                               std::function<void()> handler) {
        auto made = New<dialogbutton>(caption);
        made->s_name = name;
        made->wid = width;
        made->hei = 22;
        OnClick(made, std::move(handler));
        return made;
    };
    // Makes a check box of the common height; the changed hook is set afterwards, so making the
    // box calls no handler.
    const auto check = [](const QString& name, const QString& text, std::int64_t width) {
        auto made = New<hookedBox>();
        made->s_name = name;
        made->Text = text;
        made->wid = width;
        made->hei = 20;
        return made;
    };

    SetLedButton = button(QStringLiteral("SetLedButton"), QStringLiteral("Set LED"), 93, [this] { midiWinSetLed(*this); });
    OptionsButton =
        button(QStringLiteral("OptionsButton"), QStringLiteral("Options"), 113, [this] { midiWinOptions(*this); });
    customcontrolbox = check(QStringLiteral("customcontrolbox"), QStringLiteral("Custom Control Type"), 200);
    customcontrolbox->changed = [this](bool ticked) { customcontrolbox_ValueChanged(ticked); };
    custombuttonbox =
        check(QStringLiteral("custombuttonbox"), QStringLiteral("as Button (set value to 1:down -1:up)"), 250);
    custombuttonbox->changed = [this](bool ticked) { custombuttonbox_ValueChanged(ticked); };
    SampleListScrollbar = midiScrollBar(QStringLiteral("SampleListScrollbar"), 160);
    SampleList = New<midiwinparts::List>();
    SampleList->RealName = QStringLiteral("SampleList");
    // The rows come from samplemessages, which is emptied separately from the list, so a row past
    // its end gives an empty text.
    SampleList->text = [this](std::int64_t row, std::int64_t) {
        return row >= 0 && row < samplemessages.size() ? samplemessages[row] : QString();
    };
    // The height of 200 is only a start: adders later gives this view the height of the mapping
    // list beside it.
    SampleListView = midiView(QStringLiteral("SampleListView"), 155, 200, SampleListScrollbar);
    samplestatic = midiLabel(QStringLiteral("samplestatic"), QStringLiteral("Input Display"), 95);
    clearsamplesbutton = button(QStringLiteral("clearsamplesbutton"), QStringLiteral("Clear"), 72,
                                [this] { clearsamplesbutton_UpActionValid(); });
    CustomClearButton = button(QStringLiteral("CustomClearButton"), QStringLiteral("Clear All"), 86,
                               [this] { CustomClearButton_UpActionValid(); });
    CustomListScrollbar = midiScrollBar(QStringLiteral("CustomListScrollbar"), 160);
    Customlist = New<midiwinparts::List>();
    Customlist->RealName = QStringLiteral("Customlist");
    Customlist->text = [this](std::int64_t row, std::int64_t column) { return CustomCellText(row, column); };
    // Each row starts a fresh entry. Without the clearing, the next key would extend the text
    // typed for the row before and store it in the new one.
    Customlist->changed = [this] { CustomInput.clear(); };
    Customlist->keyTyped = [this](const QString& key) { Customlist_KeyDown(key); };
    CustomListView = midiView(QStringLiteral("CustomListView"), 250, 232, CustomListScrollbar);
    customstatic =
        midiLabel(QStringLiteral("customstatic"), QStringLiteral("Values, select correct input and type"), 270);
    CustomCopyButton = button(QStringLiteral("CustomCopyButton"), QStringLiteral("Copy"), 86,
                              [this] { CustomCopyButton_UpActionValid(); });
    CustomPasteButton = midiMenuButton(QStringLiteral("CustomPasteButton"), QStringLiteral("Paste"), 86);
    // The three hooks follow one another: the press builds the menu, the choice pastes or asks for
    // a preset name, and the name then completes the saving.
    CustomPasteButton->pressed = [this] { CustomPasteButton_MouseDown(); };
    CustomPasteButton->chosen = [this](const Ref<DMenu>& menu) { CustomPasteButton_MenuSelectionev(menu); };
    CustomPasteButton->named = [this](const QString& tag, const QString& name) {
        CustomPasteButton_asknameevent(tag, name);
    };
    filterpop = midiPopup(QStringLiteral("filterpop"), 167);
    filterpop->changed = [this](std::int64_t) { filterpop_Changed(); };
    filtfie = midiField(QStringLiteral("filtfie"), 288, 18);
    filtfie->Enabledval = false;
    // Typing does not filter at once; it arms tip1 for a single call 600 milliseconds later. The
    // timer is made on the next line, which is early enough because the hook reads it only when
    // the text changes.
    filtfie->changed = [this] { tip1->SetMode(platform::TimerMode::Single); };
    tip1 = midiTimer(this, 600, &MidiWin::tip1_Action);
    customstatic1 = midiLabel(QStringLiteral("customstatic1"),
                              QStringLiteral("1,-1,0.5,-0.5,2.5,-25 etc..., can have decimal"), 270);
    devpopup = midiPopup(QStringLiteral("devpopup"), 114);
    // The device lists belong to the slot that this pop-up shows, so a new row reloads both of
    // them.
    devpopup->changed = [this](std::int64_t) { LoadDevices(); };
    maingrouppop = midiPopup(QStringLiteral("maingrouppop"), 189);
    maingrouppop->changed = [this](std::int64_t) { maingrouppop_Changed(); };
    inputmultiselectpop = midiPopup(QStringLiteral("inputmultiselectpop"), 130);
    inputmultiselectpop->changed = [this](std::int64_t) { inputmultiselectpop_Changed(); };
    bupbutton = midiMenuButton(QStringLiteral("bupbutton"), QStringLiteral("Backup..."), 92);
    bupbutton->pressed = [this] { midiWinBackupMenu(*this); };
    // The choice is passed on by the item's text. A missing menu is ignored, since there would be
    // no text to read.
    bupbutton->chosen = [this](const Ref<DMenu>& menu) {
        if (menu)
            midiWinBackupChosen(*this, menu->text());
    };
}

// Places the objects from top to bottom, except for the button row along the lower edge. The order
// counts: many positions are worked out from the left, top or size of an object placed before, so
// moving a call up can make it read an unset value.
bool MidiWin::adders()
{
    const std::int64_t w = Width();
    const std::int64_t h = Height();
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, devpopup, 16, 30, false, false);
    Main->adder(0, inputstatic, -12, 30, false, false);
    Main->adder(0, InputListView, 16, 50, false, false);
    Main->adder(0, InputListScrollbar, 0, 0, false, false);
    // The view starts at 50, so its height plus 58 leaves a gap of 8 below it: 70 + 58 = 128.
    Main->adder(0, inputstatic2, 16, InputListView->hei + 58, false, false);
    Main->adder(0, SelectedInputName, 16, inputstatic2->topp + inputstatic2->hei, false, false);
    Main->adder(0, outputstatic, 278, 30, false, false);
    Main->adder(0, OutputListView, 278, 50, false, false);
    Main->adder(0, OutputListScrollbar, 0, 0, false, false);
    Main->adder(0, outputstatic2, 278, inputstatic2->topp, false, false);
    Main->adder(0, SelectedOutputName, 278, outputstatic2->topp + outputstatic2->hei, false, false);
    // Width and height are taken off so that the button ends 16 short of the right and lower
    // edges. In a window 800 wide its left is 800 - 106 - 16 = 678.
    Main->adder(0, donebutton, w - donebutton->wid - 16, h - donebutton->hei - 16, false, false);
    Main->adder(0, ClearSelectedButton, 16, h - donebutton->hei - 16, false, false);
    // The 28 is the margin of 16 plus a gap of 12, so the button starts at 128 + 28 = 156. The
    // next two follow with the same gap: 156 + 113 + 12 = 281, then 281 + 93 + 12 = 386.
    Main->adder(0, ClearAllButton, ClearSelectedButton->wid + 28, h - donebutton->hei - 16, false, false);
    Main->adder(0, SetLedButton, ClearAllButton->lef + ClearAllButton->wid + 12, h - SetLedButton->hei - 16, false,
                false);
    inputmultiselectpop->labeli = QStringLiteral("Multi");
    Main->adder(0, inputmultiselectpop, SetLedButton->lef + SetLedButton->wid + 12, h - SetLedButton->hei - 16,
                false, false);
    Main->adder(0, SetupText, 16, 178, false, false);
    Main->adder(0, SetupPopup, 16, 198, false, false);
    // With the pop-up 250 wide this gives 278, the left edge of the output device column above.
    Main->adder(0, NewSetupButton, SetupPopup->wid + 28, 198, false, false);
    Main->adder(0, DeleteSetupButton, -8, 198, false, false);
    Main->adder(0, bupbutton, -8, 198, false, false);
    Main->adder(0, OptionsButton, -8, 198, false, false);
    Main->adder(0, SetupNameField, 16, 230, false, false);
    // The heights are read after placing, so the rows below follow the real sizes. With a field 20
    // high the group pop-up goes to 257, which is 7 below the field.
    const std::int64_t a = SetupNameField->hei;
    Main->adder(0, maingrouppop, 16, a + 237, false, false);
    const std::int64_t b = maingrouppop->hei;
    // The width of 189 it was made with gives way to the filter pop-up's 167, so that the two
    // stacked pop-ups end at the same place.
    maingrouppop->wid = filterpop->wid;
    // With heights of 18 and 20 this is 288, which is 13 below the group pop-up's end at 275. The
    // filter row and both lists hang on this value.
    const std::int64_t y = b + a + 250;
    Main->adder(0, filterpop, 16, y, false, false);
    Main->adder(0, filtfie, filterpop->lef + filterpop->wid + 7, y, false, false);
    // Replaces the 288 the field was made with. Starting at 16 + 167 + 7 = 190, it now ends at
    // 342.
    filtfie->wid = 152;
    Main->adder(0, ListView, 16, y + 24, false, false);
    // The cut is taken off the height found here, so running this twice on the same view would
    // shorten it twice. The messages view copies the result and must come after it, or the two
    // lists would end at different heights.
    ListView->ActualHeight(ListView->ActualHeight() - 31);
    SampleListView->ActualHeight(ListView->ActualHeight());
    Main->adder(0, ListScrollbar, 0, 0, false, false);
    // Taking off the button's height and 2 more leaves room for the clear button above the list: y
    // + 24 - 22 - 2 is y itself, level with the filter row.
    Main->adder(0, samplestatic, 554, y + 24 - clearsamplesbutton->hei - 2, false, false);
    Main->adder(0, SampleListScrollbar, 0, 0, false, false);
    Main->adder(0, SampleListView, 554, y + 24, false, false);
    // Lines the button's right edge up with the view's, so the view has to be placed first: 554 +
    // 155 - 72 = 637. Its top is the label's, which puts both on one line.
    Main->adder(0, clearsamplesbutton,
                SampleListView->ActualLeft() + SampleListView->ActualWidth() - clearsamplesbutton->wid,
                samplestatic->topp, false, false);
    return false;
}
