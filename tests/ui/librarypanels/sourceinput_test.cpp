// The source list's mouse and keys through the real host canvas: the
// disclosure area of folder rows at both scales, the click's y passed on,
// renaming on a double click, the left and right arrows on folders, focus,
// and mouse movement and scrolling hiding the artwork.
#include "tests/ui/librarypanels/sourcedrawtest.h"

#include "platform/clock.h"

namespace {

using namespace sourcetest;

class SourceInput : public sourcetest::Fixture {
protected:
    bool heard(const QString& event) const { return sources->events.contains(event); }
    bool heardPrefix(const QString& prefix) const
    {
        for (const QString& e : sources->events)
            if (e.startsWith(prefix))
                return true;
        return false;
    }
    void closeSources()
    {
        sources->preparetoClose();
        sources = nullptr;
        canvas->Destruct(0);
        canvas = nullptr;
        restoreLibrary();
    }
};

TEST_F(SourceInput, AClickInAFoldersDisclosureAreaTogglesItAndOthersGoToTheOwner)
{
    struct Case {
        std::int64_t rowHeight, depth;
        bool folderFlag;
        std::int64_t x, y;
        bool toggles;
    };
    const Case cases[] = {
        {18, 0, true, 11, 8, true},   // scale 1, depth 0: up to 12
        {18, 0, true, 12, 8, false},
        {18, 1, true, 27, 8, true},   // depth 1: up to 28
        {18, 1, true, 28, 8, false},
        {22, 0, true, 13, 8, true},   // scale 22/18: up to 14
        {22, 0, true, 14, 8, false},
        {22, 1, true, 32, 8, true},   // 19 + 14
        {22, 1, true, 33, 8, false},
        {18, 0, true, 5, 0, false},   // the row's top line
        {18, 0, false, 5, 8, false},  // a row without the folder flag
    };
    for (const Case& c : cases) {
        const Ref<plitli> folder = playlist(QStringLiteral("F"), true, false);
        useLibrary({folder});
        makeSources({{playlist(QStringLiteral("other")), 0, false}, {folder, c.depth, c.folderFlag, libraryView(0)}},
                    c.rowHeight);
        click(cell(1, c.x, c.y));
        const QString what = QStringLiteral("%1 %2 x%3 y%4").arg(c.rowHeight).arg(c.depth).arg(c.x).arg(c.y);
        EXPECT_EQ(folder->IsOpen, c.toggles) << what;
        EXPECT_EQ(heardPrefix(QStringLiteral("CellClick(1,0,")), !c.toggles) << what << sources->events.join(' ');
        EXPECT_EQ(sources->cellclickrow, 1) << what;
        closeSources();
    }
}

TEST_F(SourceInput, TheClickYIsMeasuredFromTheFirstVisibleRow)
{
    std::vector<Row> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back({playlist(QStringLiteral("p%1").arg(i)), 0, false});
    makeSources(rows, 22, 200, 220);
    sources->ScrollPosition(true, 10);
    click(cell(2, 60, 5));
    EXPECT_TRUE(heard(QStringLiteral("CellClick(12,0,60,49)"))) << sources->events.join(' ');
    EXPECT_EQ(sources->cellclickrow, 12);
    // Below the last row: row -1, the list's y unchanged, the last row kept.
    sources->ScrollPosition(true, 0);
    closeSources();
    makeSources({{playlist(QStringLiteral("a")), 0, false}}, 18, 200, 220);
    sources->cellclickrow = 7;
    click(cell(5, 60, 4));
    EXPECT_TRUE(heard(QStringLiteral("CellClick(-1,0,60,94)"))) << sources->events.join(' ');
    EXPECT_EQ(sources->cellclickrow, 7);
}

TEST_F(SourceInput, ADoubleClickOnAnEditableNameRenamesIt)
{
    struct Case {
        bool editable;
        std::int64_t x;
        bool renames;
    };
    // Editable by its own flag; not editable; on the disclosure area.
    const Case cases[] = {{true, 60, true}, {false, 60, false}, {true, 5, false}};
    for (const Case& c : cases) {
        const Ref<plitli> mine = playlist(QStringLiteral("Mine"), true, true);
        mine->editableplaylist = c.editable;
        mine->Locked = !c.editable;
        useLibrary({mine});
        makeSources({{playlist(QStringLiteral("other")), 0, false}, {mine, 0, true, libraryView(0)}});
        sources->listn(true, 1);
        sources->events.clear();
        const bool openBefore = mine->IsOpen;
        click(cell(1, c.x, 8));
        clock.advanceTicks(5);
        click(cell(1, c.x, 8));
        EXPECT_EQ(heard(QStringLiteral("Rename(Mine,18)")), c.renames) << c.editable << " " << c.x
                                                                        << sources->events.join(' ');
        if (c.renames)
            EXPECT_EQ(mine->IsOpen, openBefore);
        closeSources();
    }
}

TEST_F(SourceInput, ArrowsOpenAndCloseTheSelectedFolder)
{
    const Ref<plitli> folder = playlist(QStringLiteral("F"), true, false);
    const Ref<plitli> plain = playlist(QStringLiteral("P"));
    useLibrary({folder, plain});
    makeSources({{folder, 0, true, libraryView(0)}, {plain, 0, false, libraryView(1)}});
    focusList();
    sources->listn(true, 0);
    sources->events.clear();
    key(Qt::Key_Right);
    EXPECT_TRUE(folder->IsOpen);
    EXPECT_FALSE(heardPrefix(QStringLiteral("keydown"))) << sources->events.join(' ');
    // Open now, or no longer selected after the reload: passed on.
    key(Qt::Key_Right);
    EXPECT_TRUE(heard(QStringLiteral("keydown(29)"))) << sources->events.join(' ');
    EXPECT_TRUE(folder->IsOpen);

    closeSources();
    useLibrary({folder, plain});
    makeSources({{folder, 0, true, libraryView(0)}, {plain, 0, false, libraryView(1)}});
    focusList();
    sources->listn(true, 0);
    sources->events.clear();
    key(Qt::Key_Left);
    EXPECT_FALSE(folder->IsOpen);
    EXPECT_FALSE(heardPrefix(QStringLiteral("keydown")));
    closeSources();

    // A plain playlist, or no row at all: every key goes on.
    useLibrary({folder, plain});
    makeSources({{folder, 0, true, libraryView(0)}, {plain, 0, false, libraryView(1)}});
    focusList();
    sources->listn(true, 1);
    sources->events.clear();
    key(Qt::Key_Left);
    key(Qt::Key_Right);
    sources->UnSelectAll();
    key(Qt::Key_Right);
    EXPECT_EQ(sources->events.filter(QStringLiteral("keydown")),
              QStringList({"keydown(28)", "keydown(29)", "keydown(29)"}));
    EXPECT_FALSE(folder->IsOpen);
}

TEST_F(SourceInput, MovementHidesTheArtworkOnlyWhenRowsCanLieUnderIt)
{
    struct Case {
        int rows;
        bool hides;
    };
    // A list 200 wide and 600 high with rows of 20: (600 - 200) / 20 = 20.
    int step = 0;
    for (const Case& c : {Case{30, true}, Case{20, true}, Case{15, false}}) {
        // A new point each time, so that every case sees a movement.
        const std::int64_t x = 50 + 10 * step++;
        std::vector<Row> rows;
        for (int i = 0; i < c.rows; ++i)
            rows.push_back({playlist(QStringLiteral("p%1").arg(i)), 0, false});
        makeSources(rows, 20, 200, 600);
        sources->Artwork(icon(platform::Color{1, 2, 3}));
        clock.advanceTicks(100);
        QTest::mouseMove(canvas->canvas(), cell(3, x, 5));
        EXPECT_EQ(sources->ArtworkHidden(), c.hides) << c.rows;
        EXPECT_EQ(sources->LastMouseMovementTicks, platform::Ticks()) << c.rows;
        EXPECT_EQ(sources->mousex, x) << c.rows;
        EXPECT_EQ(sources->mousey, 65) << c.rows;
        EXPECT_EQ(sources->lasty, 65) << c.rows;
        closeSources();
    }
    // Scrolling stamps the time and hides, but leaves the mouse position.
    std::vector<Row> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back({playlist(QStringLiteral("p%1").arg(i)), 0, false});
    makeSources(rows, 20, 200, 600);
    sources->mousex = 7;
    sources->mousey = 8;
    clock.advanceTicks(300);
    ASSERT_FALSE(wheel(cell(2, 50, 5), 2));
    EXPECT_TRUE(sources->ArtworkHidden());
    EXPECT_EQ(sources->LastMouseMovementTicks, platform::Ticks());
    EXPECT_EQ(sources->mousex, 7);
    EXPECT_EQ(sources->mousey, 8);
}

TEST_F(SourceInput, FocusAndOpenReachTheOwner)
{
    makeSources({{playlist(QStringLiteral("a")), 0, false}});
    sources->Event_GotFocus();
    EXPECT_TRUE(sources->HasFocus);
    sources->Event_LostFocus();
    EXPECT_FALSE(sources->HasFocus);
    sources->Event_Open();
    EXPECT_EQ(sources->events, QStringList({"GotFocus", "LostFocus", "Open"}));
}

} // namespace
