/*
 * Builds the editor's window, places its controls and takes it from opening through activation to
 * closing. The constructor makes the controls and binds their handlers, and Construct then fills
 * them from the preferences and the live groups before the window is shown. adders turns control
 * heights and widths into positions, so the sizes chosen earlier decide the layout. The editing
 * flags in Globals and keybmod go up at the end of Construct and come down in release, which both
 * Closer and closeRequested run before CloseWindow. Losing and regaining activation switches the
 * edit mode off and on in between.
 */
#include "ui/dialogs/shortcuts/shortwin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/values/columnstore.h"
#include "input/keys/keybmod.h"
#include "platform/clock.h"
#include "platform/timer.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/shortcuts/shortwinparts.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

// The holder is made on the first call, so it does not depend on the order in which other files'
// statics are initialised; current and open share it.
SharedDialog<shortwin>& sharedShortwin()
{
    static SharedDialog<shortwin> holder;
    return holder;
}

// Each key is read in Construct and written elsewhere: ignKey in Doneb, the two popup rows by
// their changed handlers, scrollKey in Closer. Changing a string loses the setting users have
// stored under it.
const QString ignKey = QStringLiteral("edit keys ign");
const QString mainGroupKey = QStringLiteral("shortwin maingroup last");
const QString categoryKey = QStringLiteral("shortwin filterpoplistn last");
const QString scrollKey = QStringLiteral("last key scroll");

Ref<labelsc> instructionLabel(const QString& name, std::int64_t width, bool bold)
{
    auto made = New<labelsc>();
    made->s_name = name;
    made->wid = width;
    made->hei = 20;
    made->TextSize = 11;
    made->UseSystemFont = true;
    made->bold2nd = bold;
    made->IconColorb = true;
    return made;
}

// The 410 pixels suit the left edge of 55 that adders gives these labels: they end at 465 in a
// window 500 wide.
Ref<labelscMultiLine> panelLabel(const QString& name, const QString& text, std::int64_t height, bool bold)
{
    auto made = New<labelscMultiLine>();
    made->s_name = name;
    made->TextValue = text;
    made->wid = 410;
    made->hei = height;
    made->TextSize = 12;
    made->Bold = bold;
    made->IconColorb = true;
    return made;
}

Ref<shortwinparts::Popup> popup(const QString& name, std::int64_t width)
{
    auto made = New<shortwinparts::Popup>();
    made->s_name = name;
    made->wid = width;
    made->hei = 18;
    return made;
}

// The width is only a start: adders gives nfie 250 and filtfie what is left of its row.
Ref<shortwinparts::Field> field(const QString& name)
{
    auto made = New<shortwinparts::Field>();
    made->s_name = name;
    made->wid = 288;
    made->hei = 18;
    made->TextColor = platform::Color{255, 255, 255};
    made->TextFont = QStringLiteral("kSystemFont");
    made->TextSize = 10;
    made->s_AcceptFocus = true;
    return made;
}

// The position in this list is what categoryKey stores, so a name inserted in the middle makes a
// stored number select another category. "All" has to stay first, because the duplicate report
// chooses row 0 to lift the filter.
const QStringList categories{"All",    "Deck Left", "Deck Right", "Deck C",        "Deck D",    "Deck E",    "Editor A",
                             "Editor B", "Editor C", "Deck Selected", "Prelisten", "Decks",     "Effects",   "Menus",
                             "Lists",  "Samples",   "Transition", "Other",         "-",         "Used"};

} // namespace

// exists() is asked first because instance() makes a window when there is none, and a mere query
// must not open the editor.
Ref<shortwin> shortwin::current() { return sharedShortwin().exists() ? sharedShortwin().instance() : nullptr; }

Ref<shortwin> shortwin::open()
{
    // Both conditions count: shortwinopen is true only from the end of Construct until release, so
    // an instance outside that span is constructed before it is shown instead of merely being
    // raised.
    if (keybmod::shortwinopen && sharedShortwin().exists()) {
        const Ref<shortwin> window = sharedShortwin().instance();
        window->ShowModeless();
        return window;
    }
    const Ref<shortwin> window = sharedShortwin().instance();
    window->Construct();
    window->ShowModeless();
    return window;
}

shortwin::shortwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::PlainBox)
{
    window()->setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    createControls();
}

shortwin::~shortwin() = default;

// Only makes the controls and wires them; positions come from adders and contents from Construct.
// The handlers capture this and read the members when they run, so they may name controls that are
// made further down.
void shortwin::createControls()
{
    Timer1 = New<platform::Timer>();
    Timer1->SetPeriod(25);
    Timer1->SetActionHandler([this](platform::Timer&) {
        // The extra reference keeps the window alive until the action has returned, even if the
        // action leads to its closing.
        const Ref<shortwin> keep = platform::Self(this);
        Timer1_Action();
    });
    Timer1->SetMode(platform::TimerMode::Multiple);

    const auto button = [this](const QString& name, const QString& caption, std::int64_t width,
                               std::function<void()> handler) {
        auto made = New<dialogbutton>(caption);
        made->s_name = name;
        made->wid = width;
        made->hei = 22;
        OnClick(made, std::move(handler));
        return made;
    };
    donebutton = button(QStringLiteral("donebutton"), QStringLiteral("Done"), 106, [this] { Doneb(); });
    presskeyinstructions = instructionLabel(QStringLiteral("presskeyinstructions"), 350, true);
    presskeyinstructions->TextValue = QStringLiteral("Press key for: ");
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    // The last argument is the control group that adders fills, 2 here and 1 for Defaults below.
    // Nothing is cleared or restored until that group's Yes button is clicked.
    ClearAllButton = button(QStringLiteral("ClearAllButton"), QStringLiteral("Clear All"), 106,
                            [this] { Main->OverlayModeStart(nullptr, 0, 0, 2); });
    RestoreDefaultsButton = button(QStringLiteral("RestoreDefaultsButton"), QStringLiteral("Defaults"), 106,
                                   [this] { Main->OverlayModeStart(nullptr, 0, 0, 1); });
    ClearSelectedButton =
        button(QStringLiteral("ClearSelectedButton"), QStringLiteral("Clear Selected"), 118, [this] { ClearSelected(); });
    alternatekeyinstructions = instructionLabel(QStringLiteral("alternatekeyinstructions"), 460, false);

    KeyList = New<shortwinparts::List>();
    KeyList->RealName = QStringLiteral("keylist");
    KeyList->requiresselection = 1;
    KeyListView = New<shortwinparts::View>();
    KeyListView->s_name = QStringLiteral("keylistview");
    KeyListView->wid = 454;
    KeyListView->hei = 463;
    // The window's own bar, handed to the host when it asks for one.
    KeyListView->ScrollBar = nullptr;
    KeyListScrollbar = New<plisterScrollBarsc>();
    KeyListScrollbar->s_name = QStringLiteral("keylistscrollbar");
    KeyListScrollbar->wid = 18;
    KeyListScrollbar->hei = 100;
    KeyListScrollbar->stepsize = 1;

    RestoreConfirmText = panelLabel(QStringLiteral("RestoreConfirmText"),
                                    QStringLiteral("Restore default keyboard shortcuts to main group?"), 48, false);
    RestoreYesButton = button(QStringLiteral("RestoreYesButton"), QStringLiteral("Yes"), 106,
                              [this] { RestoreYesButton_UpActionValid(); });
    RestoreCancelButton = button(QStringLiteral("RestoreCancelButton"), QStringLiteral("Cancel"), 106,
                                 [this] { Main->OverlayModeStop(); });
    RestoreConfirmTitle = panelLabel(QStringLiteral("RestoreConfirmTitle"), QStringLiteral("Confirm"), 20, true);
    ClearAllConfirmText = panelLabel(QStringLiteral("ClearAllConfirmText"),
                                     QStringLiteral("Clear all shortcuts of this group?"), 48, false);
    ClearAllYesButton = button(QStringLiteral("ClearAllYesButton"), QStringLiteral("Yes"), 106,
                               [this] { ClearAllYesButton_UpActionValid(); });
    ClearAllCancelButton = button(QStringLiteral("ClearAllCancelButton"), QStringLiteral("Cancel"), 106,
                                  [this] { Main->OverlayModeStop(); });
    ClearAllConfirmTitle = panelLabel(QStringLiteral("ClearAllConfirmTitle"), QStringLiteral("Confirm"), 20, true);
    DuplicateTitle = panelLabel(QStringLiteral("DuplicateTitle"), QStringLiteral("Problem"), 20, true);
    DuplicateText = panelLabel(QStringLiteral("DuplicateText"), QString(), 110, false);
    DuplicateOKButton =
        button(QStringLiteral("DuplicateOKButton"), QStringLiteral("OK"), 84, [this] { Main->OverlayModeStop(); });
    // i is captured by value, since the loop variable is gone when the click comes. It is the
    // index into sp1, 0 or 1, while the captions count from 1.
    for (std::int64_t i = 0; i < 2; ++i)
        Duplicatescrollb[std::size_t(i)] =
            button(QStringLiteral("Duplicatescrollb"), QStringLiteral("Scroll ") + QString::number(i + 1), 84,
                   [this, i] { Duplicatescrollb_UpActionValid(i); });

    gpop = popup(QStringLiteral("gpop"), 288);
    gpop->changed = [this] { gpop_Changed(); };
    gpop->directlistn = true;
    nfie = field(QStringLiteral("nfie"));
    nfie->changed = [this] { nfie_TextChanged1(); };
    pnap = button(QStringLiteral("pnap"), QStringLiteral("+"), 54, [this] { pnap_UpActionValid(); });
    xnap = button(QStringLiteral("xnap"), QStringLiteral("x"), 54, [this] { xnap_UpActionValid(); });
    filtfie = field(QStringLiteral("filtfie"));
    // Typing only starts tip1, which is made just below; the work is left to tip1_Action when the
    // 600 ms are over, so the list is not rebuilt in this handler.
    filtfie->changed = [this] { tip1->SetMode(platform::TimerMode::Single); };

    tip1 = New<platform::Timer>();
    tip1->SetPeriod(600);
    tip1->SetActionHandler([this](platform::Timer&) {
        const Ref<shortwin> keep = platform::Self(this);
        tip1_Action();
    });
    clearoldb =
        button(QStringLiteral("clearoldb"), QStringLiteral("Clear Older"), 100, [this] { clearoldb_UpActionValid(); });
    igncheck = New<hookedBox>();
    igncheck->s_name = QStringLiteral("igncheck");
    igncheck->Text = QStringLiteral("Ignore Arr Up/Down Backspace");
    igncheck->wid = 185;
    igncheck->hei = 19;
    // Ticked, the list moves its current row with the arrows itself; clear,
    // the arrows reach the key capture.
    igncheck->changed = [this](bool value) { KeyList->ignorearrows = !value; };
    filterpop = popup(QStringLiteral("filterpop"), 189);
    // The row is stored before the list is rebuilt, and the name field is then set back to the
    // current group's name.
    filterpop->changed = [this] {
        Globals::Prefs->SetInt(categoryKey, filterpop->listn());
        LoadShortcuts(0);
        nfie->Text(keybmod::curkeyGroupg()->na);
    };
    maingrouppop = popup(QStringLiteral("maingrouppop"), 189);
    maingrouppop->changed = [this] {
        Globals::Prefs->SetInt(mainGroupKey, maingrouppop->listn());
        LoadShortcuts(0);
    };
}

// The order matters: popups get their rows before a row is chosen, both filters and the group are
// set before LoadShortcuts reads them, and the scroll position is restored only once there are
// rows to scroll. The editing flags come last, when the window is complete.
void shortwin::Construct()
{
    KeyList->window = platform::Self(this);
    KeyListView->window = platform::Self(this);
    alternatekeyinstructions->TextValue =
        QStringLiteral("Command, Control, Alt and Shift keys can be combined...right-click for options");
    filtfie->defaultv = QStringLiteral("Search...");
    filtfie->Enabled(true);
    nfie->Enabled(true);
    KeyListView->Construct();
    KeyListView->SetItem(KeyList);
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QString(), 316));
    columns->Add(New<ColumnStoreItem>(QString(), 600));
    // Without a stored value the box is ticked, and any stored value other than 1 clears it.
    igncheck->Value(Globals::Prefs->Int(ignKey, 1) == 1);
    KeyList->UpdateColumns(columns, 0);
    // The lists' settings; the design's 16 pixels and "Geneva" before they
    // are read.
    const std::int64_t rowHeight = Globals::ListRowHeight > 0 ? Globals::ListRowHeight : 16;
    KeyList->DefaultRowHeight(rowHeight, rowHeight);
    if (Globals::ListTextSize > 0)
        KeyList->DefaultTextSize = Globals::ListTextSize;
    KeyList->DefaultFont = Globals::ListTextFont.isEmpty() ? QStringLiteral("Geneva") : Globals::ListTextFont;
    maingrouppop->directlistn = true;
    maingrouppop->AddRow(QStringLiteral("All"), false);
    maingrouppop->AddRow(QStringLiteral("Common"), false);
    // The default of 1 is "Common", so a first opening does not show the longer "All" list.
    maingrouppop->listn(Globals::Prefs->Int(mainGroupKey, 1));
    for (const QString& category : categories)
        filterpop->AddRow(category, true);
    // Set through listnval rather than listn(), so that filling the popup does not count on its
    // changed handler; the LoadShortcuts(0) below builds the rows once the group is known.
    filterpop->listnval = Globals::Prefs->Int(categoryKey, 0);
    gpop->firstAddInfo = QStringLiteral("(always)");
    loadgPop();
    // The editor opens on the first group; unlike the two filters, the last group used is not
    // remembered.
    gpop->listn(0);
    LoadShortcuts(0);
    Bar->wid = Width();
    ConstructCanvas();
    // The view takes in the scrollbar's width: 454 + 18 = 472, which from the left edge of 14 ends
    // at 486 and leaves the same margin of 14 on the right.
    KeyListView->ActualWidth(KeyListView->wid + KeyListScrollbar->wid);
    KeyListView->ActualTop(KeyListView->ActualTop());
    KeyListView->ActualLeft(KeyListView->ActualLeft());
    KeyListView->ActualHeight(KeyListView->ActualHeight());
    KeyList->ScrollPosition(true, Globals::Prefs->Int(scrollKey, 0));
    KeyList->SetFocus();
    Main->DrawAll(nullptr, false, 0);
    Globals::KeyboardShortcutEditMode = true;
    keybmod::shortwinopen = true;
    keybmod::shortwin = window();
    filterpop->directlistn = true;
}

// Each y follows from the row above, so a changed height moves everything down to the tick box.
// With the heights set here the rows lie at 30, 52, 83, 114 and 136; the list ends at 531 and the
// tick box runs from 535 to 554. The lines from 566 down are fixed and do not follow, so the upper
// part must not grow by more than 12 pixels.
bool shortwin::adders()
{
    const std::int64_t w = Width();
    Bar->wid = w;
    Main->adder(0, Bar, 0, 0, false, false);
    const std::int64_t y0 = Bar->hei + 14;
    Main->adder(0, gpop, 14, y0, false, false);
    // Both widths are set before xnap is placed, because its left edge is computed from gpop: 14 +
    // 250 + 4 = 268, and pnap follows at 268 + 54 + 3 = 325.
    nfie->wid = 250;
    gpop->wid = 250;
    Main->adder(0, xnap, gpop->lef + gpop->wid + 4, y0, false, false);
    Main->adder(0, pnap, xnap->lef + xnap->wid + 3, y0, false, false);
    const std::int64_t y1 = y0 + gpop->hei + 4;
    Main->adder(0, nfie, 14, y1, false, false);
    const std::int64_t y2 = y1 + nfie->hei + 13;
    Main->adder(0, maingrouppop, 14, y2, false, false);
    const std::int64_t y3 = y2 + maingrouppop->hei + 13;
    Main->adder(0, filterpop, 14, y3, false, false);
    Main->adder(0, filtfie, filterpop->lef + filterpop->wid + 7, y3, false, false);
    // The 35 is the left margin 14, the gap 7 and the right margin 14: 500 - 189 - 35 = 276, so
    // the field runs from 210 to 486.
    filtfie->wid = w - filterpop->wid - 35;
    KeyListView->hei = 395;
    const std::int64_t y4 = y3 + filterpop->hei + 4;
    Main->adder(0, KeyListView, 14, y4, false, false);
    Main->adder(0, KeyListScrollbar, 14, y4, false, false);
    igncheck->wid = w - 28;
    Main->adder(0, igncheck, 14, KeyListView->topp + KeyListView->hei + 4, false, false);
    Main->adder(0, presskeyinstructions, 14, 566, false, false);
    Main->adder(0, alternatekeyinstructions, 14, 590, false, false);
    // These left edges are fixed to the button widths: 14 + 106 ends at 120, 128 + 106 at 234 and
    // 242 + 118 at 360. A longer caption that needs a wider button means moving its neighbours.
    Main->adder(0, RestoreDefaultsButton, 14, 620, false, false);
    Main->adder(0, ClearAllButton, 128, 620, false, false);
    Main->adder(0, ClearSelectedButton, 242, 620, false, false);
    Main->adder(0, donebutton, 382, 620, false, false);
    // Groups 1 to 3 lie over the same part of the window, so they are meant to be shown one at a
    // time; the number is what OverlayModeStart is given.
    Main->adder(1, RestoreConfirmTitle, 55, 210, false, false);
    Main->adder(1, RestoreConfirmText, 55, 232, false, false);
    Main->adder(1, RestoreCancelButton, 140, 280, false, false);
    Main->adder(1, RestoreYesButton, 255, 280, false, false);
    Main->adder(2, ClearAllConfirmTitle, 55, 210, false, false);
    Main->adder(2, ClearAllConfirmText, 55, 232, false, false);
    Main->adder(2, ClearAllCancelButton, 140, 280, false, false);
    Main->adder(2, ClearAllYesButton, 255, 280, false, false);
    Main->adder(3, DuplicateTitle, 55, 180, false, false);
    Main->adder(3, DuplicateText, 55, 202, false, false);
    Main->adder(3, DuplicateOKButton, 107, 323, false, false);
    Main->adder(3, Duplicatescrollb[0], 197, 323, false, false);
    Main->adder(3, Duplicatescrollb[1], 287, 323, false, false);
    Main->adder(3, clearoldb, 197, 354, false, false);
    return false;
}

// Tells the activation that Event_deactivate itself brings about from a later one. If the report
// was raised at tick 1000, duplmodekeep1 is 1040: an activation at 1005 leaves duplmode at 1, so
// the user can then leave without being called back again, while one at 1041 resets both and the
// next departure is tested afresh.
void shortwin::Event_activate()
{
    if (duplmodekeep1 == 0 || platform::Ticks() - duplmodekeep1 > 0) {
        duplmodekeep1 = 0;
        duplmode = 0;
    }
    Globals::KeyboardShortcutEditMode = true;
    window()->SetFocus1();
}

void shortwin::Event_deactivate()
{
    // Duplicatetest has to stand last, since it opens the report when it finds a pair; the other
    // conditions keep it from running while closing or right after a first report. Mode 1 tells
    // the report that Done was not what asked.
    if (duplmode == 0 && !closing_ && Duplicatetest(1)) {
        duplmode = 1;
        duplmodekeep1 = platform::Ticks() + 40;
        window()->raise();
        window()->activateWindow();
    }
    // Done even when the window has just been called back; Event_activate then turns the edit mode
    // on again.
    keybmod::removeUnsetshortcutsUser();
    Globals::KeyboardShortcutEditMode = false;
}

void shortwin::Doneb()
{
    if (IsClosed())
        return;
    // Closing can drop the last other reference, and the members are still used on the way there.
    const Ref<shortwin> keep = platform::Self(this);
    // Stored ahead of the duplicate test, so the choice is kept even when the report holds the
    // window open.
    Globals::Prefs->SetInt(ignKey, igncheck->Value() ? 1 : 0);
    if (Duplicatetest(0))
        return;
    // The active sets are rebuilt and the edit mode ended before the action is posted, so whoever
    // receives it finds the finished state.
    keybmod::removeUnsetshortcutsUser();
    Globals::KeyboardShortcutEditMode = false;
    Windows().PostAction(ActionContainer(QStringLiteral("shortcuts edited")));
    Closer();
}

void shortwin::Closer()
{
    if (IsClosed())
        return;
    // Read before release, which takes the list's owner away.
    Globals::Prefs->SetInt(scrollKey, KeyList->ScrollPosition());
    release();
    CloseWindow();
}

bool shortwin::_FileClose_Action()
{
    // The scroll position is stored on this way out, but the tick box is not: only Doneb writes
    // that.
    Closer();
    return false;
}

void shortwin::closeRequested()
{
    // Closes without storing the scroll position or testing for duplicates; edits already made
    // stay, as they went straight into the live groups.
    release();
    CloseWindow();
}

void shortwin::release()
{
    // Closing as the active window brings no loss of focus here: the two
    // steps that loss takes are taken at once.
    closing_ = true;
    Timer1->SetMode(platform::TimerMode::Off);
    tip1->SetMode(platform::TimerMode::Off);
    keybmod::removeUnsetshortcutsUser();
    Globals::KeyboardShortcutEditMode = false;
    // From here on open() constructs the editor anew instead of raising this one.
    keybmod::shortwinopen = false;
    keybmod::shortwin = nullptr;
    KeyList->owner = nullptr;
    KeyListScrollbar->Owner = nullptr;
}
