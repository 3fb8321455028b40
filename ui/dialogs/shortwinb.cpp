/*
 * Lists the assigned shortcuts of one group as plain text and lets the user dismiss the list with
 * a double press on its margin. The constructor makes the controls; Construct then links them to
 * the window, loads the rows and builds the canvas, so it has to run before Show. LoadShortcuts
 * copies titles and key texts into two arrays with one entry per row, which the list paints from.
 * Closing clears the links from the list and scroll bar to their owners; Closer also saves the
 * scroll position, while closeRequested does not.
 */
#include "ui/dialogs/shortwinb.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/values/columnstore.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/keychar.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "ui/dialogs/shortwinbparts.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<shortwinB>& sharedShortwinB()
{
    // Made on the first call and shared by instance and exists.
    static SharedDialog<shortwinB> holder;
    return holder;
}

const QString shortListScrollKey = QStringLiteral("shortwinb scrol");

} // namespace

Ref<shortwinB> shortwinB::instance() { return sharedShortwinB().instance(); }

bool shortwinB::exists() { return sharedShortwinB().exists(); }

shortwinB::shortwinB() : DrawnDialog(windowWidth, windowHeight, DialogFrame::PlainBox)
{
    window()->setWindowTitle(QStringLiteral("Keyboard Shortcuts"));
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    KeyList = New<shortwinbparts::List>();
    KeyList->requiresselection = 1;
    KeyListView = New<shortwinbparts::View>();
    KeyListView->s_name = QStringLiteral("keylistview");
    KeyListView->ScrollBar->s_name = QStringLiteral("keylistscrollbar");
    KeyListView->ScrollBar->wid = 18;
    KeyListView->ScrollBar->stepsize = 1;
}

void shortwinB::Construct(std::int64_t mode)
{
    KeyList->window = platform::Self(this);
    // File > Close of the platform menu bar while the list is in front.
    window()->fileClose = [dialog = platform::WeakRef<shortwinB>(platform::Self(this))] {
        // The weak reference lets the window's handler exist without keeping the dialog alive.
        if (const Ref<shortwinB> shown = dialog.Get())
            shown->FileClose();
    };
    KeyListView->Construct();
    KeyListView->SetItem(KeyList);
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QString(), 416));
    columns->Add(New<ColumnStoreItem>(QString(), 600));
    KeyList->UpdateColumns(columns, 0);
    KeyList->DefaultRowHeight(20, 20);
    KeyList->DefaultTextSize = 17;
    KeyList->DefaultFont = Globals::ListTextFont;
    // The stored position is used for this first load; without a stored one the list starts at 0.
    LoadShortcuts(mode, Globals::Prefs->Int(shortListScrollKey, 0));
    Bar->wid = Width();
    ConstructCanvas();
    // Leaves 8 units free left, right and below: in a window of 610 by 657 the list is 594 by 623.
    // mousedownps takes presses on this margin.
    KeyListView->ActualWidth(Width() - 16);
    KeyListView->ActualTop(26);
    KeyListView->ActualLeft(8);
    KeyListView->ActualHeight(Height() - 34);
    Main->reducewhtoFit();
    Main->DrawAll(nullptr, false, 0);
}

void shortwinB::Show() { ShowModeless(); }

void shortwinB::LoadShortcuts(std::int64_t mode, std::int64_t scroll)
{
    const std::int64_t row = KeyList->cur;
    const std::int64_t position = KeyList->ScrollPosition();
    KeyTitleArray.clear();
    KeyValueArray.clear();
    KeyList->DeleteAllRows(false);
    KeyList->cur = -1;
    // Before the shortcuts are read there is no group: no rows.
    Ref<platform::Dictionary> group;
    if (!keybmod::ksdi.isEmpty())
        group = mode == 0 ? keybmod::ksdi[0]->dic : keybmod::curkeyGroup();
    for (qsizetype i = 0; group && i < group->Count(); ++i) {
        const platform::Variant name = group->Key(i);
        const Ref<KeyShortcutContainer> key = group->Value(name).ObjectValue<KeyShortcutContainer>();
        // Entries without a key are skipped before the appends, so both arrays and the list stay
        // in step; a row number is therefore not an index in the group.
        if (!key || key->KeyCode == -1)
            continue;
        KeyValueArray.append(Globals::KeyChar(*key, false));
        KeyList->AddRow(false);
        KeyTitleArray.append(name.StringValue());
    }
    // The old row is chosen again if it still exists.
    if (row >= 0 && row < KeyList->ListCount())
        KeyList->listn(false, row);
    KeyList->ScrollPosition(false, scroll == -1 ? position : scroll);
    KeyList->Draw(-1);
}

bool shortwinB::adders()
{
    Bar->wid = Width();
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, KeyListView, 14, 26, false, false);
    Main->adder(0, KeyListView->ScrollBar, 14, 20, false, false);
    return false;
}

bool shortwinB::mousedownps(std::int64_t x, std::int64_t y)
{
    // Only the margins count: the list, its bar and the title bar take
    // their own presses.
    const bool onList = x >= KeyListView->ActualLeft() && x < KeyListView->ActualLeft() + KeyListView->ActualWidth() &&
                        y >= KeyListView->ActualTop() && y < KeyListView->ActualTop() + KeyListView->ActualHeight();
    if (onList || y < Bar->hei)
        return false;
    const std::int64_t now = platform::Ticks();
    // Both presses must hit exactly the same point: two at (3, 40) within DoubleClickTime close
    // the window, (3, 40) and (4, 40) don't.
    if (now - lastt <= Globals::DoubleClickTime && x == lx && y == ly) {
        Closer();
        return false;
    }
    // A press that closes nothing counts as the first of the next pair.
    lastt = now;
    lx = x;
    ly = y;
    return false;
}

void shortwinB::Closer()
{
    if (IsClosed())
        return;
    // Read while the list is still attached, before release clears its owner.
    Globals::Prefs->SetInt(shortListScrollKey, KeyList->ScrollPosition());
    release();
    CloseWindow();
}

void shortwinB::closeRequested()
{
    release();
    CloseWindow();
}

void shortwinB::release()
{
    KeyList->owner = nullptr;
    KeyListView->ScrollBar->Owner = nullptr;
}
