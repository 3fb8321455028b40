// The library tab strip: switching tabs shows the tab's view in the library
// list and stores the view left into its tab; the context menu closes one
// tab or the others, and opens only with two tabs or more.
#include "tests/ui/kit/host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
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
