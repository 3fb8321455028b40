// The export playlists window on a real offscreen window with the generated
// skin, driven by QTest clicks, keys and drags on its host canvas: the
// library's folder tree with its indents, the places of the controls, moving
// rows across and out again, "OK" handing the export list on, "OK" with
// nothing picked, Escape, reopening; and the main window's way from the
// posted "export list" to the written file. Grabs of the window.
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "app/library/export/exportmodule.h"
#include "model/lists/plitli.h"
#include "tests/support/guiapp.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/library/export/exportplaylistsparts.h"
#include "ui/library/export/exportplaylistswin.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/tabmodule.h"
#include "ui/main/maw.h"
#include "ui/main/window/mainthreadtimer.h"

#include <QFile>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;

namespace {

const QString label = QStringLiteral("tools-wording");

class ExportWindow : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        Colormods::LoadColors();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        ExportModule::ExportList.clear();
    }
    void TearDown() override
    {
        if (ExportPlaylistsWin::exists())
            ExportPlaylistsWin::instance()->Cancel();
        settle();
        FileBrowserModule::SetChooser({});
        Globals::mainWindow = nullptr;
        ExportModule::ExportList.clear();
        ExportModule::writtenplaylistdict.clear();
        tabmodule::libraries().clear();
        listdialogs::Fixture::TearDown();
    }
    static Ref<plitli> add(const QString& name, const Ref<plitli>& parent = nullptr, bool folder = false)
    {
        auto playlist = New<plitli>();
        playlist->Name(name);
        playlist->IsFolder = folder;
        playlist->ParentFolderID = parent ? parent->UniqueID : 0;
        tabmodule::playlistAppend(playlist);
        return playlist;
    }
    // Folder F holding A and G, G holding B, in the library order F, B, A, G.
    void buildTree()
    {
        f = add(QStringLiteral("F"), nullptr, true);
        b = add(QStringLiteral("B"));
        a = add(QStringLiteral("A"), f);
        g = add(QStringLiteral("G"), f, true);
        b->ParentFolderID = g->UniqueID;
    }
    static Ref<ExportPlaylistsWin> win() { return ExportPlaylistsWin::instance(); }
    QWidget* canvas() { return win()->Main->canvas(); }
    // The middle of a row of the source (side 0) or the export list.
    static QPoint rowAt(int side, int row) { return QPoint(side == 0 ? 12 + 120 : 374 + 120, 54 + row * 16 + 8); }
    static QStringList names(const QList<Ref<plitli>>& playlists)
    {
        QStringList shown;
        for (const Ref<plitli>& playlist : playlists)
            shown.append(playlist->Name());
        return shown;
    }
    void drag(QPoint from, QPoint to)
    {
        clock.advanceTicks(60);
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step) {
            clock.advanceTicks(5);
            QTest::mouseMove(canvas(), from + (to - from) * step / 4);
        }
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }
    // The leftmost pixel of the source row, within its first 60 pixels,
    // that differs from the row's background; -1 for none.
    static int firstInk(const QImage& image, int row)
    {
        const int top = 54 + row * 16;
        const QRgb back = image.pixel(12 + 300, top + 8);
        for (int x = 12; x < 12 + 60; ++x)
            for (int y = top + 1; y < top + 15; ++y)
                if (image.pixel(x, y) != back)
                    return x;
        return -1;
    }

    Ref<plitli> f, a, g, b;
};

} // namespace

TEST_F(ExportWindow, ListsTheTreeIndentedAndHandsThePickedRowsOn)
{
    buildTree();
    add(QStringLiteral("Orphan"))->ParentFolderID = 999999;
    const Ref<ExportPlaylistsWin> w = ExportPlaylistsWin::Open();
    ASSERT_TRUE(w->window()->isVisible());
    EXPECT_EQ(w->window()->size(), QSize(698, 570));
    EXPECT_EQ(names(w->FolderItemList), QStringList({"F", "A", "G", "B"})) << "the orphan is not listed";
    EXPECT_EQ(w->FolderItemListDistance, QList<std::int64_t>({0, 1, 1, 2}));
    EXPECT_EQ(w->FolderitemDirectory, QList<bool>({true, false, true, false}));
    EXPECT_EQ(w->FileList->ListCount(), 4);
    EXPECT_EQ(w->AddList->ListCount(), 0);
    // The designed places.
    for (const auto& [control, left, top] : {std::tuple(static_cast<sc*>(w->addbutton.get()), 580, 536),
                                             std::tuple(static_cast<sc*>(w->cancelbutton.get()), 462, 536),
                                             std::tuple(static_cast<sc*>(w->plusbutton.get()), 308, 500),
                                             std::tuple(static_cast<sc*>(w->minusbutton.get()), 374, 500),
                                             std::tuple(static_cast<sc*>(w->FileListScrollbar.get()), 342, 54),
                                             std::tuple(static_cast<sc*>(w->AddListScrollbar.get()), 664, 54)}) {
        EXPECT_EQ(control->lef, left) << control->s_name.toStdString();
        EXPECT_EQ(control->topp, top) << control->s_name.toStdString();
    }
    // Icons and names move 8 pixels right per level.
    const QImage opened = grab(w->window());
    const int inkF = firstInk(opened, 0), inkA = firstInk(opened, 1), inkG = firstInk(opened, 2), inkB = firstInk(opened, 3);
    for (const auto& [ink, depth] : {std::pair(inkF, 0), std::pair(inkA, 1), std::pair(inkG, 1), std::pair(inkB, 2)}) {
        EXPECT_GE(ink, 12 + 2 + 8 * depth) << depth;
        EXPECT_LT(ink, 12 + 2 + 8 * depth + 8) << depth;
    }
    EXPECT_EQ(inkG - inkF, 8) << "two folder rows a level apart";
    EXPECT_EQ(inkB - inkA, 8) << "two playlist rows a level apart";

    click(canvas(), rowAt(0, 1));
    EXPECT_EQ(w->FolderItemListSelected, QList<bool>({false, true, false, false}));
    click(canvas(), *w->plusbutton);
    EXPECT_EQ(names(w->AddItemList), QStringList({"A"}));
    EXPECT_EQ(w->AddList->ListCount(), 1);
    EXPECT_EQ(w->AddItemListSelected, QList<bool>({false})) << "no export row is selected after an addition";
    EXPECT_EQ(w->FolderItemListSelected, QList<bool>({false, true, false, false})) << "the source keeps its selection";
    const QImage picked = grab(w->window());
    EXPECT_TRUE(guitest::saveScreen(label, QStringLiteral("export"), picked));
    EXPECT_NE(picked.pixel(374 + 2 + 12 + 3, 54 + 8), picked.pixel(374 + 200, 54 + 8)) << "the export row is drawn";

    const qsizetype posted = scripted.actions.size();
    click(canvas(), *w->addbutton);
    EXPECT_FALSE(ExportPlaylistsWin::exists());
    ASSERT_EQ(ExportModule::ExportList.size(), 1);
    EXPECT_EQ(ExportModule::ExportList[0], a) << "the library's own playlist, not a copy";
    ASSERT_EQ(scripted.actions.size(), posted + 1);
    EXPECT_EQ(scripted.actions.last().Action, QStringLiteral("export list"));
}

TEST_F(ExportWindow, OkWithNothingPickedStaysOpenAndEscapeLeavesTheExportList)
{
    buildTree();
    const Ref<plitli> earlier = add(QStringLiteral("Earlier"));
    ExportModule::ExportList = {earlier};
    ExportPlaylistsWin::Open();
    const qsizetype posted = scripted.actions.size();
    click(canvas(), *win()->addbutton);
    ASSERT_TRUE(ExportPlaylistsWin::exists()) << "OK with an empty export list";
    EXPECT_TRUE(win()->window()->isVisible());
    EXPECT_EQ(scripted.actions.size(), posted);

    // A folder row goes across as one row, and twice when pressed twice; the
    // arrow key path (Return) does the same as the button.
    click(canvas(), rowAt(0, 0));
    click(canvas(), *win()->plusbutton);
    click(canvas(), *win()->plusbutton);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"F", "F"}));
    // Asked for again while open: the tree is read afresh, the picks stay.
    add(QStringLiteral("Late"));
    ExportPlaylistsWin::Open();
    EXPECT_EQ(names(win()->FolderItemList), QStringList({"F", "A", "G", "B", "Earlier", "Late"}));
    EXPECT_EQ(win()->FolderItemListSelected, QList<bool>(6, false));
    EXPECT_EQ(win()->FileList->ListCount(), 6);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"F", "F"}));

    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_FALSE(ExportPlaylistsWin::exists());
    EXPECT_EQ(ExportModule::ExportList, QList<Ref<plitli>>({earlier}));
    EXPECT_EQ(scripted.actions.size(), posted);
    settle();
    ExportPlaylistsWin::Open();
    EXPECT_TRUE(win()->AddItemList.isEmpty()) << "a new window starts with an empty export list";
}

TEST_F(ExportWindow, RemovingKeepsTheFirstSelectedPlaceWhereTheListStillReachesIt)
{
    struct Case {
        QList<int> selected;
        QStringList left;
        std::int64_t current;
    };
    const Case cases[] = {
        {{2, 3}, {"P0", "P1", "P4"}, 2},
        {{4}, {"P0", "P1", "P2", "P3"}, 3},
        {{0, 1, 2, 3, 4}, {}, -1},
        {{}, {"P0", "P1", "P2", "P3", "P4"}, -1},
    };
    QList<Ref<plitli>> five;
    for (int i = 0; i < 5; ++i)
        five.append(add(QStringLiteral("P%1").arg(i)));
    for (const Case& c : cases) {
        ExportPlaylistsWin::Open();
        win()->InsertToAddList(-1, five);
        for (const int row : c.selected)
            win()->AddList->Selected(row, true, true);
        click(canvas(), *win()->minusbutton);
        EXPECT_EQ(names(win()->AddItemList), c.left);
        EXPECT_EQ(win()->AddList->ListCount(), c.left.size());
        EXPECT_EQ(win()->AddList->listn(), c.current);
        // As "0010": an empty QList compares through a null pointer.
        QString expected(c.left.size(), QLatin1Char('0'));
        if (c.current >= 0)
            expected[c.current] = QLatin1Char('1');
        QString selected;
        for (const bool flag : win()->AddItemListSelected)
            selected.append(flag ? QLatin1Char('1') : QLatin1Char('0'));
        EXPECT_EQ(selected, expected);
        win()->Cancel();
        settle();
    }
}

TEST_F(ExportWindow, DraggingTheSourceSelectionAppendsItToTheExportList)
{
    buildTree();
    ExportPlaylistsWin::Open();
    win()->InsertToAddList(-1, {g});
    click(canvas(), rowAt(0, 3));
    // Dropped on the first export row, the rows still go after the last.
    drag(rowAt(0, 3), rowAt(1, 0));
    EXPECT_EQ(names(win()->AddItemList), QStringList({"G", "B"}));
    // A drag out of the export list changes neither list.
    drag(rowAt(1, 0), rowAt(0, 1));
    drag(rowAt(1, 0), rowAt(1, 1));
    EXPECT_EQ(names(win()->AddItemList), QStringList({"G", "B"}));
    EXPECT_EQ(names(win()->FolderItemList), QStringList({"F", "A", "G", "B"}));
    guitest::saveScreen(label, QStringLiteral("export-dragged"), grab(win()->window()));
}

TEST_F(ExportWindow, ThePostedExportListIsWrittenByTheMainWindowsTimer)
{
    buildTree();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Friday.zmb"));
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        return New<platform::FolderItem>(target);
    });
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->MainThreadTimer1 = New<MainThreadTimer>();
    ExportModule::ExportList = {f};
    Globals::mainWindow->ActionBuffer(ActionContainer(QStringLiteral("Export List")));
    EXPECT_EQ(Globals::mainWindow->MainThreadTimer1->action, QStringList({"export playlists..."}));
    EXPECT_FALSE(QFile::exists(target)) << "nothing is written before the timer fires";
    ASSERT_TRUE(guitest::waitUntil([&] { return QFile::exists(target); }));
    EXPECT_TRUE(Globals::mainWindow->MainThreadTimer1->action.isEmpty());
}

TEST_F(ExportWindow, KeysAndDoubleClicksInTheLists)
{
    buildTree();
    ExportPlaylistsWin::Open();
    // Return in the source list adds its selection; a double click too.
    click(canvas(), rowAt(0, 1));
    QTest::keyClick(canvas(), Qt::Key_Return);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"A"}));
    QTest::keyClick(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"A"})) << "Backspace does nothing in the source list";
    clock.advanceTicks(60);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(0, 3));
    clock.advanceTicks(5);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(0, 3));
    EXPECT_EQ(names(win()->AddItemList), QStringList({"A", "B"}));
    // Backspace in the export list removes its selected rows; Return there
    // and a double click add nothing.
    click(canvas(), rowAt(1, 0));
    QTest::keyClick(canvas(), Qt::Key_Return);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"A", "B"}));
    QTest::keyClick(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(names(win()->AddItemList), QStringList({"B"}));
    clock.advanceTicks(60);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(1, 0));
    clock.advanceTicks(5);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(1, 0));
    EXPECT_EQ(names(win()->AddItemList), QStringList({"B"}));
    // Escape in a list closes the window without exporting.
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_FALSE(ExportPlaylistsWin::exists());
    EXPECT_TRUE(ExportModule::ExportList.isEmpty());
}

TEST_F(ExportWindow, TheListingStaysFiniteOnIdentifierZeroAndParentRings)
{
    // A folder that drew identifier 0 would find every top-level playlist,
    // itself included, inside itself; two playlists naming each other as
    // parent hang from nothing that is listed.
    const Ref<plitli> zero = add(QStringLiteral("Zero"), nullptr, true);
    zero->UniqueID = 0;
    add(QStringLiteral("Top"));
    const Ref<plitli> ringA = add(QStringLiteral("RingA"));
    const Ref<plitli> ringB = add(QStringLiteral("RingB"));
    ringA->ParentFolderID = ringB->UniqueID;
    ringB->ParentFolderID = ringA->UniqueID;
    const Ref<ExportPlaylistsWin> w = ExportPlaylistsWin::Open();
    EXPECT_EQ(names(w->FolderItemList), QStringList({"Zero", "Top"}));
    EXPECT_EQ(w->FolderItemListDistance, QList<std::int64_t>({0, 0}));
    EXPECT_EQ(w->FileList->ListCount(), 2);
}
