// Switching the main window to the tab with room for the library, and
// applying edited main tabs to the tab strip.
#include "tests/ui/library/librarytabstest.h"

using platform::New;
using platform::Ref;

namespace {

using MainTabs = LibraryTabsTest;

Ref<TabClass> tab(const QString& name, bool library, qsizetype panels)
{
    auto made = New<TabClass>();
    made->Constructor(false);
    made->Name = name;
    made->showlibraryval = library;
    for (qsizetype i = 0; i < panels; ++i)
        made->Shown.append(QStringLiteral("Mixer"));
    return made;
}

TEST_F(MainTabs, TheLibraryTabWithTheFewestPanelsWinsTheLaterOfEquals)
{
    const Ref<MainTabPanelsc> strip = withTabStrip();
    const struct {
        QList<Ref<TabClass>> tabs;
        QList<std::int64_t> changes;
    } cases[] = {
        {{tab("a", true, 2), tab("b", true, 2)}, {1}},
        {{tab("a", true, 1), tab("b", true, 4), tab("c", false, 0)}, {0}},
        {{tab("a", false, 0)}, {}},
        {{tab("a", true, 102), tab("b", false, 0)}, {}},
    };
    for (const auto& c : cases) {
        // A fresh list rather than a cleared one: Qt compares a cleared list,
        // which keeps its buffer, with an empty one through memcmp on null.
        strip->changes = {};
        Globals::MainTabs = c.tabs;
        tabmodule::setToLibTab();
        EXPECT_EQ(strip->changes, c.changes) << c.tabs.size();
    }
}

TEST_F(MainTabs, ApplyingReloadsTheStripAndChoosesTheCurrentTab)
{
    Globals::MainTabs = {tab("One", true, 0), tab("Two", false, 0), tab("Three", false, 0)};
    // Before the main window exists only the current tab is chosen.
    tabmodule::tabwinApply(1);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[1]);

    const Ref<MainTabPanelsc> strip = withTabStrip();
    strip->TabName = {QStringLiteral("Zero"), QStringLiteral("Three")};
    strip->listn = 1;
    tabmodule::tabwinApply(-1);
    EXPECT_EQ(strip->TabName, (QList<QString>{"One", "Two", "Three"}));
    EXPECT_EQ(strip->listn, 2) << "the tab of the same name stays selected";
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[1]);
    EXPECT_EQ(strip->loads, 1);

    tabmodule::tabwinApply(7);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[2]) << "at most the last tab";
    EXPECT_EQ(Globals::CurrentTab(), 2);
    EXPECT_EQ(strip->listn, 7) << "the strip takes the index as given";
    EXPECT_EQ(strip->draws, 1);
}

} // namespace
