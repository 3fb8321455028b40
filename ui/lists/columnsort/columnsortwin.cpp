/*
 * Builds and runs the dialog in which a main column gets its second and third sort column. The
 * constructor makes the frame and the controls, and Open fetches the one shared window, has
 * Construct fill it once and shows it. Picks are stored by the lists' change handlers as they
 * happen, so closing has nothing to save. Whether closed by key, button or platform, the window
 * gives up the shared reference and unlinks its lists, and the next Open builds a new one.
 */
#include "ui/lists/columnsort/columnsortwin.h"

#include "base/common/dictvalues.h"
#include "input/keytests.h"
#include "base/values/tagmo.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/lists/columnsort/sortcolumn.h"
#include "base/values/columnstore.h"

#include <QPalette>

#include <algorithm>

using columnsort::ColumnList;
using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t listTop = 50;
// This width and the left edges below depend on each other: 16 + 160 + 8 = 184 and 184 + 160 + 8 =
// 352, a gap of 8 pixels between lists.
constexpr std::int64_t listWidth = 160;
constexpr std::int64_t listHeight = 582;
constexpr std::int64_t captionTop = 32;
// The window's own background, which shows wherever no control draws.
constexpr platform::Color windowColour{24, 24, 24};
// The left edges of the three lists and their captions.
constexpr std::array<std::int64_t, 3> listLeft{16, 184, 352};

// Empty until instance() fills it. The closing paths compare it with their own window before
// clearing it, so a window on its way out cannot drop its successor.
Ref<columnsortwin>& shared()
{
    static Ref<columnsortwin> window;
    return window;
}

Ref<labelsc> caption(const QString& text)
{
    auto label = New<labelsc>();
    label->wid = 180;
    label->hei = 20;
    label->TextValue = text;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = 11;
    // In the skin's icon colour, readable on the dark window.
    label->IconColorb = true;
    return label;
}

// The names of the column ids 1 to 49 that have one, ascending (letter
// case aside), then the empty row that stands for no column.
QStringList columnRows()
{
    QStringList names;
    // Id 0 is left out because the change handlers use it for no column.
    for (int id = 1; id < tagmo::TagCount(); ++id) {
        const QString name = tagmo::TagIndexToString(id);
        if (!name.isEmpty())
            names.append(name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        // Names that differ only in letter case tie in the first comparison; the exact one gives
        // them a fixed order, which std::sort alone does not promise.
        return order != 0 ? order < 0 : a < b;
    });
    // Added after sorting, since an empty name would otherwise come first; MainColumn_Change
    // expects it in the last row.
    names.append(QString());
    return names;
}

// One untitled column of 200, rows of 16, text in "System" at 11.
void setUpList(plistertsyd& view, plister& list)
{
    view.Construct();
    view.SetItem(platform::Self(&list));
    list.UpdateColumns(Globals::SingleColumnStore(QString(), 200), 0);
    list.DefaultRowHeight(16, 16);
    list.DefaultTextSize = 11;
    list.DefaultFont = QStringLiteral("System");
}

} // namespace

columnsortwin::columnsortwin()
{
    // The frame has to exist first, because CreateControls builds the canvas inside it. Rows wait
    // for Construct.
    Layout();
    CreateControls();
}

columnsortwin::~columnsortwin()
{
    // The lists and the canvas are unlinked while the frame still exists; only then is the frame
    // freed.
    if (win)
        Event_cancelClose(false);
    win.reset();
}

Ref<columnsortwin> columnsortwin::instance()
{
    if (!shared()) {
        shared() = New<columnsortwin>();
        const Ref<columnsortwin>& w = shared();
        // The links are set before Open calls Construct, whose row selection already sets off the
        // lists' change handlers.
        w->MainColumn->ownerWindow = w;
        for (std::size_t k = 0; k < w->SortColumn.size(); ++k) {
            w->SortColumn[k]->ownerWindow = w;
            w->SortColumnView[k]->ownerWindow = w;
        }
    }
    return shared();
}

// Asks without creating, unlike instance().
bool columnsortwin::exists() { return bool(shared()); }

Ref<columnsortwin> columnsortwin::Open()
{
    const Ref<columnsortwin> w = instance();
    w->Construct();
    w->win->show();
    // A window that is already open is not brought forward by show() alone.
    w->win->raise();
    return w;
}

windowm* columnsortwin::window() const { return win.get(); }

void columnsortwin::Layout()
{
    // Frame 2: a modal dialog without close, minimise or zoom buttons.
    win = std::make_unique<dialogparts::Frame>(2);
    win->setWindowTitle(QStringLiteral("Column Sorting"));
    win->setFixedSize(windowWidth, windowHeight);
    QPalette colours = win->palette();
    colours.setColor(QPalette::Window, QColor(windowColour.red, windowColour.green, windowColour.blue));
    win->setPalette(colours);
    win->setAutoFillBackground(true);
    win->SetMenuBarVisible(true);
    win->pguipos();
    // The callbacks capture a bare this; a Ref held in the window's own frame would form a cycle
    // and keep the window alive.
    win->onKey = [this](const QString& key) { Event_keyDown(key); };
    // The platform closing the window (the Done button's close, the
    // program quitting) tears it down; the picks are stored already.
    win->onClosing = [this] {
        Event_cancelClose(windowm::quittingv);
        // Taken before shared() is cleared, which may hold the last other reference; the window
        // would then be destroyed inside its own callback.
        const Ref<columnsortwin> self = platform::Self(this);
        if (shared().get() == this)
            shared() = nullptr;
        // The frame is still running this callback, so it is handed over here and not reset on the
        // spot.
        dialogparts::releaseLater(self, win);
    };
}

void columnsortwin::CreateControls() { _CreateControls0(); }

void columnsortwin::_CreateControls0()
{
    Main = dialogparts::makeCanvas(win.get(), windowWidth, windowHeight);
    Main->acceptfocus = true;
    // Controls are only created here; Main_adders places them when the canvas calls back.
    Main->onAdders = [this] { Main_adders(); };
    Main->onKey = [this](const QString& key) { Main_keydown(key); };

    ColumnText = caption(QStringLiteral("Column"));
    SecondSortText = caption(QStringLiteral("Second Sort"));
    ThirdSortText = caption(QStringLiteral("Third Sort"));

    donebutton = New<dialogparts::Button>(QStringLiteral("Done"), 126, 22);
    donebutton->onUp = [this] { donebutton_UpActionValid(); };

    Bar = New<DWindowBar>();
    Bar->hei = 16;

    const auto listHost = [](plistertsyd& view, const QString& name) {
        view.s_name = name;
        view.wid = listWidth;
        view.hei = listHeight;
        view.HScrollBar = nullptr;
        view.UseHorizontalScrollbar = false;
        view.AccepMouseWheel = true;
        view.s_AcceptFocus = true;
    };
    MainColumnView = New<plistertsyd>();
    listHost(*MainColumnView, QStringLiteral("MainColumnView"));
    MainColumn = New<ColumnList>();
    MainColumn->requiresselection = 1;
    MainColumn->singleselectionlist = true;
    for (std::size_t k = 0; k < SortColumn.size(); ++k) {
        SortColumnView[k] = New<columnsort::SortColumnView>();
        SortColumnView[k]->Constructor(std::int64_t(k));
        listHost(*SortColumnView[k], QStringLiteral("SortColumnView"));
        // The index ties each list to its dictionary: ColumnSortingDict[0] holds the second sort,
        // [1] the third.
        SortColumn[k] = New<ColumnList>(std::int64_t(k));
        SortColumn[k]->requiresselection = 1;
        SortColumn[k]->singleselectionlist = true;
    }
}

bool columnsortwin::Main_adders()
{
    // Each host spans 160 pixels, its vertical bar the right-hand part.
    const auto addList = [this](plistertsyd& view, std::int64_t left) {
        Main->adder(0, platform::Self(&view), left, listTop, false, false);
        view.PlaceBars();
        view.ActualWidth(listWidth);
        view.ActualHeight(listHeight);
        view.ActualTop(listTop);
        // The bar comes last because its lef and topp are read after PlaceBars and the Actual
        // calls.
        if (view.ScrollBar)
            Main->adder(0, view.ScrollBar, view.ScrollBar->lef, view.ScrollBar->topp, false, false);
    };
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, ColumnText, listLeft[0], captionTop, false, false);
    addList(*MainColumnView, listLeft[0]);
    Main->adder(0, SecondSortText, listLeft[1], captionTop, false, false);
    addList(*SortColumnView[0], listLeft[1]);
    Main->adder(0, ThirdSortText, listLeft[2], captionTop, false, false);
    addList(*SortColumnView[1], listLeft[2]);
    // The button's right edge lines up with the third list's: 352 + 160 - 126 puts its left edge
    // at 386. 12 pixels stay free below it.
    Main->adder(0, donebutton, listLeft[2] + listWidth - donebutton->wid, windowHeight - donebutton->hei - 12,
                false, false);
    return false;
}

void columnsortwin::Construct()
{
    // The window is filled once; a second opening of the same window finds
    // its lists as they are.
    if (!win || constructed)
        return;
    // Set before the filling starts, so a nested call returns at once.
    constructed = true;
    setUpList(*MainColumnView, *MainColumn);
    Bar->wid = windowWidth;
    // The canvas lets the window's colour through: its background is that
    // colour.
    Main->bd = Globals::DNewPocture(windowWidth, windowHeight);
    Main->bd->Grophics()->ForeColor(windowColour);
    Main->bd->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
    Main->Construct();

    MainColumnRow = columnRows();
    // Only the count goes to the list; the paint handler takes each text from MainColumnRow by row
    // number, so both must have the same length.
    MainColumn->AddRows(MainColumnRow.size());
    // SortColumn_Change looks up a sort list's row in MainColumnRow, so the two arrays have to
    // match entry for entry.
    SortColumnRow = columnRows();
    for (std::size_t k = 0; k < SortColumn.size(); ++k) {
        setUpList(*SortColumnView[k], *SortColumn[k]);
        SortColumn[k]->AddRows(SortColumnRow.size());
    }

    Main->canvas()->setFocus();
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);

    // The first main column shows its stored choices; nothing is stored.
    lockchange = true;
    // Going through -1 first makes the step to row 0 a real change; MainColumn_Change ignores -1.
    MainColumn->listn(true, -1);
    MainColumn->listn(true, 0);
    // While locked, a stored id without a name shows the empty row but is not overwritten with 0.
    // From here on each change in a sort list is stored.
    lockchange = false;
}

void columnsortwin::Main_keydown(const QString& key)
{
    if (Globals::IsEnterOrReturn(key))
        close();
}

bool columnsortwin::Event_keyDown(const QString& key)
{
    // Accepts Return only, while the canvas handler also takes Enter.
    if (Globals::IsReturn(key))
        close();
    return false;
}

void columnsortwin::donebutton_UpActionValid() { close(); }

void columnsortwin::close()
{
    if (!win)
        return;
    const Ref<columnsortwin> self = platform::Self(this);
    // With the shared reference gone, an Open during the closing builds a fresh window; self keeps
    // this one alive until the call ends.
    if (shared().get() == this)
        shared() = nullptr;
    Event_cancelClose(false);
    dialogparts::closeLater(self, win, nullptr);
}

// Reached from close(), the frame's onClosing and the destructor, so it can run more than once for
// one window. The argument changes nothing.
bool columnsortwin::Event_cancelClose(bool)
{
    // The lists and their hosts no longer know each other.
    if (MainColumn)
        MainColumn->owner = nullptr;
    for (const Ref<columnsort::ColumnList>& list : SortColumn)
        if (list)
            list->owner = nullptr;
    if (Main) {
        Main->Destruct(0);
        Main->focusedcontrol(nullptr);
    }
    return false;
}
