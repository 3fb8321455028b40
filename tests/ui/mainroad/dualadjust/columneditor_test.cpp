// The list column editor in the started program: opened with the Edit
// menu's "Columns...", its grid edited, a column set copied and pasted
// through its own menus, closed without Done and with it.
#include "tests/ui/mainroad/dualadjust/dualadjusttest.h"

#include "base/globals/globalobjects.h"
#include "base/values/columnstore.h"
#include "base/values/tabclass.h"
#include "ui/dialogs/columns/viewwin.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {


// The first title of each column, and the widths.
QStringList titlesOf(const Ref<ColumnStore>& set)
{
    QStringList out;
    for (const Ref<ColumnStoreItem>& item : set->Column)
        out << item->OneName();
    return out;
}

// Widths in column order, so comparing two results checks the order of the columns as well as
// their sizes.
QList<int> widthsOf(const Ref<ColumnStore>& set)
{
    QList<int> out;
    for (const Ref<ColumnStoreItem>& item : set->Column)
        out << item->Width;
    return out;
}

// The tests change the program-wide column settings in Globals::ctab, so each one begins with a
// copy of them and ends by pasting that copy back.
class ColumnEditorInTheProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        ASSERT_TRUE(Globals::ctab);
        // This has to be a duplicate: the test edits the object behind Globals::ctab in place, and
        // a second reference would change along with it.
        saved = Globals::ctab->Duplicate();
    }
    // The editor is closed first, then the columns are restored, then the headings are loaded from
    // the restored set. The base class comes last because the steps before it still use the
    // running program.
    void TearDown() override
    {
        // An assertion that stops a test midway can leave the editor open.
        if (viewwin::exists())
            viewwin::instance()->CloseWindow();
        // Still null if SetUp stopped before making the copy, in which case there is nothing to
        // put back.
        if (saved)
            Globals::ctab->pasteColumns(saved, -1);
        main()->LoadHeadings();
        roadtest::StartedProgram::TearDown();
    }
    // Gives null when the menu, its entry or the window does not appear, so callers assert on the
    // result before using it.
    static Ref<viewwin> open()
    {
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
        // EXPECT, since an ASSERT returns no value and cannot stand in a function that returns a
        // Ref.
        EXPECT_TRUE(menu);
        if (!menu || !clickMenuEntry(menu, QStringLiteral("Columns...")))
            return nullptr;
        if (!guitest::waitUntil([] { return viewwin::exists() && viewwin::instance()->IsVisible(); }))
            return nullptr;
        const Ref<viewwin> w = viewwin::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        QTest::qWait(100);
        return w;
    }
    // The entry of the menu the button opened on the editor's canvas.
    static void choose(viewwin& w, const Ref<sc>& button, const QString& entry)
    {
        dualadjusttest::clickIn(w, button);
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(guitest::waitUntil([&] { return bool(w.Main->CurrentMenu); })) << "no menu";
        const Ref<DMenu> menu = w.Main->CurrentMenu;
        const qsizetype i = menu->ItemTexts().indexOf(entry);
        // indexOf gives -1 for an absent entry, which must not reach the unsigned index into
        // ItemTop below.
        ASSERT_GE(i, 0) << menu->ItemTexts().join('|').toStdString();
        // Middle of the entry's row: with the menu's top at 100, an ItemTop of 40 and rows 20
        // high, y is 100 + 40 + 10 = 150.
        const QPoint at(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(i)] + menu->RowHeight() / 2));
        QTest::mouseMove(w.Main->canvas(), at + QPoint(3, 0));
        QTest::mouseMove(w.Main->canvas(), at);
        QTest::qWait(600);
        QTest::mouseClick(w.Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(100);
    }

    Ref<TabClass> saved;
};

} // namespace

// Cell and MaxColumns are the window's working grid, with the list as first index: 0 for the
// Library, 1 for the main playlist. Edits there wait for Done, while a paste from the menu is in
// the tab's set at once.
TEST_F(ColumnEditorInTheProgram, EditsReachTheTabOnlyThroughDoneAndCopiesCarryWidths)
{
    Ref<TabClass> tab = Globals::ctab;
    Ref<viewwin> w = open();
    ASSERT_TRUE(w) << "\"Columns...\" opened no editor";
    EXPECT_EQ(w->EditingList, 0);
    EXPECT_EQ(w->ListPopup->Text(), QStringLiteral("Library"));
    const QStringList library = titlesOf(tab->listcolsv[0]);
    ASSERT_FALSE(library.isEmpty());
    EXPECT_EQ(w->MaxColumns[0], library.size());
    EXPECT_EQ(w->Cell[0][0][0], library[0]);
    EXPECT_EQ(w->vRowText.size(), 39);
    EXPECT_EQ(w->vRowText.first(), QStringLiteral("None"));
    guitest::saveScreen(dualadjusttest::grabs, QStringLiteral("columneditor"), w->window()->grab().toImage());

    // At 14 columns an insert inserts nothing.
    w->ColumnPopup->listn(13);
    // Popup rows count from 0, so row 13 stands for 14 columns.
    ASSERT_EQ(w->MaxColumns[0], 14);
    // Copied by value, so that it keeps the grid as it was before the click.
    const auto cells = w->Cell[0];
    dualadjusttest::clickIn(*w, w->insertb);
    EXPECT_EQ(w->MaxColumns[0], 14);
    EXPECT_EQ(w->Cell[0], cells);

    // Closing without Done writes nothing.
    const QStringList playlist = titlesOf(tab->SubListColumns);
    w->ListPopup->listn(1);
    // Written straight into the working grid, so the window now holds a change in each of the two
    // lists that the tab must not receive.
    w->Cell[1][0][0] = QStringLiteral("Comment");
    w->CloseWindow();
    EXPECT_EQ(titlesOf(tab->listcolsv[0]), library);
    EXPECT_EQ(titlesOf(tab->SubListColumns), playlist);

    // "Copy Library", then "Paste to Main Playlist": its columns and widths.
    w = open();
    ASSERT_TRUE(w);
    const QList<int> libraryWidths = widthsOf(tab->listcolsv[0]);
    choose(*w, w->copyb, QStringLiteral("Copy Library"));
    ASSERT_TRUE(tabmodule::copiedcolumns);
    w->ListPopup->listn(1);
    choose(*w, w->pasteb, QStringLiteral("Paste to Main Playlist"));
    EXPECT_EQ(titlesOf(tab->SubListColumns), library);
    EXPECT_EQ(widthsOf(tab->SubListColumns), libraryWidths);
    EXPECT_EQ(titlesOf(tab->listcolsv[0]), library) << "the Library set is not changed";

    // A factory layout for the main playlist; Done shows it at once.
    dualadjusttest::clickIn(*w, w->defaultb[1]);
    EXPECT_EQ(w->MaxColumns[1], 5);
    dualadjusttest::clickIn(*w, w->donebutton);
    ASSERT_TRUE(guitest::waitUntil([] { return !viewwin::exists(); })) << "Done did not close it";
    const QStringList layout{"Title", "Artist", "Album", "Time", "BPM"};
    EXPECT_EQ(titlesOf(tab->SubListColumns), layout);
    // The main playlist and the requests list both draw from the main playlist's set, so both live
    // lists must have taken it, not just the stored settings.
    ASSERT_TRUE(mawra::sublist->curColumns);
    EXPECT_EQ(titlesOf(mawra::sublist->curColumns), layout);
    ASSERT_TRUE(mawra::requestsbox && mawra::requestsbox->curColumns);
    EXPECT_EQ(titlesOf(mawra::requestsbox->curColumns), layout);
}
