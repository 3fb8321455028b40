// Keeping a tab consistent: used positions hold distinct shown boxes, the
// one the user just set keeps its box, and only catalogue panels stay.
#include "tests/ui/library/librarytabstest.h"

#include "platform/exceptions.h"

using platform::New;
using platform::Ref;

namespace {

using Positions = std::array<std::int64_t, 3>;

// Sets up tabs by their three show flags, runs Validate or a setter that leads to it, and compares
// the placements and the shown panels. PlacementIndexval gives the box at each position: 0 for the
// sources, 1 for the library, 2 for the playlist. As many leading positions are in use as boxes
// are shown, and later ones keep what they hold. LastPlacementAltered lists positions, the latest
// first, and decides which position keeps its box when two hold the same one.
class TabValidation : public LibraryTabsTest {
protected:
    static Ref<TabClass> tabShowing(bool sources, bool library, bool playlist)
    {
        auto tab = New<TabClass>();
        tab->Constructor(false);
        tab->ShowSourcesVal = sources;
        tab->showlibraryval = library;
        tab->Showplaylistval = playlist;
        return tab;
    }
};

TEST_F(TabValidation, UsedPositionsGetDistinctShownBoxes)
{
    const struct {
        const char* what;
        bool sources;
        bool playlist;
        Positions placements;
        Positions altered;
        std::int64_t changed;
        // In the third row position 2 was just set and keeps box 1, so positions 0 and 1 take the
        // free boxes 0 and 2. In the last row 9 counts as position 2, which keeps box 2 while the
        // others get 0 and 1.
        Positions expected;
    } cases[] = {
        {"a new tab showing three boxes", true, true, {0, 0, 0}, {0, 0, 0}, -1, {0, 1, 2}},
        {"the sources hidden", false, true, {0, 0, 0}, {0, 0, 0}, -1, {1, 2, 0}},
        {"one box repeated, position 2 just set", true, true, {1, 1, 1}, {2, 0, 1}, 2, {0, 2, 1}},
        {"only the library, position 0 on the playlist", false, false, {2, 0, 0}, {0, 0, 0}, -1, {1, 0, 0}},
        {"the one box already given to position 0", false, false, {1, 2, 2}, {0, 0, 0}, 0, {1, 2, 2}},
        {"altered positions past the boxes count as the last", true, true, {2, 2, 2}, {9, 9, 9}, -1, {0, 1, 2}},
    };
    for (const auto& c : cases) {
        const Ref<TabClass> tab = tabShowing(c.sources, true, c.playlist);
        tab->PlacementIndexval = c.placements;
        tab->LastPlacementAltered = c.altered;
        tab->Validate(c.changed);
        EXPECT_EQ(tab->PlacementIndexval, c.expected) << c.what;
        tab->Validate(-1);
        if (c.changed == -1) {
            EXPECT_EQ(tab->PlacementIndexval, c.expected) << c.what << ": a second run changes nothing";
        }
    }
}

TEST_F(TabValidation, SettingAPlacementKeepsItAndSwapsTheOther)
{
    const Ref<TabClass> tab = tabShowing(true, true, true);
    tab->PlacementIndexval = {0, 1, 2};
    // The arguments are position and box. Position 1 takes box 0, and position 0, which held it,
    // gets the freed box 1.
    tab->PlacementIndex(1, 0);
    EXPECT_EQ(tab->PlacementIndexval, (Positions{1, 0, 2}));
    EXPECT_EQ(tab->LastPlacementAltered, (Positions{1, 0, 0}));
    tab->PlacementIndex(2, 1);
    EXPECT_EQ(tab->LastPlacementAltered, (Positions{2, 1, 0}));
    EXPECT_EQ(tab->PlacementIndexval, (Positions{2, 0, 1}));
    // Position 2 already heads the list, so it is not entered a second time and position 1 stays
    // behind it.
    tab->PlacementIndex(2, 0);
    EXPECT_EQ(tab->LastPlacementAltered, (Positions{2, 1, 0})) << "the head set again";

    const Positions before = tab->PlacementIndexval;
    // A bad position is refused before either array is touched.
    EXPECT_THROW(tab->PlacementIndex(3, 1), platform::OutOfRangeException);
    EXPECT_EQ(tab->PlacementIndexval, before);
    EXPECT_EQ(tab->LastPlacementAltered, (Positions{2, 1, 0}));
    tab->LastPlacementAltered = {-4, 0, 0};
    EXPECT_THROW(tab->Validate(-1), platform::OutOfRangeException);
    EXPECT_THROW(tab->Validate(5), platform::OutOfRangeException);
}

TEST_F(TabValidation, OnlyTheMenuCataloguesPanelsStayShown)
{
    const Ref<TabClass> tab = tabShowing(false, true, false);
    tab->Shown = {QStringLiteral("Samples"), QStringLiteral("Mixer"), QStringLiteral("Decks AB Alternative Top"),
                  QStringLiteral("Spectrum"), QStringLiteral("Mixer"), QStringLiteral("samples 1")};
    tab->NextToDevices(1);
    EXPECT_EQ(tab->NextToDevicesval, 1);
    // Names match by exact spelling, so "Samples" goes while "samples 1" stays. Duplicates are
    // kept, as both "Mixer" entries show.
    EXPECT_EQ(tab->Shown, (QList<QString>{QStringLiteral("Mixer"), QStringLiteral("Mixer"), QStringLiteral("samples 1")}));

    // The older panels stay while the menus offer them.
    Globals::Prefs->SetInt(QStringLiteral("showolderdevicesinmenu"), 1);
    prefmo::UpdateLibraryValues();
    tab->Shown.append(QStringLiteral("Spectrum"));
    // The library is shown already, yet the setter still filters the panels.
    tab->ShowLibrary(true);
    EXPECT_EQ(tab->Shown.last(), QStringLiteral("Spectrum"));

    // A tab that shows no box is left as it is.
    const Ref<TabClass> empty = tabShowing(true, false, false);
    empty->Shown = {QStringLiteral("Nonsense")};
    empty->PlacementIndexval = {2, 2, 2};
    // The sources flag is on but does not count as a box without the library, so nothing is
    // filtered or placed.
    empty->Validate(-1);
    EXPECT_EQ(empty->Shown, QList<QString>{QStringLiteral("Nonsense")});
    EXPECT_EQ(empty->PlacementIndexval, (Positions{2, 2, 2}));
    empty->ShowPlaylist(true);
    EXPECT_TRUE(empty->Shown.isEmpty());
    // The playlist is now the one box in use. Position 0 already holds 2, and the other two
    // positions are unused.
    EXPECT_EQ(empty->PlacementIndexval, (Positions{2, 2, 2}));
    EXPECT_TRUE(empty->Showplaylistval);
    empty->ShowSources(false);
    EXPECT_FALSE(empty->ShowSourcesVal);
}

} // namespace
