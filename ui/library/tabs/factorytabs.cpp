// The factory tab set of a first start: "Auto", "Manual", "Library" and
// "Samples", fitted to the width of the screen windows are placed on.
#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/windowmod.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"

#include <initializer_list>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

// A column set, each column given as its names and its width; every call
// makes new objects, so no two tabs share a set.
Ref<ColumnStore> columns(std::initializer_list<std::pair<std::initializer_list<const char*>, int>> wanted)
{
    auto set = New<ColumnStore>();
    for (const auto& [names, width] : wanted) {
        // A width belongs to a whole column, however many names it has: {"Title", "Artist",
        // "Album"} with 170 adds one item with three names, not three columns.
        auto column = New<ColumnStoreItem>();
        for (const char* name : names)
            column->AddName(QString::fromLatin1(name));
        column->Width = width;
        set->Add(column);
    }
    return set;
}

// The widest set, six columns whose widths add up to 599; each of the four factory tabs uses it
// for listcolsv[0].
Ref<ColumnStore> full()
{
    return columns({{{"Title"}, 170}, {{"Artist"}, 110}, {{"Album"}, 140}, {{"Time"}, 42}, {{"BPM"}, 55},
                    {{"My Rating"}, 82}});
}
Ref<ColumnStore> playLogWithAlbum()
{
    return columns({{{"Title"}, 170}, {{"Artist - Album"}, 170}, {{"Time"}, 42}, {{"Last Play"}, 170}});
}
// "Title - Artist" is a single name with a dash in it, unlike the list {"Title", "Artist",
// "Album"} in mainWithCounters, which gives one column three names.
Ref<ColumnStore> playLogShort() { return columns({{{"Title - Artist"}, 170}, {{"Time"}, 42}, {{"Last Play"}, 170}}); }
Ref<ColumnStore> filesWithAlbum() { return columns({{{"Title"}, 170}, {{"Artist - Album"}, 170}, {{"Time"}, 42}}); }
Ref<ColumnStore> filesShort() { return columns({{{"Title - Artist"}, 170}, {{"Time"}, 42}}); }
Ref<ColumnStore> filesWithSize() { return columns({{{"Title - Artist"}, 170}, {{"Time"}, 42}, {{"File Size"}, 42}}); }
Ref<ColumnStore> mainWithCounters() { return columns({{{"Title", "Artist", "Album"}, 170}, {{"PTime", "Idx", "Counter"}, 42}}); }
Ref<ColumnStore> mainPlain() { return columns({{{"Title", "Artist", "Album"}, 170}}); }

// The width of the screen windows are placed on, read anew at each use.
std::int64_t screenWidth() { return windowmod::CurrentScreen().width; }

Ref<TabClass> mainTab(const QString& name)
{
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->Name = name;
    return tab;
}

// Differs from mainTab in passing true to Constructor. The fields are assigned after that call, so
// the given values stand whatever it sets; without a collapsed list CollapsedDevices becomes
// empty.
Ref<TabClass> factorySubTab(const QString& name, const QList<QString>& shown, const QList<QString>& collapsed = {})
{
    auto tab = New<TabClass>();
    tab->Constructor(true);
    tab->Name = name;
    tab->Shown = shown;
    tab->CollapsedDevices = collapsed;
    return tab;
}

// Library and sources are on for every caller; the playlist is the one choice, true from deckTab
// and libraryTab, false from samplesTab.
void showAllAreas(TabClass& tab, bool playlist)
{
    tab.ShowLibrary(true);
    tab.ShowSources(true);
    tab.ShowPlaylist(playlist);
}

// Fills ShowLibrarySub by position from entry 0. A list shorter than the array leaves the later
// entries as they were; a list must never be longer than the array.
void setLibrarySub(TabClass& tab, std::initializer_list<bool> values)
{
    std::size_t i = 0;
    for (const bool value : values)
        tab.ShowLibrarySub[i++] = value;
}

// Works by position like setLibrarySub; each caller here passes four values, for entries 0 to 3.
void setPlaylistSub(TabClass& tab, std::initializer_list<bool> values)
{
    std::size_t i = 0;
    for (const bool value : values)
        tab.ShowPlaylistSub[i++] = value;
}

// "Auto" and "Manual": playback and deck panels over the three boxes, the
// main playlist beside the devices on a screen wider than 1270 pixels.
Ref<TabClass> deckTab(const QString& name, bool automatic)
{
    Ref<TabClass> tab = mainTab(name);
    tab->Collapsible = true;
    showAllAreas(*tab, true);
    if (automatic)
        tab->Shown = {QStringLiteral("Playback Ctrl"), QStringLiteral("Current Song"), QStringLiteral("Main Adjust"),
                      QStringLiteral("Decks AB Alternative"), QStringLiteral("Sub-Tabs A")};
    else
        tab->Shown = {QStringLiteral("Playback Ctrl"), QStringLiteral("Decks AB"), QStringLiteral("Sub-Tabs A")};
    // The clear has to come before the appends. "Auto" then gets Transition, Mixer, Effects, Main
    // Effects and Samples in that order, "Manual" the same without Transition.
    tab->devtabs[0]->Clear();
    if (automatic)
        tab->devTab0Append(factorySubTab(QStringLiteral("Transition"),
                                  {QStringLiteral("Transition Editor"), QStringLiteral("Mixer")}, {QStringLiteral("Mixer")}));
    tab->devTab0Append(factorySubTab(QStringLiteral("Mixer"), {QStringLiteral("Mixer")}));
    tab->devTab0Append(factorySubTab(QStringLiteral("Effects"), {QStringLiteral("Effects 1")}));
    tab->devTab0Append(factorySubTab(QStringLiteral("Main Effects"), {QStringLiteral("Effects 2")}));
    tab->devTab0Append(
        factorySubTab(QStringLiteral("Samples"), {QStringLiteral("Samples"), QStringLiteral("Effects 3")}));
    tab->EffectIndex = {0, 2, 4};
    // Seven values cover entries 0 to 6. Entry 7 is not touched and keeps what mainTab left there;
    // entry 8 is set by itself below.
    setLibrarySub(*tab, {false, false, false, false, true, true, true});
    tab->ShowLibrarySub[8] = true;
    setPlaylistSub(*tab, {false, true, true, true});
    tab->listcolsv[0] = full();
    tab->listcolsv[1] = playLogWithAlbum();
    tab->listcolsv[2] = automatic ? filesWithAlbum() : filesShort();
    tab->SubListColumns = mainWithCounters();
    tab->PlacementIndexval = {0, 1, 2};
    tab->PlacementWidth[0] = 144;
    tab->PlacementWidth[1] = 200;
    // The first and last widths together make the screen width: a screen of 1920 gives 144 and
    // 1776.
    tab->PlacementWidth[2] = screenWidth() - 144;
    // The comparison is strict, so a screen of exactly 1270 gets 0. As TabDesignClass reads these
    // values, 2 stands the last box beside the devices at full screen height, and 0 keeps all
    // three boxes in one row.
    tab->NextToDevices(screenWidth() > 1270 ? 2 : 0);
    return tab;
}

// "Library": the three boxes alone, the library with its column browser and
// side editor.
Ref<TabClass> libraryTab()
{
    Ref<TabClass> tab = mainTab(QStringLiteral("Library"));
    showAllAreas(*tab, true);
    tab->BrowserHeight = 300;
    // Nine values set entries 0 to 8 outright. Entry 2 is on in this tab and off in the other
    // three.
    setLibrarySub(*tab, {false, false, true, false, true, true, true, true, true});
    setPlaylistSub(*tab, {false, false, false, false});
    // Only set 0 is given here; listcolsv[1], listcolsv[2] and Shown stay as mainTab left them.
    tab->listcolsv[0] = full();
    tab->SubListColumns = mainPlain();
    tab->PlacementIndexval = {0, 1, 2};
    tab->PlacementWidth[0] = 144;
    // 322 is 144 + 178, the two fixed widths, so the three add up to the screen: 144 + 1598 + 178
    // for a width of 1920.
    tab->PlacementWidth[1] = screenWidth() - 322;
    tab->PlacementWidth[2] = 178;
    return tab;
}

// "Samples": the sample players and their effects over the sources and the
// library.
Ref<TabClass> samplesTab()
{
    Ref<TabClass> tab = mainTab(QStringLiteral("Samples"));
    showAllAreas(*tab, false);
    tab->BrowserHeight = 300;
    setLibrarySub(*tab, {false, false, false, false, true, true, true, false, false});
    setPlaylistSub(*tab, {false, false, false, false});
    tab->listcolsv[0] = full();
    tab->listcolsv[1] = playLogShort();
    tab->listcolsv[2] = filesWithSize();
    tab->SubListColumns = mainPlain();
    tab->PlacementIndexval = {0, 1, 2};
    tab->PlacementWidth[0] = 144;
    tab->PlacementWidth[1] = screenWidth() - 322;
    tab->PlacementWidth[2] = 178;
    tab->Shown = {QStringLiteral("Samples"), QStringLiteral("Effects 3")};
    // Only the third effect index is set, to the same 4 that deckTab uses there; the first two
    // keep what mainTab left.
    tab->EffectIndex[2] = 4;
    return tab;
}

} // namespace

void App::CreateDefaultTabs()
{
    // Emptying the list first makes a repeated call replace the tabs instead of adding a second
    // set. The appends below fix the order: Auto is index 0, Manual 1, Library 2 and Samples 3.
    Globals::MainTabs.clear();
    Globals::tabs62created = true;
    Globals::MainTabs.append(deckTab(QStringLiteral("Auto"), true));
    Globals::MainTabs.append(deckTab(QStringLiteral("Manual"), false));
    Globals::MainTabs.append(libraryTab());
    Globals::MainTabs.append(samplesTab());
}
