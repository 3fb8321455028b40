// The library tab strip: switching tabs shows the tab's view in the library
// list and stores the view left into its tab; the context menu closes one
// tab or the others, and opens only with two tabs or more. Drawn from the
// skin, the tabs lie end to end with the selected one opaque, presses land
// on the tabs, clear buttons and plus button as drawn, and labels are cut
// until the tabs fit.
#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "tests/ui/songlist/painttest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/plaincolours.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/libtabs.h"
#include "model/library/tabmodule.h"
#include "base/values/tabclass.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;

namespace {

class LibraryTabs : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedLibraries = tabmodule::libraries();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        savedTab = Globals::ctab;
        Globals::ctab = New<TabClass>();
        savedWindow = Globals::mainWindow;
        makeCanvas(300, 100);
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = canvas;
        mawra::tlist = New<songListsc>();
        mawra::tlist->Construct();
        for (const char* name : {"Rock", "Pop", "Jazz"}) {
            auto playlist = New<plitli>();
            playlist->Name(QString::fromLatin1(name));
            tabs->ADd(New<plitlivie>(playlist));
        }
    }
    void TearDown() override
    {
        canvas->ShowMenu(nullptr, 0, 0);
        mawra::tlist = nullptr;
        Globals::mainWindow = savedWindow;
        Globals::ctab = savedTab;
        tabmodule::libraries() = savedLibraries;
        Globals::Prefs = savedPrefs;
        inputtest::Fixture::TearDown();
    }
    QString shown() const { return mawra::tlist->Current ? mawra::tlist->Current->playlist->Name() : QString(); }
    QStringList names() const
    {
        QStringList out;
        for (const Ref<plitlivie>& view : tabs->tcon)
            out << view->playlist->Name();
        return out;
    }
    Ref<DMenu> choose(std::int64_t tab, std::int64_t item)
    {
        EXPECT_TRUE(tabs->showcontextualmenu(5, 5, tab));
        const Ref<DMenu> menu = canvas->CurrentMenu;
        if (!menu)
            return nullptr;
        canvas->ShowMenu(nullptr, 0, 0);
        menu->SelectedItemval = item;
        tabs->MenuSelectionev(menu);
        return menu;
    }

    Ref<libtabs> tabs = New<libtabs>();
    Ref<pprefs> savedPrefs;
    QList<Ref<plitLibrary>> savedLibraries;
    Ref<TabClass> savedTab;
    Ref<maw> savedWindow;
};

} // namespace

TEST_F(LibraryTabs, SwitchingShowsTheTabAndStoresTheViewLeft)
{
    tabs->ChangeTab(0, false, false);
    EXPECT_EQ(shown(), "Rock");
    EXPECT_EQ(mawra::tlist->loadmode, 0);
    const Ref<plitlivie> rockShown = mawra::tlist->Current;
    tabs->ChangeTab(2, false, false);
    EXPECT_EQ(shown(), "Jazz");
    EXPECT_EQ(tabs->Currenttab, 2);
    // The tab left holds a copy of the view the list showed.
    EXPECT_EQ(tabs->tcon[0]->playlist->Name(), "Rock");
    EXPECT_NE(tabs->tcon[0], rockShown) << "a copy, not the list's own view";
    tabs->ChangeTab(7, false, false);
    EXPECT_EQ(shown(), "Jazz") << "no such tab";
}

TEST_F(LibraryTabs, ContextMenuClosesOneTabOrTheOthers)
{
    tabs->ChangeTab(0, false, false);
    const Ref<DMenu> menu = choose(1, 1); // "Close Other Tabs" on Pop
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, "libtabs menu");
    EXPECT_EQ(menu->Items.size(), 2u);
    EXPECT_EQ(names(), QStringList{"Pop"});
    EXPECT_EQ(shown(), "Pop");

    // One tab: no menu, the click still consumed.
    EXPECT_TRUE(tabs->showcontextualmenu(5, 5, 0));
    EXPECT_FALSE(canvas->CurrentMenu);

    tabs->ADd(New<plitlivie>(New<plitli>()));
    tabs->tcon.last()->playlist->Name(QStringLiteral("Soul"));
    ASSERT_TRUE(choose(0, 0)); // "Close Tab" on Pop
    EXPECT_EQ(names(), QStringList{"Soul"});
    EXPECT_EQ(shown(), "Soul") << "the tab then current is shown";

    // Another menu's choice is ignored.
    auto other = New<DMenu>();
    other->name = QStringLiteral("other");
    other->AddItem(QStringLiteral("Close Tab"), QString());
    other->SelectedItemval = 0;
    tabs->MenuSelectionev(other);
    EXPECT_EQ(names(), QStringList{"Soul"});
}

TEST_F(LibraryTabs, ClosingATabBeforeTheCurrentOneKeepsTheCurrentViewAndItsSearch)
{
    tabs->ChangeTab(2, false, false);
    // The list's state is its own view, apart from the tab's.
    mawra::tlist->Current = New<plitlivie>(tabs->tcon[2]->playlist);
    mawra::tlist->Current->SearchStringvalue = QStringLiteral("blue");
    tabs->DeleteTab(0, 0);
    EXPECT_EQ(names(), (QStringList{"Pop", "Jazz"}));
    EXPECT_EQ(tabs->Currenttab, 1) << "the same tab, one place further left";
    EXPECT_EQ(shown(), "Jazz");
    ASSERT_TRUE(mawra::tlist->Current);
    EXPECT_EQ(mawra::tlist->Current->SearchStringvalue, "blue") << "the list's state went into the tab first";
    EXPECT_EQ(tabs->tcon[1]->SearchStringvalue, "blue");

    // Closing the current tab in mode 1 keeps a copy of it and loads nothing;
    // the only tab left is never closed.
    tabs->DeleteTab(-1, 1);
    EXPECT_EQ(names(), QStringList{"Pop"});
    EXPECT_EQ(tabs->Currenttab, 0);
    ASSERT_TRUE(tabs->lastdeleted);
    EXPECT_EQ(tabs->lastdeleted->SearchStringvalue, "blue");
    EXPECT_EQ(shown(), "Jazz") << "mode 1 loads nothing";
    tabs->DeleteTab(0, 0);
    EXPECT_EQ(names(), QStringList{"Pop"});
}

TEST_F(LibraryTabs, ChangingTabCanLeaveOutTheStoreOrTheLoad)
{
    struct Case {
        bool noSave, noLoad;
        bool stored, loaded;
    };
    const Case cases[] = {{false, false, true, true}, {true, false, false, true}, {false, true, true, false},
                          {true, true, false, false}};
    for (const Case& c : cases) {
        tabs->ChangeTab(0, false, false);
        tabs->tcon[0]->SearchStringvalue.clear();
        mawra::tlist->Current = New<plitlivie>(tabs->tcon[0]->playlist);
        mawra::tlist->Current->SearchStringvalue = QStringLiteral("kept");
        tabs->ChangeTab(2, c.noSave, c.noLoad);
        EXPECT_EQ(tabs->Currenttab, 2);
        EXPECT_EQ(tabs->tcon[0]->SearchStringvalue == "kept", c.stored) << c.noSave << c.noLoad;
        EXPECT_EQ(shown() == "Jazz", c.loaded) << c.noSave << c.noLoad;
    }
}

namespace {

// The strip on the canvas with the generated skin, drawn as the canvas
// draws its controls.
class DrawnLibraryTabs : public LibraryTabs {
protected:
    void SetUp() override
    {
        LibraryTabs::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        savedFont = Globals::ListTextFont;
        Globals::ListTextFont = QStringLiteral("Geneva");
        savedTextSize = prefmo::librarytabs_textsize;
        prefmo::librarytabs_textsize = 11;
        tabs->wid = 300;
        tabs->hei = 22;
        canvas->adder(0, tabs, 0, 20, false, false);
    }
    void TearDown() override
    {
        Globals::ListTextFont = savedFont;
        prefmo::librarytabs_textsize = savedTextSize;
        LibraryTabs::TearDown();
    }
    QImage drawn()
    {
        clock.advanceTicks(60);
        canvas->RefreshRatetimer();
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // Pixels of the columns from left on that differ clearly from the same
    // row of the column at x: the faces shade from top to bottom.
    int inkIn(const QImage& image, std::int64_t left, std::int64_t width, std::int64_t x) const
    {
        int n = 0;
        for (int y = int(tabs->topp + 2); y < int(tabs->topp + tabs->hei - 2); ++y)
            for (int c = int(left); c < int(left + width); ++c)
                if (!painttest::nearColour(painttest::colourOf(image.pixel(c, y)),
                                           painttest::colourOf(image.pixel(int(x), y)), 14))
                    ++n;
        return n;
    }
    platform::Color at(const QImage& image, std::int64_t x) const
    {
        return painttest::colourOf(image.pixel(int(x), int(tabs->topp + tabs->hei / 2)));
    }
    void pressAt(std::int64_t x, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        const QPoint p(int(x), int(tabs->topp + tabs->hei / 2));
        QTest::mousePress(canvas->canvas(), button, {}, p);
        QTest::mouseRelease(canvas->canvas(), button, {}, p);
    }
    QString savedFont;
    std::int64_t savedTextSize = 0;
};

} // namespace

TEST_F(DrawnLibraryTabs, TabsLieEndToEndAndTheSelectedOneIsDrawnOpaque)
{
    tabs->ChangeTab(1, false, false);
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-rearrange-tabs"), QStringLiteral("library-strip"),
                                    image.copy(0, int(tabs->topp), int(tabs->wid), int(tabs->hei))));
    ASSERT_EQ(tabs->TabLeft.size(), 3);
    ASSERT_EQ(tabs->TabWidth.size(), 3);
    ASSERT_EQ(tabs->TabClearLeft.size(), 3);
    EXPECT_EQ(tabs->natem, (QList<QString>{"Rock", "Pop", "Jazz"}));
    EXPECT_EQ(tabs->TabLeft[0], 0);
    EXPECT_EQ(tabs->last_scaling, 1.0);
    for (qsizetype i = 0; i < 3; ++i) {
        // Inset, label, gap, clear button, margin: the clear button starts
        // 14 pixels before the tab's end; one pixel between tabs.
        EXPECT_GT(tabs->TabWidth[i], 22 + 10) << i;
        EXPECT_EQ(tabs->TabClearLeft[i], tabs->TabWidth[i] - 14) << i;
        if (i > 0)
            EXPECT_EQ(tabs->TabLeft[i], tabs->TabLeft[i - 1] + tabs->TabWidth[i - 1] + 1) << i;
    }
    // The selected body is opaque, the others let the background through:
    // the same place in each tab, left of the label.
    const platform::Color selected = at(image, tabs->TabLeft[1] + 2);
    const platform::Color idle = at(image, tabs->TabLeft[0] + 2);
    EXPECT_EQ(at(image, tabs->TabLeft[2] + 2), idle);
    EXPECT_FALSE(painttest::nearColour(selected, idle, 6)) << "selected and idle faces differ";
    // Each tab's label and clear button are drawn on its body.
    for (qsizetype i = 0; i < 3; ++i) {
        const std::int64_t body = tabs->TabLeft[i] + 2;
        EXPECT_GT(inkIn(image, tabs->TabLeft[i] + 5, tabs->TabClearLeft[i] - 8, body), 8) << "label " << i;
        EXPECT_GT(inkIn(image, tabs->TabLeft[i] + tabs->TabClearLeft[i], 9, body), 4) << "clear button " << i;
    }
    // The plus button three pixels after the last tab's gap, nothing after.
    const std::int64_t end = tabs->TabLeft[2] + tabs->TabWidth[2] + 1;
    const std::int64_t beyond = tabs->wid - 2;
    EXPECT_GT(inkIn(image, end + 3, 12, beyond), 6) << "the plus button";
    EXPECT_EQ(inkIn(image, end + 3 + 13, beyond - end - 16, beyond), 0) << "nothing after the plus button";

    // A single tab shows no clear button, yet keeps its place.
    tabs->RemoveOthers();
    const QImage single = drawn();
    ASSERT_EQ(tabs->TabClearLeft.size(), 1);
    EXPECT_EQ(inkIn(single, tabs->TabClearLeft[0], 9, 2), 0);
}

TEST_F(DrawnLibraryTabs, PressesHitTheTabsTheirClearButtonsAndThePlusButtonAsDrawn)
{
    tabs->ChangeTab(0, false, false);
    drawn();
    ASSERT_EQ(tabs->TabLeft.size(), 3);
    pressAt(tabs->TabLeft[2] + 3);
    EXPECT_EQ(tabs->Currenttab, 2);
    EXPECT_EQ(shown(), "Jazz");

    // The clear button of the first tab closes it; Jazz stays shown.
    pressAt(tabs->TabLeft[0] + tabs->TabClearLeft[0] + 4);
    EXPECT_EQ(names(), (QStringList{"Pop", "Jazz"}));
    EXPECT_EQ(shown(), "Jazz");

    // The plus button opens a copy of the current tab after it.
    drawn();
    const Ref<plitlivie> current = tabs->tcon[qsizetype(tabs->Currenttab)];
    const std::int64_t end = tabs->TabLeft.last() + tabs->TabWidth.last();
    EXPECT_EQ(tabs->xtotabindex(end + 5), -1);
    pressAt(end + 5);
    EXPECT_EQ(names(), (QStringList{"Pop", "Jazz", "Jazz"}));
    EXPECT_EQ(tabs->Currenttab, 2);
    EXPECT_NE(tabs->tcon[2], current) << "a copy";
    // Past the plus button nothing happens.
    drawn();
    pressAt(tabs->wid - 3);
    EXPECT_EQ(tabs->tcon.size(), 3);

    // A secondary press opens the menu of the tab under it.
    pressAt(tabs->TabLeft[1] + 3, Qt::RightButton);
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->name, "libtabs menu");
    EXPECT_EQ(canvas->CurrentMenu->extra.IntegerValue(), 1);
    EXPECT_EQ(canvas->CurrentMenu->left, tabs->TabLeft[1] + 3) << "where the press was on the canvas";
    EXPECT_GE(canvas->CurrentMenu->top, tabs->topp);
    EXPECT_EQ(tabs->Currenttab, 2) << "the menu's press selects nothing";
}

TEST_F(DrawnLibraryTabs, LabelsAreCutUntilTheTabsFit)
{
    tabs->tcon[0]->playlist->Name(QStringLiteral("Progressive House Classics"));
    tabs->tcon[1]->playlist->Name(QStringLiteral("Deep Cuts"));
    tabs->tcon[2]->playlist->Name(QStringLiteral("Late Night Drum and Bass"));
    tabs->wid = 200;
    tabs->ChangeTab(1, false, false);
    drawn();
    ASSERT_EQ(tabs->natem.size(), 3);
    EXPECT_EQ(tabs->natem[1], "Deep Cuts") << "the selected short label stays whole";
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_TRUE(tabs->tcon[i]->playlist->Name().startsWith(tabs->natem[i])) << i;
        EXPECT_GE(tabs->TabLeft[i], 0) << "every tab drawn " << i;
    }
    EXPECT_LT(tabs->natem[0].size(), 26);
    EXPECT_LT(tabs->natem[2].size(), 24);
    EXPECT_LE(tabs->TabLeft[2] + tabs->TabWidth[2] + 1 + 18, tabs->wid);
    // The next drawing starts from the full names again.
    tabs->wid = 600;
    drawn();
    EXPECT_EQ(tabs->natem[0], "Progressive House Classics");
}

TEST_F(DrawnLibraryTabs, ShorteningCutsTheWidestLabelAndSparesTheSelectedShortOne)
{
    drawn();
    ASSERT_TRUE(tabs->MyGrophics);
    struct Case {
        const char* what;
        QList<QString> labels;
        QList<std::int64_t> widths;
        std::int64_t current;
        std::int64_t answer;
        QList<QString> after;
    };
    const QString nineteen = QStringLiteral("Nineteen characters");
    const QString twenty = QStringLiteral("Twenty characters!!!");
    const Case cases[] = {
        {"the widest", {"Alpha", "Bravo!", "Charlie"}, {50, 60, 70}, 0, 1, {"Alpha", "Bravo!", "Charli"}},
        {"equal widths: the lower index", {"aaaaa", "bbbbb", "xy"}, {60, 60, 30}, 2, 1, {"aaaa", "bbbbb", "xy"}},
        {"four characters stay", {"abcd", "xy", "Pop"}, {40, 20, 30}, 0, 0, {"abcd", "xy", "Pop"}},
        {"selected under 20 spared", {nineteen, "abcde", "xy"}, {150, 40, 20}, 0, 1, {nineteen, "abcd", "xy"}},
        {"selected of 20 competes", {twenty, "abcde", "xy"}, {160, 40, 20}, 0, 1,
         {twenty.chopped(1), "abcde", "xy"}},
        {"only the selected is left", {"abcdef", "xy", "Pop"}, {50, 20, 30}, 0, 1, {"abcde", "xy", "Pop"}},
        {"a width of 0 never wins", {"abcde", "fghij", "xy"}, {0, 30, 20}, 1, 0, {"abcde", "fghij", "xy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tabs->natem = c.labels;
        tabs->nateml = c.widths;
        tabs->Currenttab = c.current;
        EXPECT_EQ(tabs->ReduceStrLen(0), c.answer);
        EXPECT_EQ(tabs->natem, c.after);
    }
}

TEST_F(DrawnLibraryTabs, PiecesRoundOnlyTheOuterTopCornersAndNoTabsDrawNothing)
{
    struct Case {
        std::int64_t part;
        bool leftCornerClear, rightCornerClear;
    };
    const Case cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {5, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        const Ref<Pocture> piece = tabs->Create(c.part);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->width(), 16);
        EXPECT_EQ(piece->height(), 22);
        const Ref<Grophics>& mask = piece->mask()->Grophics();
        EXPECT_EQ(mask->Pixel(0, 0) == opaqueWhite, c.leftCornerClear) << c.part;
        EXPECT_EQ(mask->Pixel(15, 0) == opaqueWhite, c.rightCornerClear) << c.part;
        EXPECT_EQ(mask->Pixel(8, 21), opaqueBlack) << c.part;
    }

    drawn();
    const Ref<GrophicsCustom> g = tabs->MyGrophics;
    ASSERT_TRUE(g);
    tabs->Removeall();
    for (std::int64_t mode : {0, 1, 2}) {
        EXPECT_EQ(tabs->Drawer(g, mode), 0) << mode;
        EXPECT_TRUE(tabs->TabLeft.isEmpty() && tabs->TabWidth.isEmpty() && tabs->TabClearLeft.isEmpty()) << mode;
    }
}
