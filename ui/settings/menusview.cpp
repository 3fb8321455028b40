// The catalogue's window-arrangement menus: "View" (window mode, panels of
// the library lists and the main playlist, artwork), "Decks" (deck keys,
// deck and editor devices, wave displays) and "Devices" (collapsing and
// hiding, the other devices, transition editor panels).
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/settings/menubuild.h"
#include "base/settings/prefmo.h"
#include "input/zembriomidi.h"
#include "model/transitions/mixsettings.h"
#include "input/keys/keybmod.h"
#include "ui/kit/menus/dmenu.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "model/decks/mawradecks.h"

#include <utility>

using platform::Ref;

namespace prefmo::menus {

namespace {

// The list-panel switches of "View": caption and index into ShowLibrarySub.
constexpr std::pair<const char*, int> listPanels[] = {
    {"List Alphabets", 0}, {"List Artwork Browser", 1}, {"List Browser", 2},   {"List Browser 2", 9},
    {"List Browser 1L", 10}, {"List Browser 3R", 11},   {"List Toolbar", 3},   {"List Prelisten", 4},
    {"List Waveform", 12}, {"List Bookmarks", 13},      {"List Tabs", 5},      {"List Stats", 6},
    {"List Side Editor", 7},
};
// The main-playlist panel switches: caption and index into ShowPlaylistSub.
constexpr std::pair<const char*, int> playlistPanels[] = {
    {"Main Playlist Save Options", 6}, {"Main Playlist Waveform", 0}, {"Main Playlist Prelisten", 1},
    {"Main Playlist Cue/Split", 5},    {"Main Playlist Requests", 2}, {"Main Playlist Toolbar", 3},
    {"Main Playlist Stats", 4},
};

// Decides by the start of the name, case included: "Deck 1" belongs to the Decks menu, "deck 1"
// would go to Devices. As addDevices compares this answer with its argument, each device lands in
// exactly one of the two menus.
bool isDeckDevice(const QString& device)
{
    return device.left(4) == QLatin1String("Deck") || device.left(6) == QLatin1String("Editor");
}

// Whether the current tab shows the device: hidden wins over shown, and a
// device in neither list shows when a shown device tab holds it.
bool deviceShown(const QString& device)
{
    // Looks at the current tab and not at the tab of the Build, so it must not be asked in
    // registration mode; addDevices keeps to that.
    const TabClass& tab = *Globals::ctab;
    if (tab.hidden.indexOf(device) >= 0)
        return false;
    if (tab.Shown.indexOf(device) >= 0)
        return true;
    return tab.hasdeviceindevicetabsShown(device);
}

// One item per available device that belongs to the menu (deck devices or
// the others), with its check mark and the Tag 2 outside registration mode.
void addDevices(Build& b, bool decks)
{
    // Goes through the whole device catalogue on each call, so the rows of both menus keep the
    // catalogue's order.
    const std::int64_t count = tabmodule::NumAvailableDevices();
    for (std::int64_t k = 0; k < count; ++k) {
        const QString device = tabmodule::AvailableDeviceString(k);
        if (isDeckDevice(device) != decks)
            continue;
        b.add(device);
        if (!b.reg) {
            b.check(deviceShown(device));
            // Set after the add, because add clears the Tag of a reused row.
            b.menu.LastItem()->Tag = platform::Variant(2);
        }
    }
}

} // namespace

void viewMenu(Build& b)
{
    // The panel switches below read this tab, which is the fresh default one in registration mode;
    // their check marks then show its defaults.
    const TabClass& tab = *b.tab;
    b.add(QStringLiteral("Full Screen"));
    b.check(Globals::IsFullscreen);
    b.add(QStringLiteral("Menubar in Window"));
    b.check(Globals::hideOSB);
    b.sep();
    if (setpguiPosIs(1) && !b.systemBar) {
        b.add(QStringLiteral("Interface Position"));
        // A setting that was never stored counts as 1, so the item starts out checked.
        b.check(pref("interface positioning", 1) == 1);
    }
    b.add(QStringLiteral("Hide Tab Select"));
    b.check(pref("hide tab select", 0) == 1);
    b.addAll({"Black Screen", "View Keys (Main)...", "View Keys (Current Group)...", "-", "Show Library"});
    // Marks "Show Library", the last caption of the list above.
    b.check(tab.showlibraryval);
    b.add(QStringLiteral("Multiple Libraries"));
    b.check(pref("multiple libs", 0) == 1);
    b.add(QStringLiteral("Playlists Folders Menu"));
    // Elements 14 and 8 of ShowLibrarySub have rows of their own here and are therefore not in
    // listPanels; listing them there as well would show them twice.
    b.check(tab.ShowLibrarySub[14]);
    b.add(QStringLiteral("Sources With Library"));
    b.check(tab.sourcesOnLeftSide == 1);
    b.add(QStringLiteral("File Browser Locations"));
    b.check(tab.ShowLibrarySub[8]);
    b.sep();
    // The order of the rows is independent of the index: "List Browser 2" comes fourth but reads
    // element 9. Rows can be moved freely as long as each caption keeps its index.
    for (const auto& [caption, index] : listPanels) {
        b.add(QString::fromLatin1(caption));
        b.check(tab.ShowLibrarySub[std::size_t(index)]);
    }
    b.add(QStringLiteral("List Horizontal Scrolling"));
    b.check(tab.LibraryHorizontalScroll);
    b.sep();
    // Works the same way on ShowPlaylistSub: the first row, "Main Playlist Save Options", reads
    // element 6.
    for (const auto& [caption, index] : playlistPanels) {
        b.add(QString::fromLatin1(caption));
        b.check(tab.ShowPlaylistSub[std::size_t(index)]);
    }
    b.add(QStringLiteral("Main Playlist Horizontal Scrolling"));
    b.check(tab.autolisthorizontalscroll);
    b.sep();
    b.add(QStringLiteral("Artwork Within Deck"));
    if (!b.reg)
        b.check(Globals::DeckArtworkWithinDeck());
    b.add(QStringLiteral("Artwork At Sides"));
    // Reads the current tab directly and not b.tab, so it is skipped in registration mode.
    if (!b.reg)
        b.check(Globals::ctab->ShowArtworkAtSides);
    b.add(QStringLiteral("Artwork for Selected Song"));
    b.check(Globals::ShowLibraryAlbumart());
    b.sep();
}

void decksMenu(Build& b)
{
    // The deck key rows appear when deck selection is active for either the keyboard or MIDI;
    // registration lists them regardless, so that their shortcuts can be set beforehand.
    if (b.reg || keybmod::deckselectkeybactive == 1 || midiMod::deckselectkeybactivemidi == 1) {
        for (std::int64_t k = 0; k < 5; ++k) {
            b.add(QStringLiteral("Keyb Select Deck ") + keybmod::alphaindex(k));
            // The loop gives five rows for k = 0 to 4, and the one equal to SwitchDeckKeysv is
            // checked; a value outside that range leaves them all unchecked.
            if (!b.reg)
                b.check(k == mawra::SwitchDeckKeysv);
        }
        b.sep();
    }
    addDevices(b, true);
    b.sep();
    b.add(QStringLiteral("Now Playing Deck On The Left Side"));
    // The flag has the opposite sense of the caption: the item is checked while the manual deck
    // view is off.
    b.check(!Globals::ismanualdeckview);
    b.add(QStringLiteral("Wider Waves"));
    b.check(Globals::widerwaves);
    b.add(QStringLiteral("3-Band Wave Display"));
    b.check(triplewavesetting());
    b.add(QStringLiteral("3-Band Wave Display (Entire)"));
    b.check(triplewaveentiresetting());
    b.add(QStringLiteral("3-Band Wave Display (Prelisten)"));
    b.check(triplewavesubsetting());
}

void devicesMenu(Build& b)
{
    // Takes the value as a function and not as a ready bool, so that in registration mode it is
    // never evaluated and the current tab is not touched. Passing the value itself would read
    // Globals::ctab before the test of reg.
    const auto current = [&b](const char* caption, auto value) {
        b.add(QString::fromLatin1(caption));
        if (!b.reg)
            b.check(value());
    };
    current("Hide All Devices", [] { return Globals::ctab->hidealldev; });
    current("Collapsible Devices", [] { return Globals::ctab->Collapsible; });
    current("Hide Keeping Collapsed", [] { return Globals::ctab->boolv[10]; });
    current("Collapsible Devices In Sub-Tabs", [] { return Globals::ctab->collapsibleg; });
    b.sep();
    // Lists the devices that decksMenu leaves out, through the same function with the opposite
    // argument.
    addDevices(b, false);
    b.sep();
    current("Transition Editor Playlist Navigate", [] { return Globals::IsTransitionNavigator(); });
    current("Transition Editor Effects", [] { return Globals::IsTransitionEffects(); });
    // Going through the same helper leaves this row unchecked in registration mode even when the
    // setting is 1.
    current("Transition Editor Sample", [] { return pref("transition sample", 0) == 1; });
}

} // namespace prefmo::menus
