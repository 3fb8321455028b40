// The window-arrangement menus of the catalogue: "View" with and without
// the interface position and its switches from the tab, "Decks" with the
// deck keys and the deck devices, "Devices" with the other devices, and the
// device rule of both.
#include "menustest.h"

using menustest::captions;
using menustest::checkedRows;
using menustest::row;
using menustest::rows;
using platform::New;
using platform::Ref;

namespace {

// Adds nothing to the shared fixture. SetUp makes "Manual", the second tab, current for each test,
// and TearDown drops the tabs, so marks written to Globals::ctab don't reach the next test.
class ViewMenus : public menustest::Fixture {};

// Menu state is read during the getMenu call, so set globals, tab fields and preferences before
// calling this. A nonzero reg asks for registration mode; systemBar 1 asks for the platform bar's
// menu.
Ref<DMenu> build(const char* name, std::int64_t reg = 0, std::int64_t systemBar = 0)
{
    return prefmo::getMenu(QString::fromLatin1(name), nullptr, reg, systemBar);
}

} // namespace

TEST_F(ViewMenus, ViewHasTheInterfacePositionOnlyWhenOneIsStoredAndNotForThePlatformBar)
{
    struct Case {
        bool stored;
        std::int64_t systemBar;
        qsizetype count;
    };
    // The third case has a position stored and still expects 42 rows: the platform bar wins over
    // the stored position.
    for (const Case& c : {Case{false, 0, 42}, Case{true, 0, 43}, Case{true, 1, 42}}) {
        // Four zeros stand for "no position stored".
        prefmo::interfaceltwh = c.stored ? std::array<std::int64_t, 4>{10, 10, 800, 600}
                                         : std::array<std::int64_t, 4>{};
        const QStringList got = captions(build("View", 0, c.systemBar));
        EXPECT_EQ(got.size(), c.count) << c.stored << "/" << c.systemBar;
        EXPECT_EQ(got.contains("Interface Position"), c.count == 43);
        EXPECT_EQ(got.last(), "-") << "ends with a separator";
        EXPECT_EQ(got[2], "-");
        // The extra row comes before this one and moves it from index 3 to 4, while the separator
        // checked above stays at 2.
        EXPECT_EQ(got[qsizetype(c.count == 43 ? 4 : 3)], "Hide Tab Select");
    }
    // Relies on the loop's last case leaving {10, 10, 800, 600} stored. Without a position row()
    // would return null and the dereference would crash.
    EXPECT_TRUE(row(build("View"), "Interface Position")->Checked) << "\"interface positioning\" 1 by default";
}

TEST_F(ViewMenus, ViewChecksThePanelSwitchesOfTheTabAtTheirIndices)
{
    TabClass& tab = *Globals::ctab;
    // The panel arrays are not in menu order: index 14 is listed above index 9, and playlist index
    // 6 above 5. Distinct indices with exact captions catch a row wired to its neighbour's switch.
    tab.ShowLibrarySub[9] = true;   // "List Browser 2"
    tab.ShowLibrarySub[13] = true;  // "List Bookmarks"
    tab.ShowLibrarySub[14] = true;  // "Playlists Folders Menu"
    tab.ShowPlaylistSub[6] = true;  // "Main Playlist Save Options"
    tab.ShowPlaylistSub[5] = true;  // "Main Playlist Cue/Split"
    // A plain nonzero test would check one more row and break the exact list below.
    tab.sourcesOnLeftSide = 2;      // only 1 checks
    tab.showlibraryval = true;
    tab.autolisthorizontalscroll = true;
    tab.ShowArtworkAtSides = true;
    tab.ShowArtworkWithinDeck = true;
    Globals::IsFullscreen = true;
    Globals::Prefs->SetInt("multiple libs", 1);
    const Ref<DMenu> view = build("View");
    // The list is complete, so it also proves that nothing else is checked. "Interface Position",
    // on by default, is missing because this test stores no position.
    EXPECT_EQ(checkedRows(view),
              QStringList({"Full Screen", "Show Library", "Multiple Libraries", "Playlists Folders Menu",
                           "List Browser 2", "List Bookmarks", "Main Playlist Save Options",
                           "Main Playlist Cue/Split", "Main Playlist Horizontal Scrolling", "Artwork Within Deck",
                           "Artwork At Sides"}));
    const QStringList got = captions(view);
    // Pins the order of 14 neighbouring rows. "List Browser 2" is fourth here although its switch
    // is index 9, so a row's place can't serve as its switch index.
    EXPECT_EQ(got.mid(got.indexOf("List Alphabets"), 14),
              QStringList({"List Alphabets", "List Artwork Browser", "List Browser", "List Browser 2",
                           "List Browser 1L", "List Browser 3R", "List Toolbar", "List Prelisten", "List Waveform",
                           "List Bookmarks", "List Tabs", "List Stats", "List Side Editor",
                           "List Horizontal Scrolling"}));

    // Registration mode reads a fresh default tab and sets no artwork marks
    // from the current one.
    const QStringList registered = checkedRows(build("View", 1));
    EXPECT_FALSE(registered.contains("Artwork At Sides"));
    EXPECT_FALSE(registered.contains("Artwork Within Deck"));
    EXPECT_FALSE(registered.contains("Main Playlist Save Options"));
    EXPECT_TRUE(registered.contains("Full Screen")) << "global marks are set as usual";
}

// The names probe the edges of the split: "DeckX" counts as a deck without a blank after "Deck",
// while "Edito", one letter short of "Editor", goes to the other devices. Both menus keep the
// order of avlist.
TEST_F(ViewMenus, DeckDevicesGoToDecksAndTheOthersToDevices)
{
    // The fixture's devices: "Deck A", "DeckX", "Edito", "Editor 1", "Mixer", "Spectrum".
    EXPECT_EQ(captions(build("Decks")),
              QStringList({"Deck A", "DeckX", "Editor 1", "-", "Now Playing Deck On The Left Side", "Wider Waves",
                           "3-Band Wave Display", "3-Band Wave Display (Entire)",
                           "3-Band Wave Display (Prelisten)"}));
    EXPECT_EQ(captions(build("Devices")),
              QStringList({"Hide All Devices", "Collapsible Devices", "Hide Keeping Collapsed",
                           "Collapsible Devices In Sub-Tabs", "-", "Edito", "Mixer", "Spectrum", "-",
                           "Transition Editor Playlist Navigate", "Transition Editor Effects",
                           "Transition Editor Sample"}));
    EXPECT_EQ(checkedRows(build("Decks")), QStringList({"Now Playing Deck On The Left Side", "3-Band Wave Display"}))
        << "nothing stored";
}

// Hidden wins over shown; a device in neither list shows when the shown
// device tab holds it. Only device items carry the Tag 2, and none in
// registration mode.
TEST_F(ViewMenus, DeviceItemsFollowTheDeviceRuleAndCarryTheirTag)
{
    TabClass& tab = *Globals::ctab;
    // "Mixer" is put in both lists to show that hidden wins; "Deck A" is only hidden and "DeckX"
    // only shown.
    tab.hidden = {"Mixer", "Deck A"};
    tab.Shown = {"Mixer", "DeckX", "Sub-Tabs A"};
    const Ref<TabClass> sub = tab.GetCurrentDeviceTab(0);
    // "Spectrum" is in neither list of the main tab, so its mark can come only through this device
    // tab.
    sub->Shown = {"Spectrum"};
    for (const char* name : {"Decks", "Devices"}) {
        const Ref<DMenu> menu = build(name);
        for (const auto& item : menu->Items) {
            // Devices are told from the fixed rows by caption, so a row such as "Hide All Devices"
            // must have a null Tag.
            const bool device = tabmodule::avlist.contains(item->text);
            EXPECT_EQ(item->Tag.IsNull(), !device) << item->text.toStdString();
            if (device)
                EXPECT_EQ(item->Tag.IntegerValue(), 2);
        }
        const Ref<DMenu> registered = build(name, 1);
        for (const auto& item : registered->Items)
            EXPECT_TRUE(item->Tag.IsNull()) << "registration: " << item->text.toStdString();
    }
    QStringList devices;
    // Only the check mark is stripped before the lookup. A device row that became disabled or a
    // separator would keep its "~" or "#", drop out of the list and fail the comparison. Decks
    // rows come first, hence "Editor 1" before "Edito".
    for (const QString& r : rows(build("Decks")) + rows(build("Devices")))
        if (tabmodule::avlist.contains(QString(r).remove('*')))
            devices.append(r);
    EXPECT_EQ(devices, QStringList({"Deck A", "DeckX*", "Editor 1", "Edito", "Mixer", "Spectrum*"}));
    EXPECT_TRUE(checkedRows(build("Devices", 1)).isEmpty()) << "registration mode sets no device marks";
}

TEST_F(ViewMenus, DeckKeysLeadTheDecksMenuWhileInUse)
{
    struct Case {
        const char* label;
        std::int64_t keyb, midi, reg;
        // The expected first rows; the length of this list decides how many rows are compared, so
        // the midi case checks just three.
        QStringList head;
    };
    const Case cases[] = {
        {"not in use", 0, 0, 0, {"Deck A", "DeckX"}},
        {"keyboard", 1, 0, 0,
         {"Keyb Select Deck A", "Keyb Select Deck B", "Keyb Select Deck C*", "Keyb Select Deck D",
          "Keyb Select Deck E", "-#"}},
        {"midi", 0, 1, 0, {"Keyb Select Deck A", "Keyb Select Deck B", "Keyb Select Deck C*"}},
        {"registration", 0, 0, 1,
         {"Keyb Select Deck A", "Keyb Select Deck B", "Keyb Select Deck C", "Keyb Select Deck D",
          "Keyb Select Deck E", "-#", "Deck A", "DeckX"}},
    };
    // Counts from zero: 2 marks the third key, "Keyb Select Deck C". Registration mode lists the
    // same keys without the mark.
    mawra::SwitchDeckKeysv = 2;
    for (const Case& c : cases) {
        // Both flags are written in each round, so the registration case runs with both at 0 and
        // its key rows come from reg alone.
        keybmod::deckselectkeybactive = c.keyb;
        midiMod::deckselectkeybactivemidi = c.midi;
        EXPECT_EQ(rows(build("Decks", c.reg)).mid(0, c.head.size()), c.head) << c.label;
    }
}

TEST_F(ViewMenus, CurrentTabSwitchesCheckTheDevicesMenuOutsideRegistration)
{
    TabClass& tab = *Globals::ctab;
    tab.hidealldev = true;
    // Index 10 is the switch behind "Hide Keeping Collapsed".
    tab.boolv[10] = true;
    tab.boolv[0] = true; // the transition editor shows its effects
    Globals::Prefs->SetInt("transition sample", 1);
    EXPECT_EQ(checkedRows(build("Devices")),
              QStringList({"Hide All Devices", "Hide Keeping Collapsed", "Transition Editor Effects",
                           "Transition Editor Sample"}));
    // Even the sample row, whose mark comes from a preference and not from the tab, is unchecked
    // here, unlike "Full Screen" in the View menu.
    EXPECT_TRUE(checkedRows(build("Devices", 1)).isEmpty());
}
