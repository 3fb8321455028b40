/*
 * Edits a working copy of the transition rotation, which reaches TransitionRotationmodule only
 * through Done. Open creates the single shared window, and Construct fills both name lists from
 * the templates and the stored rotation. Buttons, double clicks, keys and drops then change
 * ShownTransitions, and the list's rows and selection must be brought back in step after each
 * change. Done and onClosing both drop the shared reference, run teardown and hand the frame over
 * for later release.
 */
#include "ui/transitions/transitionrotationwin.h"

#include "base/common/dictvalues.h"
#include "base/dialogs/dialogwindows.h"
#include "base/system/keyboardstate.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/transitionrotation.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/windows/dwindowbar.h"
#include "base/values/columnstore.h"
#include "ui/transitions/transitionrotationparts.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using transitionrotationparts::List;
using transitionrotationparts::ToggleButton;
using transitionrotationparts::View;

namespace {

// Holds the one open window; it is returned by reference so that instance can fill it and closing
// can empty it.
Ref<transitionrotationwin>& shared()
{
    static Ref<transitionrotationwin> window;
    return window;
}

bool isOrigin(const Ref<InternalDragItem>& item, const char* origin)
{
    return item->Origin.compare(QLatin1String(origin), Qt::CaseInsensitive) == 0;
}

} // namespace

transitionrotationwin::transitionrotationwin() { layout(); }

transitionrotationwin::~transitionrotationwin()
{
    if (win)
        teardown();
    win.reset();
}

Ref<transitionrotationwin> transitionrotationwin::instance()
{
    if (!shared()) {
        // The lists get their reference to the window only once New has returned a finished
        // object. It is weak, so the lists do not keep their window alive. Construct is left to
        // Open.
        shared() = New<transitionrotationwin>();
        shared()->AvailableList->window = shared();
        shared()->ShownList->window = shared();
    }
    return shared();
}

bool transitionrotationwin::exists() { return bool(shared()); }

Ref<transitionrotationwin> transitionrotationwin::Open()
{
    // Read before instance(), which creates the window and would make exists() true in every case.
    // Constructing an open window again would append the stored rotation to the edited one.
    const bool fresh = !exists();
    const Ref<transitionrotationwin> w = instance();
    if (fresh)
        w->Construct();
    w->win->show();
    w->win->raise();
    return w;
}

windowm* transitionrotationwin::window() const { return win.get(); }

void transitionrotationwin::layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Transition Rotation"));
    win->onKey = [this](const QString& key) {
        if (key.size() == 1 && key[0].unicode() == 13)
            Done();
    };
    // Closed any other way (the program quitting): nothing is stored.
    win->onClosing = [this] {
        teardown();
        // Dropping the shared reference may drop the last one, so self keeps the object alive
        // until releaseLater has been called.
        const Ref<transitionrotationwin> self = platform::Self(this);
        if (shared().get() == this)
            shared() = nullptr;
        dialogparts::releaseLater(self, win);
    };

    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Main_keydown(key); };

    plusbutton = New<dialogparts::Button>(QString(), 52, 22);
    plusbutton->ikoni = QStringLiteral("db_plus");
    plusbutton->onUp = [this] { AddToShown(); };
    minusbutton = New<dialogparts::Button>(QString(), 52, 22);
    minusbutton->ikoni = QStringLiteral("db_minus");
    minusbutton->onUp = [this] { RemoveFromShown(); };
    donebutton = New<dialogparts::Button>(QStringLiteral("Done"), 142, 22);
    donebutton->onUp = [this] { Done(); };
    Bar = New<DWindowBar>();
    Bar->hei = 16;

    const auto makeSide = [](std::int64_t side, Ref<List>& list, Ref<View>& view, Ref<plisterScrollBarsc>& bar,
                             const char* name) {
        list = New<List>(side);
        list->requiresselection = 1;
        list->singleselectionlist = false;
        view = New<View>();
        view->s_name = QString::fromLatin1(name);
        view->AccepMouseWheel = true;
        view->s_AcceptFocus = true;
        // Both views accept drops, but List ignores them for side 0.
        view->s_AcceptDragAndDrop = true;
        view->wid = 228;
        view->hei = 283;
        bar = view->ScrollBar;
        bar->wid = 18;
        bar->hei = 283;
        bar->stepsize = 1;
    };
    makeSide(0, AvailableList, AvailableListView, AvailableListScrollbar, "AvailableListView");
    makeSide(1, ShownList, ShownListView, ShownListScrollbar, "ShownListView");

    enablebutton = New<ToggleButton>();
    enablebutton->Labeli = QStringLiteral("Rotation");
    enablebutton->wid = 122;
    enablebutton->hei = 22;
    enablebutton->LeftSide = true;
    enablebutton->RightSide = true;
    enablebutton->Open();
}

void transitionrotationwin::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, enablebutton, 278, 28, false, false);
    Main->adder(0, AvailableListView, 16, 60, false, false);
    Main->adder(0, ShownListView, 278, 60, false, false);
    Main->adder(0, AvailableListScrollbar, 0, 0, false, false);
    Main->adder(0, ShownListScrollbar, 0, 0, false, false);
    Main->adder(0, donebutton, windowWidth - donebutton->wid - 12, windowHeight - donebutton->hei - 12, false,
                false);
    // These positions build on controls added above: plus stands at 278, the left edge of the
    // rotation list, and minus at 278 + 52 + 8 = 338.
    Main->adder(0, plusbutton, ShownListView->lef, 353, false, false);
    Main->adder(0, minusbutton, plusbutton->lef + plusbutton->wid + 8, 353, false, false);
}

void transitionrotationwin::Main_keydown(const QString& key)
{
    if (key.size() == 1 && (key[0].unicode() == 3 || key[0].unicode() == 13))
        Done();
}

void transitionrotationwin::Construct()
{
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    Main->Construct();
    enablebutton->Toggle(TransitionRotationmodule::IsTransitionRotation);
    for (const auto& [view, list] : {std::pair(AvailableListView, AvailableList), std::pair(ShownListView, ShownList)}) {
        view->SetItem(list);
        list->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
        list->DefaultRowHeight(16, 16);
        list->DefaultTextSize = 10;
        list->DefaultFont = QStringLiteral("System");
        // The list takes 228 of the 246 pixels, its bar the 18 at the right.
        view->PlaceBars();
    }
    // LoadAvailable must come first: it also collects ShownTransitions, from which LoadShown takes
    // its row count.
    LoadAvailable();
    LoadShown();
    Bar->wid = windowWidth;
    AvailableList->listn(true, 0);
    Main->canvas()->setFocus();
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

// Entry i of AvailableTransition is template i and row i, which AddToShown and the drops rely on.
// ShownTransitions is appended to without being cleared, so this is meant for one call per window.
// Stored names are matched ignoring case, keep their spelling and may repeat.
void transitionrotationwin::LoadAvailable()
{
    AvailableList->DeleteAllRows(true);
    AvailableTransition.clear();
    const std::int64_t n = MoreGlobals::fadTemListCount();
    if (n == 0)
        return;
    for (std::int64_t i = 0; i < n; ++i)
        AvailableTransition.append(MoreGlobals::fadtemlist[i]->name);
    AvailableList->AddRows(n);
    // Names of templates that no longer exist are left out.
    for (const QString& name : TransitionRotationmodule::TransitionRotationArray)
        if (AvailableTransition.contains(name, Qt::CaseInsensitive))
            ShownTransitions.append(name);
}

void transitionrotationwin::LoadShown()
{
    const std::int64_t e = ShownList->listn();
    ShownList->DeleteAllRows(true);
    const std::int64_t u = ShownTransitions.size() - 1;
    if (u == -1) {
        ShownList->listn(true, -1);
        return;
    }
    ShownList->AddRows(u + 1);
    // Puts back the selection read before the rows were deleted, capped at the last row. After
    // removing row 2 of three, u is 1 and e is 2, so row 1 is selected; an e of -1 stays -1.
    ShownList->listn(true, u < e ? u : e);
}

void transitionrotationwin::AddToShown()
{
    const std::int64_t r = AvailableList->listn();
    if (r < 0 || r >= AvailableTransition.size())
        return;
    ShownTransitions.append(AvailableTransition[r]);
    LoadShown();
}

void transitionrotationwin::RemoveFromShown()
{
    const std::int64_t r = ShownList->listn();
    if (r < 0 || r >= ShownTransitions.size())
        return;
    // LoadShown keeps the row number, so the entry that moves up becomes the selected one.
    ShownTransitions.removeAt(r);
    LoadShown();
}

bool transitionrotationwin::DragRow(std::int64_t side, const Ref<InternalDragItem>& item, std::int64_t row)
{
    const QStringList& rows = names(side);
    if (!item || row < 0 || row >= rows.size())
        return false;
    // ShownDropObject reads the row back as intvalue[0] and chooses its branch by Origin, so the
    // two methods must agree on both.
    item->AddInteger(row);
    item->AddString(rows[row]);
    item->Origin = side == 0 ? QStringLiteral("availablelist") : QStringLiteral("shownlist");
    item->ShowPoctureAlways = side == 0;
    return true;
}

void transitionrotationwin::ShownDragOver(std::int64_t y, const Ref<InternalDragItem>&)
{
    const std::int64_t rowHeight = ShownList->DefaultRowHeightvalue > 0 ? ShownList->DefaultRowHeightvalue : 16;
    // DropRow is an insertion point from 0 to ListCount, where ListCount means after the last row.
    // With ScrollPosition 5, y 40 and rows of 16 pixels it becomes 5 + 2 = 7. A negative y counts
    // as the first visible row.
    ShownList->DropRow =
        std::min(ShownList->ScrollPosition() + std::max<std::int64_t>(y / rowHeight, 0), ShownList->ListCount());
}

void transitionrotationwin::ShownDropObject(const Ref<InternalDragItem>& item)
{
    if (!item || item->intvalue.empty())
        return;
    const std::int64_t f = item->intvalue[0];
    // A drop without a drag-over since the list changed keeps to the list.
    const std::int64_t d = std::clamp<std::int64_t>(ShownList->DropRow, 0, ShownTransitions.size());
    if (isOrigin(item, "availablelist")) {
        if (f < 0 || f >= AvailableTransition.size())
            return;
        ShownTransitions.insert(d, AvailableTransition[f]);
        LoadShown();
    } else if (isOrigin(item, "shownlist")) {
        if (f < 0 || f >= ShownTransitions.size())
            return;
        if (Keyboard::AsyncOptionKey()) {
            ShownTransitions.insert(d, ShownTransitions[f]);
            ShownList->AddRows(1);
            // LoadShown reads the selection and restores it, so setting it beforehand leaves the
            // copy selected.
            ShownList->listn(false, d);
            LoadShown();
            ShownList->Draw(-1);
        } else if (f != d) {
            // Taking the entry out moves the later ones up, so an insertion point behind it drops
            // by one. In A, B, C, D, moving row 1 to point 3 gives at = 2 and the order A, C, B,
            // D; point 2 leaves the order unchanged. The row count stays the same, so LoadShown is
            // not needed.
            const QString moved = ShownTransitions.takeAt(f);
            const std::int64_t at = d < f ? d : d - 1;
            ShownTransitions.insert(at, moved);
            ShownList->listn(false, at);
            ShownList->Draw(-1);
        }
    }
}

void transitionrotationwin::Done()
{
    // An empty win means the window is closed, so a further call stores and posts nothing.
    if (!win)
        return;
    TransitionRotationmodule::TransitionRotationArray = ShownTransitions;
    TransitionRotationmodule::IsTransitionRotation = enablebutton->ToggleValue;
    if (TransitionRotationmodule::IsTransitionRotation) {
        TransitionRotationmodule::TransitionRotationIndex = -1;
        TransitionRotationmodule::CheckRotation(1);
    }
    Windows().PostAction(ActionContainer(QStringLiteral("transitionrotation done")));
    // Keeps this object alive after the shared reference is cleared. From then on Open makes a new
    // window instead of raising the one being closed.
    const Ref<transitionrotationwin> self = platform::Self(this);
    if (shared().get() == this)
        shared() = nullptr;
    teardown();
    dialogparts::closeLater(self, win, nullptr);
}

// Cuts the links from the lists and scroll bars to their owners and clears the focused control. It
// must run while Main and the lists still exist, before the frame is handed over.
void transitionrotationwin::teardown()
{
    Main->Destruct(0);
    Main->focusedcontrol(nullptr);
    AvailableList->owner = nullptr;
    ShownList->owner = nullptr;
    AvailableListScrollbar->Owner = nullptr;
    ShownListScrollbar->Owner = nullptr;
}
