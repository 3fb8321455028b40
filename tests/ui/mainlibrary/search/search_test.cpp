// The library search through the search field's keys: a burst of typing
// searches once after the pause, Return at once; the new-tab rule of each
// setting; a cleared search closing its tab, staying, or going into a tab of
// its own; equal views found among the tabs; the whole library searched for
// a phrase; a held search changing nothing.
#include "searchtest.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

using SearchTest = searchtest::Fixture;

TEST_F(SearchTest, ThreeLettersTypedApartSearchOnceMoreThanTwentyTicksAfterTheLast)
{
    setting("search to new tab", 0);
    type(QStringLiteral("a"));
    passTicks(4);
    type(QStringLiteral("l"));
    passTicks(5);
    type(QStringLiteral("p"));
    ASSERT_EQ(field->Text(), QStringLiteral("alp"));
    EXPECT_EQ(requests.searchesRun, 0) << "typing alone searches nothing";
    EXPECT_TRUE(tlist->Current->SearchStringvalue.isEmpty());
    EXPECT_EQ(tlist->ListCount(), 4);

    const std::vector<std::int64_t> at = passTicks(45);
    ASSERT_EQ(at.size(), 1u) << "one search for the three letters";
    EXPECT_GE(at[0], 21) << "more than 20 ticks after the last letter";
    EXPECT_LE(at[0], 32) << "at the slow pass's next step";
    EXPECT_EQ(mawra::SearchTicks, 0);
    EXPECT_EQ(tlist->Current->SearchStringvalue, QStringLiteral("alp"));
    EXPECT_EQ(tlist->ListCount(), 2) << "Alpha and Alpine";
    EXPECT_EQ(tabCount(), 2) << "a new search, a new tab";
    EXPECT_EQ(tabs().Currenttab, 1);
    EXPECT_EQ(tabs().tcon[1], tlist->Current);
    EXPECT_TRUE(tabs().tcon[0]->SearchStringvalue.isEmpty()) << "the first tab keeps the unsearched view";
    EXPECT_EQ(field->Text(), QStringLiteral("alp")) << "the search leaves the field alone";

    const QImage image = drawn();
    // The list's rows below the two found ones are as empty as the rows
    // far below the list's end.
    const auto band = [&](std::int64_t row) {
        return image.copy(QRect(20, int(host->topp + row * tlist->DefaultRowHeight()) + 2, 300, int(lineHeight) - 4));
    };
    EXPECT_NE(band(0), band(8)) << "the found rows are drawn";
    EXPECT_EQ(band(2), band(8)) << "Beta and Gamma are gone";
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("search"), image));
}

TEST_F(SearchTest, EachNewTabSettingDecidesFromTheTextBeforeAndAfter)
{
    struct Case {
        std::int64_t setting;
        const char* first;
        const char* second;
        qsizetype tabsAfterFirst;
        qsizetype tabsAfterSecond;
        std::int64_t rows; // after the second search; -1: not checked
    };
    const Case cases[] = {
        {0, "alp", "alpx", 2, 2, 0},  // typed on: the same tab
        {0, "alp", "alp ", 2, 3, -1}, // the old text and one blank: a new tab
        {0, "alp", "bet", 2, 3, 1},   // another text: a new tab
        {0, "alp", "ALP", 2, 2, 2},   // the same text again: the list reloads in place
        {0, "alp", "al", 2, 3, 2},    // shorter does not begin with the old text
        {1, "alp", "alpx", 2, 2, 0},  // only a search of an unsearched view opens one
        {2, "alp", "bet", 1, 1, 1},   // a tab shows the playlist already
        {3, "alp", "bet", 1, 1, 1},   // never
        {7, "alp", "bet", 1, 1, 1},   // any other value: never
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", " << c.first << " then '" << c.second << "'");
        // Back to one unsearched tab.
        tabs().tcon = {New<plitlivie>(crate)};
        tabs().Currenttab = 0;
        tlist->LoadPlaylist(tabs().tcon[0], -1);
        setting("search to new tab", c.setting);

        searchByReturn(QString::fromLatin1(c.first));
        EXPECT_EQ(tabCount(), c.tabsAfterFirst);
        EXPECT_EQ(tlist->ListCount(), 2);
        searchByReturn(QString::fromLatin1(c.second));
        EXPECT_EQ(tabCount(), c.tabsAfterSecond);
        EXPECT_EQ(tlist->Current->SearchStringvalue, QString::fromLatin1(c.second));
        EXPECT_EQ(tabs().tcon[qsizetype(tabs().Currenttab)], tlist->Current) << "the list shows the current tab";
        if (c.rows >= 0)
            EXPECT_EQ(tlist->ListCount(), c.rows);
    }
}

TEST_F(SearchTest, ClearingTheSearchClosesItsTabWhereAnotherShowsThePlaylistUnsearched)
{
    setting("search to new tab", 0);
    searchByReturn(QStringLiteral("alp"));
    ASSERT_EQ(tabCount(), 2);
    const Ref<plitlivie> unsearched = tabs().tcon[0];

    searchByReturn(QString());
    EXPECT_EQ(tabCount(), 1) << "the search tab is closed";
    EXPECT_EQ(tabs().tcon[0], unsearched);
    EXPECT_EQ(tabs().Currenttab, 0);
    EXPECT_TRUE(tlist->Current->SearchStringvalue.isEmpty());
    EXPECT_EQ(tlist->ListCount(), 4) << "the list reloads its own view unsearched";
    EXPECT_FALSE(tabs().lastdeleted) << "the closed tab is forgotten";
}

TEST_F(SearchTest, ClearingWithTheTabKeptSelectsTheEqualUnsearchedTab)
{
    setting("search to new tab", 0);
    setting("search clear del", 1);
    // A third tab, so that the unsearched one is not the only other tab.
    searchByReturn(QStringLiteral("bet"));
    searchByReturn(QStringLiteral("alp"));
    ASSERT_EQ(tabCount(), 3);
    ASSERT_EQ(tabs().Currenttab, 2);

    searchByReturn(QString());
    EXPECT_EQ(tabCount(), 3) << "the search tab stays; the unsearched copy equals tab 0";
    EXPECT_EQ(tabs().Currenttab, 0);
    EXPECT_EQ(tabs().tcon[2]->SearchStringvalue, QStringLiteral("alp")) << "the left tab keeps its search";
    EXPECT_TRUE(tlist->Current->SearchStringvalue.isEmpty());
    EXPECT_EQ(tlist->ListCount(), 4);
}

TEST_F(SearchTest, ClearingWithoutAnUnsearchedTabMovesTheEmptiedViewToANewTab)
{
    setting("search to new tab", 0);
    // The only tab shows a search.
    tabs().tcon.clear();
    tabs().Currenttab = -1;
    auto searched = New<plitlivie>(crate);
    searched->SearchString(QStringLiteral("alp"));
    tlist->LoadPlaylist(searched, -1);
    tabs().init();
    ASSERT_EQ(tabCount(), 1);

    searchByReturn(QString());
    ASSERT_EQ(tabCount(), 2);
    EXPECT_EQ(tabs().Currenttab, 1);
    EXPECT_EQ(tabs().tcon[0]->SearchStringvalue, QStringLiteral("alp")) << "a saved copy with the old search";
    EXPECT_NE(tabs().tcon[0], searched);
    EXPECT_EQ(tabs().tcon[1], searched) << "the view itself, emptied, in the new tab";
    EXPECT_TRUE(searched->SearchStringvalue.isEmpty());
    EXPECT_EQ(tlist->ListCount(), 4);
}

TEST_F(SearchTest, AnEqualViewSelectsTheNearestTabTheFirstOnATie)
{
    // Tabs: "alp", unsearched, "bet", current, "alp": both "alp" tabs are one
    // away from the current one.
    const auto viewOf = [this](const char* text) {
        auto view = New<plitlivie>(crate);
        view->SearchString(QString::fromLatin1(text));
        return view;
    };
    tabs().tcon = {viewOf("alp"), viewOf(""), viewOf("bet"), viewOf("alp")};
    tabs().Currenttab = 2;
    tlist->LoadPlaylist(tabs().tcon[2], -1);
    tabs().AddTab(1, viewOf("ALP"));
    EXPECT_EQ(tabs().Currenttab, 1 + 2) << "tab 3 is one away, tab 0 two away";
    tabs().Currenttab = 1;
    tabs().AddTab(1, viewOf("alp"));
    EXPECT_EQ(tabs().Currenttab, 0) << "tab 0 is one away, tab 3 two away";
    tabs().tcon = {viewOf("alp"), viewOf(""), viewOf("alp")};
    tabs().Currenttab = 1;
    tabs().AddTab(1, viewOf("alp"));
    EXPECT_EQ(tabs().Currenttab, 0) << "of two at the same distance, the first";
    EXPECT_EQ(tabCount(), 3);
    // Another sort is another view.
    auto sorted = viewOf("alp");
    sorted->SortedColumn = 2;
    tabs().AddTab(1, sorted);
    EXPECT_EQ(tabCount(), 4);
    EXPECT_EQ(tabs().tcon[1], sorted) << "inserted after the current tab";
    EXPECT_EQ(tabs().Currenttab, 1);
}

TEST_F(SearchTest, APhraseWithModeOneSearchesTheWholeLibraryAndEmptiesTheBrowsers)
{
    tlist->Current->browsel[0].insert(7, true);
    tlist->Current->browsel[2].insert(9, true);
    field->Text(0, QStringLiteral("gam"));
    window->SearchMethod(QStringLiteral("\"alpine\""), 1);
    EXPECT_EQ(tlist->Current->playlist, tabmodule::libraryPlaylist());
    EXPECT_EQ(tlist->Current->SearchStringvalue, QStringLiteral("\"alpine\"")) << "the text given, not the field's";
    EXPECT_EQ(tlist->ListCount(), 1);
    for (const plitlivie::Dict& selection : tlist->Current->browsel)
        EXPECT_TRUE(selection.isEmpty());
}

TEST_F(SearchTest, AHeldSearchChangesNothing)
{
    setting("search to new tab", 0);
    window->DontDoSearch = true;
    const Ref<plitlivie> shown = tlist->Current;
    searchByReturn(QStringLiteral("alp"));
    window->SearchMethod(QStringLiteral("bet"), 1);
    EXPECT_EQ(tlist->Current, shown);
    EXPECT_TRUE(shown->SearchStringvalue.isEmpty());
    EXPECT_EQ(shown->playlist, crate);
    EXPECT_EQ(tabCount(), 1);
    EXPECT_EQ(tlist->ListCount(), 4);
}

} // namespace
