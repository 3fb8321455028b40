/*
 * Runs the modal window in which the columns and rows of a tab's lists are edited. The constructor
 * makes the controls and ties their events to the window's methods; Construct fills the pop-ups,
 * loads the first list and draws. The list, column and row pop-ups count from 0, and EditingList
 * picks the list whose limits in MaxColumns and MaxRows a choice changes. Done saves, announces
 * the update and closes, in that order.
 */
#include "ui/dialogs/columns/viewwin.h"

#include "base/dialogs/actioncontainer.h"
#include "base/dialogs/dialogwindows.h"
#include "base/globals/globalobjects.h"
#include "base/common/dictvalues.h"
#include "base/values/columnstore.h"
#include "base/values/tabclass.h"
#include "input/keytests.h"
#include "platform/checked.h"
#include "ui/dialogs/columns/viewwinlists.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

SharedDialog<viewwin>& sharedColumnEditor()
{
    // Created on first use and then kept, so every caller reaches the same holder and no window is
    // set up at program start.
    static SharedDialog<viewwin> holder;
    return holder;
}

Ref<hookedPopup> editorPopup(const QString& name, std::int64_t width)
{
    auto popup = New<hookedPopup>();
    popup->s_name = name;
    popup->wid = width;
    popup->hei = 18;
    // Each pop-up shows its rows itself and takes the choice.
    popup->directlistn = true;
    return popup;
}

Ref<labelsc> editorCaption(const QString& text, std::int64_t width)
{
    auto label = New<labelsc>();
    label->s_name = text;
    label->TextValue = text;
    label->wid = width;
    label->hei = 18;
    label->TextSize = 11;
    label->UseSystemFont = true;
    label->Bold = true;
    label->IconColorb = true;
    return label;
}

Ref<dialogbutton> editorButton(const QString& caption, std::int64_t width, std::int64_t height)
{
    auto button = New<dialogbutton>(caption, 0);
    button->s_name = caption;
    button->wid = width;
    button->hei = height;
    return button;
}

} // namespace

Ref<viewwin> viewwin::instance() { return sharedColumnEditor().instance(); }

bool viewwin::exists() { return sharedColumnEditor().exists(); }

// Hands out the current tab's own store, not a copy, so changes made to it reach the tab. Without
// a current tab, or for a kind outside 0 to 4, the result is null and callers must test for it.
Ref<ColumnStore> viewwin::ColumnsOf(std::int64_t kind)
{
    const Ref<TabClass>& tab = Globals::ctab;
    if (!tab)
        return nullptr;
    switch (kind) {
    case 0: return tab->listcolsv[0];
    case 1: return tab->SubListColumns;
    case 2: return tab->DrawerListColumns;
    case 3: return tab->listcolsv[1];
    case 4: return tab->listcolsv[2];
    default: return nullptr;
    }
}

viewwin::viewwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Main->acceptfocus = true;
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    ListPopup = editorPopup(QStringLiteral("ListPopup"), 200);
    // The handlers here capture a plain pointer. A Ref to the window, held by controls the window
    // itself owns, would form a circle and keep it from ever being released.
    ListPopup->changed = [this](std::int64_t row) { LoadList(row); };
    ColumnPopup = editorPopup(QStringLiteral("ColumnPopup"), 50);
    ColumnPopup->changed = [this](std::int64_t row) {
        // Rows count from 0 but the limit from 1, so choosing row 2 stores 3, the number shown in
        // that row.
        platform::At(MaxColumns, EditingList) = row + 1;
        // EditSelect is created further down, so this handler must not run before the constructor
        // is through; the pop-up gets its rows only in Construct.
        EditSelect->Draw(nullptr, false, false);
    };
    RowPopup = editorPopup(QStringLiteral("RowPopup"), 50);
    RowPopup->changed = [this](std::int64_t row) {
        platform::At(MaxRows, EditingList) = row + 1;
        EditSelect->Draw(nullptr, false, false);
    };
    tabpopup = editorPopup(QStringLiteral("tabPopup"), 200);
    tabpopup->labeli = QStringLiteral("Tab");
    tabpopup->changed = [this](std::int64_t row) { TabChanged(row); };

    SelectionlistView = New<plistertsyd>();
    SelectionlistView->s_name = QStringLiteral("SelectionlistView");
    SelectionlistView->wid = 350;
    SelectionlistView->hei = 400;
    SelectionlistView->HScrollBar = nullptr;
    SelectionlistView->UseHorizontalScrollbar = false;
    SelectionlistView->AccepMouseWheel = true;
    SelectionlistView->s_AcceptFocus = true;
    SelectionList = New<viewwinlists::HeadingList>(*this);
    SelectionList->DefaultFont = QStringLiteral("Geneva");
    EditSelect = New<viewwinlists::ColumnGrid>(*this);
    EditSelect->s_name = QStringLiteral("EditSelect");
    EditSelect->wid = 768;
    EditSelect->hei = 90;

    ColumnText = editorCaption(QStringLiteral("Columns:"), 62);
    RowText = editorCaption(QStringLiteral("Rows:"), 44);
    SelectText = editorCaption(QStringLiteral("Select:"), 78);
    ValueText = editorCaption(QStringLiteral("Value:"), 78);

    donebutton = editorButton(QStringLiteral("Done"), 126, 22);
    donebutton->clicked = [this](dialogbutton&) { Done(); };
    copyb = editorButton(QStringLiteral("Copy"), 54, 20);
    copyb->clicked = [this](dialogbutton&) { OpenCopyMenu(); };
    pasteb = editorButton(QStringLiteral("Paste"), 54, 20);
    pasteb->clicked = [this](dialogbutton&) { OpenPasteMenu(); };
    removeb = editorButton(QStringLiteral("Remove"), 85, 20);
    removeb->clicked = [this](dialogbutton&) { Remove(); };
    insertb = editorButton(QStringLiteral("Insert"), 85, 20);
    // The column and row are read at the click, not when the handler is made, so the insertion
    // goes to the cell being edited at that moment.
    insertb->clicked = [this](dialogbutton&) { insert(EditingColumn, EditingRow); };
    for (std::size_t i = 0; i < defaultb.size(); ++i) {
        defaultb[i] = editorButton(QStringLiteral("Default %1").arg(i + 1), 100, 20);
        // The shared handler learns from the index which button was pressed. Captions count from 1
        // and indexes from 0, so "Default 1" calls Default(0).
        defaultb[i]->index = int(i);
        defaultb[i]->clicked = [this](dialogbutton& b) { Default(b.index); };
    }
}

viewwin::~viewwin() = default;

void viewwin::Construct()
{
    // Only the list view's own set-up is limited to the first call; everything after this block
    // runs each time, so a window opened again shows the tabs as they are now.
    if (!constructed_) {
        constructed_ = true;
        SelectionlistView->Construct();
        SelectionlistView->SetItem(SelectionList);
        SelectionList->UpdateColumns(Globals::SingleColumnStore(QString(), 800), 0);
        SelectionList->DefaultRowHeight(16, 16);
        SelectionList->DefaultTextSize = 11;
        SelectionList->DefaultFont = QStringLiteral("System");
    }
    // The current tab is preselected without switching to it.
    tabchangeok = 0;
    tabpopup->DeleteAllRows(false);
    std::int64_t current = 0;
    for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i) {
        const Ref<TabClass>& tab = Globals::MainTabs[i];
        // A missing tab still gets a row, with an empty name, so that row n stays MainTabs[n].
        tabpopup->AddRow(tab ? tab->Name : QString(), false);
        if (tab && tab == Globals::ctab)
            current = i;
    }
    // Without a match current is still 0, so the first row is selected.
    tabpopup->listn(current);
    tabchangeok = 1;
    RowPopup->DeleteAllRows(false);
    // Row n reads n + 1, which the handlers of RowPopup and ColumnPopup rely on when they store
    // row + 1.
    for (int i = 1; i <= int(maxRows); ++i)
        RowPopup->AddRow(QString::number(i), true);
    ColumnPopup->DeleteAllRows(false);
    for (int i = 1; i <= int(maxColumns); ++i)
        ColumnPopup->AddRow(QString::number(i), true);
    ListPopup->DeleteAllRows(false);
    // The order is fixed: the row number is what the pop-up's handler passes to LoadList as the
    // list to edit.
    for (const char* kind : {"Library", "Main Playlist", "Side Edit", "Play Logs", "File Browser"})
        ListPopup->AddRow(QString::fromLatin1(kind), true);
    ListPopup->listn(0);
    LoadHeadings();
    LoadList(0);
    // The bar takes the window's width before the canvas is constructed. Focus and the full draw
    // come last, when all controls are filled and placed.
    Bar->wid = Width();
    ConstructCanvas();
    SelectionlistView->UpdateScrollBarXY();
    Main->focusedcontrol(SelectionlistView);
    Main->DrawAll(nullptr, false, 0);
}

// Reached from the button as well as from Enter or Return; the test makes a call on a window
// already closed do nothing, so it neither saves nor announces twice.
void viewwin::Done()
{
    if (IsClosed())
        return;
    // Holds the window until the method returns, since closing may drop the last other reference
    // to it.
    const Ref<viewwin> keep = platform::Self(this);
    Save();
    // Posted after Save, so that whoever reacts to it finds the new columns already stored.
    Windows().PostAction(ActionContainer(QStringLiteral("columnwin update")));
    CloseWindow();
}

void viewwin::keydown(const QString& key)
{
    // Enter and Return act like the "Done" button; other keys are ignored here.
    if (Globals::IsEnterOrReturn(key))
        Done();
}
