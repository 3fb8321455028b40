// The catalogues of panel names: built on first use, sorted, with the older
// panels only on request and one name per sampler.
#include "tests/ui/library/librarytabstest.h"

#include "platform/exceptions.h"

#include <algorithm>

namespace {

using DeviceCatalogue = LibraryTabsTest;

// One request fills avlist and avlistall together, while avlistb waits for a request of its own.
// SetUp chose three samplers and left the older panels off, which gives 31 + 3 = 34 names in the
// menu and 43 + 3 = 46 in the full catalogue.
TEST_F(DeviceCatalogue, TheFirstRequestBuildsTheMenuAndTheFullCatalogue)
{
    EXPECT_EQ(tabmodule::AvailableDeviceString(0), QStringLiteral("Artwork Browser"));
    EXPECT_EQ(tabmodule::avlist.size(), 34);
    EXPECT_EQ(tabmodule::avlistall.size(), 46);
    EXPECT_TRUE(tabmodule::avlistb.isEmpty());
    EXPECT_EQ(tabmodule::avlist,
              (QList<QString>{"Artwork Browser", "BPM Tap Counter", "Clicks List Shuffle", "Current Song", "Deck A", "Deck B",
                              "Deck C", "Deck D", "Deck E", "Deck F (Transition Samples)", "Deck G (Transition Samples)",
                              "Decks AB", "Decks AB Alternative", "Editor A", "Editor B", "Editor C", "Effects 1", "Effects 2",
                              "Effects 3", "Loop", "Main Adjust", "Mixer", "Multiband Dynamics", "Playback Ctrl",
                              "Playlist Navi", "Samples 1", "Samples 2", "Samples 3", "Sub-Tabs A", "Sub-Tabs B",
                              "Transition Editor", "Transition Effects", "Transition Sample", "Waveforms"}));
    EXPECT_TRUE(tabmodule::avlistall.contains(QStringLiteral("Dual Adjust 2")));

    EXPECT_EQ(tabmodule::AvailableDeviceStringB(0), QStringLiteral("Artwork Browser"));
    // The device-tab catalogue is the menu without the two sub-tab panels: 34 - 2 = 32.
    EXPECT_EQ(tabmodule::avlistb.size(), 32);
    EXPECT_FALSE(tabmodule::avlistb.contains(QStringLiteral("Sub-Tabs A")));
    EXPECT_FALSE(tabmodule::avlistb.contains(QStringLiteral("Sub-Tabs B")));
    // Valid indices run from 0 to 33, so 34 is the first one past the end.
    EXPECT_THROW(tabmodule::AvailableDeviceString(34), platform::OutOfRangeException);
    EXPECT_THROW(tabmodule::AvailableDeviceStringB(-1), platform::OutOfRangeException);
}

TEST_F(DeviceCatalogue, SamplersAndOlderPanelsShapeTheCatalogues)
{
    // Without the older panels the menu holds 31 names plus one per sampler: 12 give 43 and none
    // gives 31. With them and three samplers it reaches 46, the size of the full catalogue.
    const struct {
        std::int64_t samplers;
        bool older;
        qsizetype menu;
    } cases[] = {{12, false, 43}, {0, false, 31}, {3, true, 46}};
    for (const auto& c : cases) {
        // A filled catalogue is not rebuilt by a mere count, so each case starts from empty lists.
        clearCatalogues();
        prefmo::numSamplers = c.samplers;
        Globals::Prefs->SetInt(QStringLiteral("showolderdevicesinmenu"), c.older ? 1 : 0);
        prefmo::UpdateLibraryValues();
        EXPECT_EQ(tabmodule::NumAvailableDevices(), c.menu) << c.samplers << " samplers";
        EXPECT_EQ(tabmodule::NumAvailableDevicesB(), c.menu - 2);
        EXPECT_TRUE(tabmodule::avlistb.isEmpty()) << "the count leaves the device-tab catalogue alone";
        EXPECT_EQ(tabmodule::avlistall.size(), 43 + c.samplers);
        EXPECT_TRUE(std::is_sorted(tabmodule::avlist.cbegin(), tabmodule::avlist.cend()));
        const qsizetype samples = std::count_if(tabmodule::avlist.cbegin(), tabmodule::avlist.cend(),
                                                [](const QString& name) { return name.startsWith(QStringLiteral("Samples ")); });
        EXPECT_EQ(samples, c.samplers);
    }
    // The last case is still in force, so an older panel sorts in after "Deck E" at index 8 and
    // takes index 9 from "Deck F (Transition Samples)".
    EXPECT_EQ(tabmodule::AvailableDeviceString(9), QStringLiteral("Deck Effects 1"));

    clearCatalogues();
    prefmo::numSamplers = 12;
    tabmodule::NumAvailableDevices();
    // Names sort as plain text, not by number, so 10, 11 and 12 come between 1 and 2.
    EXPECT_EQ(tabmodule::avlist.mid(tabmodule::avlist.indexOf(QStringLiteral("Samples 1")), 5),
              (QList<QString>{"Samples 1", "Samples 10", "Samples 11", "Samples 12", "Samples 2"}));

    // A change of the older panels' switch empties the two offered
    // catalogues; the full one stays.
    const qsizetype full = tabmodule::avlistall.size();
    // The last case left the switch at 1, so 0 is a real change.
    Globals::Prefs->SetInt(QStringLiteral("showolderdevicesinmenu"), 0);
    prefmo::UpdateLibraryValues();
    EXPECT_TRUE(tabmodule::avlist.isEmpty());
    EXPECT_EQ(tabmodule::avlistall.size(), full);
    // The menu is filled again first, so that the second, unchanged update has something it could
    // wrongly empty.
    tabmodule::NumAvailableDevices();
    prefmo::UpdateLibraryValues();
    EXPECT_FALSE(tabmodule::avlist.isEmpty()) << "no change, nothing emptied";
}

} // namespace
