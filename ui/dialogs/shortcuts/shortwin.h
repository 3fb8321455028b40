// The "Keyboard Shortcuts" editor: the actions of the current shortcut
// group under a main-group, a category and a search filter, each with its
// key. Selecting a row and pressing a key gives the row that key, with its
// modifiers; a right click edits the row's values and repeat; groups are
// made, renamed, chosen and deleted; keys are cleared or the factory keys
// restored after a confirmation. Every edit goes straight into the live
// groups (keybmod::ksdi). Done refuses to close while two actions of a
// group share a key, and tells the main window "shortcuts edited".
//
// One instance at a time (open); while it is the active window
// Globals::KeyboardShortcutEditMode keeps the program's key pollers quiet.
// Confirmations are control groups of the canvas: 1 restore defaults,
// 2 clear all, 3 the duplicate report.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class hookedBox;
class DWindowBar;
class KeyShortcutContainer;
class dialogbutton;
class labelsc;
class labelscMultiLine;
class plisterScrollBarsc;
namespace platform {
class Timer;
}
namespace shortwinparts {
class Field;
class List;
class Popup;
class View;
} // namespace shortwinparts

class shortwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 657;

    // The open editor, or none.
    static platform::Ref<shortwin> current();
    // Brings the open editor to the front, or makes, builds and shows one.
    static platform::Ref<shortwin> open();

    shortwin();
    ~shortwin() override;

    // ---- The window (shortwin.cpp) ---------------------------------------
    void Construct();
    // Finishes editing: stores "edit keys ign", runs the duplicate test
    // (a pair keeps the window open with the report), rebuilds the active
    // sets, ends the edit mode, posts "shortcuts edited" and closes.
    void Doneb();
    // Stores "last key scroll" and closes.
    void Closer();
    // The menu command "FileClose": closes without the duplicate test.
    bool _FileClose_Action();
    // The window base's activation and loss of focus.
    void Event_activate();
    void Event_deactivate();

    // ---- The list (shortwinlist.cpp) --------------------------------------
    // Rebuilds the rows from the current group under the filters; keep 1
    // keeps the selection (falling back to none when rows came or went),
    // 0 keeps the current row, clamped to the last one.
    void LoadShortcuts(std::int64_t keep);
    void loadgPop();
    // Makes the row of that action current; nothing when no row has it.
    void SelNam(const QString& name);
    // The shortcut of the first selected row; none.
    platform::Ref<KeyShortcutContainer> Firstkey() const;
    void tip1_Action();

    // ---- Groups and edits (shortwingroups.cpp) ----------------------------
    void Setrepeat(std::int64_t value);
    void ClearSelected();
    void gpop_Changed();
    void nfie_TextChanged1();
    void pnap_UpActionValid();
    void xnap_UpActionValid();
    void RestoreYesButton_UpActionValid();
    void ClearAllYesButton_UpActionValid();

    // ---- Duplicates (shortwinduplicates.cpp) -------------------------------
    // Shows the report of the first pair of actions on one key (switching
    // to its group) and answers true; false when there is none.
    bool Duplicatetest(std::int64_t mode);
    void Duplicatescrollb_UpActionValid(std::int64_t index);
    void clearoldb_UpActionValid();

    // ---- Capture and commands (shortwincapture.cpp) ------------------------
    // One firing of the 25 ms key capture.
    void Timer1_Action();
    void KeyInterface_MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu);
    // Every key on the canvas, which keeps the focus: Escape closes an open
    // confirmation or report, Return and Enter run Done.
    void KeyInterface_keydown(const QString& key);
    // The right click on a list row: the row menu; false for other presses.
    bool KeyList_CellClick();
    void KeyListView_valuerectset(const QString& name, const QString& text, std::int64_t tag);

    // ---- Canvas events ----------------------------------------------------
    bool adders() override;
    void keydown(const QString& key) override { KeyInterface_keydown(key); }
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& submenu) override
    {
        KeyInterface_MenuSelection(menu, submenu);
    }
    void activated() override { Event_activate(); }
    void deactivated() override { Event_deactivate(); }
    void closeRequested() override;

    // ---- State --------------------------------------------------------------
    QList<bool> keylistsel;
    QStringList KeyTagArray;
    QStringList KeyTitleArray;
    QList<platform::Ref<KeyShortcutContainer>> KeyValueArray;
    QList<qsizetype> rro;
    std::array<qsizetype, 2> sp1{0, 0};
    bool blocksetting = false;
    std::int64_t duplicatetestmode = 0;
    std::int64_t duplmode = 0;
    std::int64_t duplmodekeep1 = 0;

    // ---- Controls -------------------------------------------------------------
    platform::Ref<platform::Timer> Timer1;
    platform::Ref<platform::Timer> tip1;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> ClearAllButton;
    platform::Ref<dialogbutton> RestoreDefaultsButton;
    platform::Ref<dialogbutton> ClearSelectedButton;
    platform::Ref<labelsc> presskeyinstructions;
    platform::Ref<labelsc> alternatekeyinstructions;
    platform::Ref<shortwinparts::List> KeyList;
    platform::Ref<shortwinparts::View> KeyListView;
    platform::Ref<plisterScrollBarsc> KeyListScrollbar;
    platform::Ref<labelscMultiLine> RestoreConfirmText;
    platform::Ref<dialogbutton> RestoreYesButton;
    platform::Ref<dialogbutton> RestoreCancelButton;
    platform::Ref<labelscMultiLine> RestoreConfirmTitle;
    platform::Ref<labelscMultiLine> ClearAllConfirmText;
    platform::Ref<dialogbutton> ClearAllYesButton;
    platform::Ref<dialogbutton> ClearAllCancelButton;
    platform::Ref<labelscMultiLine> ClearAllConfirmTitle;
    platform::Ref<labelscMultiLine> DuplicateTitle;
    platform::Ref<labelscMultiLine> DuplicateText;
    platform::Ref<dialogbutton> DuplicateOKButton;
    std::array<platform::Ref<dialogbutton>, 2> Duplicatescrollb;
    platform::Ref<shortwinparts::Popup> gpop;
    platform::Ref<shortwinparts::Field> nfie;
    platform::Ref<dialogbutton> pnap;
    platform::Ref<dialogbutton> xnap;
    platform::Ref<shortwinparts::Field> filtfie;
    platform::Ref<dialogbutton> clearoldb;
    platform::Ref<hookedBox> igncheck;
    platform::Ref<shortwinparts::Popup> filterpop;
    platform::Ref<shortwinparts::Popup> maingrouppop;

private:
    void createControls();
    // Ends the editing session's flags and lets the canvas go.
    void release();
    bool closing_ = false;
};
