// The canvas menus' choices as the main window's canvas raises them: a menu
// is shown on the window's own canvas and stopped with an item chosen, and
// the window routes the choice by the menu's name: the song-list menu and
// its submenus, the file options and duplicates, the playlist-files menu of
// a deck or control, the source list's and the main playlist's menus, the
// adjust pads and the pop-up step, the transition view's filters, an
// effect's preset saves and the menu bar's flash.
#include "tests/ui/commands/canvas/canvastest.h"
#include "tests/ui/songlist/edittest.h"

#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/effects/effe.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "platform/exceptions.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/library/fileops/fileoperations.h"
#include "ui/library/singlefilebrowserwin.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "model/library/tabmodule.h"
#include "ui/library/tabs/librarymoves.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlist/listduplicates.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/menus/mawmenubarc.h"
#include "ui/transitions/transviewsc.h"
#include "tests/ui/kit/menus/chosenrow.h"
#include "tests/support/mawrequests.h"

#include <QTest>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A control that keeps the entries it is asked to open.
class Opener : public sc {
public:
    void openPlitev(const Ref<plit>& entry) override { opened.push_back(entry); }
    std::vector<Ref<plit>> opened;
};

Ref<DMenu> menuNamed(const QString& name, std::initializer_list<const char*> texts,
                     const platform::Variant& extra = {})
{
    auto menu = New<DMenu>();
    menu->name = name;
    for (const char* text : texts)
        menu->AddItem(QString::fromUtf8(text), QString());
    menu->extra = extra;
    return menu;
}

class CanvasMenus : public canvastest::Fixture {
protected:
    void SetUp() override
    {
        canvastest::Fixture::SetUp();
        list = mawra::sublist;
        other = guitest::mainPlaylistOf({canvastest::entry(QStringLiteral("elsewhere"))});
        maw::songlistMenuHandOvers = 0;
        maw::songlistMenuHandedOver = nullptr;
        FileBrowserModule::conversionlist.clear();
        FileBrowserModule::movecopytotemp.clear();
        FileBrowserModule::convertListStartCalls = 0;
        savedTrash = prefmo::trashplaylist;
        prefmo::trashplaylist = New<plitli>();
    }
    void TearDown() override
    {
        FileBrowserModule::conversionlist.clear();
        FileBrowserModule::movecopytotemp.clear();
        prefmo::trashplaylist = savedTrash;
        Globals::SetMixMode(true, 0);
        mawra::pla.clear();
        canvastest::Fixture::TearDown();
    }
    // The song-list menu of the main playlist with the submenu hung on it.
    Ref<DMenu> songlistMenuWith(const Ref<DMenu>& submenu)
    {
        auto top = menuNamed(QStringLiteral("songlistMenu"), {"Load to left deck", "Marked As", "Color"}, list);
        top->Items[1]->SubMenu = submenu;
        return top;
    }
    std::vector<Ref<plit>> rows(std::initializer_list<std::int64_t> numbers) const
    {
        std::vector<Ref<plit>> entries;
        for (const std::int64_t n : numbers)
            entries.push_back(list->plit(n));
        return entries;
    }

    Ref<songListsc> list;
    Ref<songListsc> other;
    Ref<plitli> savedTrash;
};

} // namespace

TEST_F(CanvasMenus, TheSongListMenuAndItsSubmenusOfThatNameGoToItsHandlerWhateverTheCase)
{
    // A click on an item of the menu itself, on the canvas.
    const Ref<DMenu> top = menuNamed(QStringLiteral("songlistMenu"), {"Load to left deck", "Set Playlist Start"}, list);
    canvas->ShowMenu(top, 20, 20);
    const QPoint row(int(top->left + 30), int(top->top + top->ItemTop[1] + top->RowHeight() / 2));
    QTest::mouseMove(canvas->canvas(), row);
    // Past the double-click time, a release on the highlighted row chooses.
    clock.advanceTicks(30);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, row);
    ASSERT_EQ(maw::songlistMenuHandOvers, 1) << "the click on the row chose it";
    EXPECT_EQ(maw::songlistMenuHandedOver.Get(), top);
    EXPECT_EQ(top->SelectedItem(), 1);

    // A submenu named in other letters goes there as itself. Its move runs
    // between the main playlist and Requests, which the panel needs.
    mawra::requestsbox = other;
    auto panel = New<plistertsyd>();
    panel->Item = list;
    mawra::sublistview = panel;
    const Ref<DMenu> sub = menuNamed(QStringLiteral("SonglistMenu"), {"Add to Requests", "Move to Requests"});
    choose(songlistMenuWith(sub), 1, sub);
    EXPECT_EQ(maw::songlistMenuHandOvers, 2);
    EXPECT_EQ(maw::songlistMenuHandedOver.Get(), sub);
    mawra::sublistview = nullptr;
    mawra::requestsbox = nullptr;

    // A name is compared whole; the library submenus go to their moves.
    choose(songlistMenuWith(menuNamed(QStringLiteral("songlistMenus"), {"x"})), 0,
           menuNamed(QStringLiteral("songlistMenus"), {"x"}));
    // The songs selected in the library list join library 2; the playlist
    // move looks for the source list, which is not there.
    const QList<Ref<plitLibrary>> savedLibraries = tabmodule::libraries();
    const qsizetype savedCurrent = tabmodule::curlib;
    tabmodule::libraries() = {New<plitLibrary>(), New<plitLibrary>(), New<plitLibrary>()};
    tabmodule::curlib = 0;
    tabmodule::libraryPlaylist()->itemvalue = {canvastest::entry(QStringLiteral("moved"))};
    mawra::tlist = New<songListsc>();
    mawra::tlist->Construct();
    mawra::tlist->Current = tabmodule::libraryPlaylistView();
    mawra::tlist->Load(0);
    mawra::tlist->SetSelection(0, 1);
    choose(menuNamed(QStringLiteral("move songs menu"), {"Main Library", "Second", "Third"}), 2);
    EXPECT_THROW(choose(menuNamed(QStringLiteral("move playlists menu"), {"Main Library", "Second"}), 1),
                 platform::MissingObjectException);
    EXPECT_EQ(maw::songlistMenuHandOvers, 2) << "neither went to the song-list menu's handler";
    EXPECT_EQ(tabmodule::libraries()[2]->library->itemvalue.size(), 1);
    EXPECT_TRUE(tabmodule::libraryPlaylist()->itemvalue.isEmpty());
    mawra::tlist = nullptr;
    tabmodule::libraries() = savedLibraries;
    tabmodule::curlib = savedCurrent;
}

TEST_F(CanvasMenus, MarkingColourAndGroupingActOnTheListOfTheTopMenu)
{
    // Each submenu carries another list in its own extra, which must stay
    // untouched: the song list rides on the top menu.
    select(1, 2);
    other->SetSelection(0, 1);
    const Ref<plit> untouched = other->plit(0);
    const auto markAs = menuNamed(QStringLiteral("mark as"),
                                  {"None", "Overline", "Strikeout", "Underline", "Line", "Lined", "Boxed", "Backwards",
                                   "Ovoid", "UPPERCASE", "Hidden"},
                                  other);
    const auto marks = [this] { return edittest::marksOf(*list); };
    chooseText(songlistMenuWith(markAs), QStringLiteral("Hidden"), markAs);
    EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 10, 10, 0, 0})) << "the selected rows' songs";
    chooseText(songlistMenuWith(markAs), QStringLiteral("Hidden"), markAs);
    EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 10, 10, 0, 0})) << "the menu sets, it does not toggle";
    chooseText(songlistMenuWith(markAs), QStringLiteral("None"), markAs);
    EXPECT_EQ(marks(), (std::vector<std::int64_t>{0, 0, 0, 0, 0}));

    const auto colour = menuNamed(QStringLiteral("songlistcolor"), {"None", "-", "Red", "Blue"}, other);
    struct ColourCase {
        const char* item;
        std::int64_t stored;
    };
    for (const ColourCase& c : {ColourCase{"Red", 1}, ColourCase{"Blue", 2}, ColourCase{"None", 0}}) {
        chooseText(songlistMenuWith(colour), QString::fromUtf8(c.item), colour);
        EXPECT_EQ(list->plit(1)->ColorIndex, c.stored) << c.item;
        EXPECT_EQ(list->plit(2)->ColorIndex, c.stored) << c.item;
        EXPECT_EQ(list->plit(0)->ColorIndex, 0) << c.item;
    }

    // "Type 2" of the selected rows of the top menu's list; the submenu's
    // own list keeps its songs as they were.
    const auto type2 = menuNamed(QStringLiteral("groupingtype"), {"None", "Rock", "-", "Other...", "Edit List..."}, other);
    type2->extra2 = 1;
    select(1, 2);
    const std::vector<Ref<plit>> picked = rows({1, 2});
    chooseText(songlistMenuWith(type2), QStringLiteral("Rock"), type2);
    for (const Ref<plit>& e : picked) {
        EXPECT_EQ(e->gtypeB(), QStringLiteral("Rock")) << "the kind of Type 2";
        EXPECT_EQ(e->gtype(), QString());
    }
    EXPECT_EQ(list->plit(0)->gtypeB(), QString()) << "an unselected row";
    EXPECT_EQ(other->plit(0)->gtypeB(), QString());
    chooseText(songlistMenuWith(type2), QStringLiteral("None"), type2);
    for (const Ref<plit>& e : picked)
        EXPECT_EQ(e->gtypeB(), QString()) << "None clears the value";

    // Every edit went to the top menu's list, none to the submenus' own.
    EXPECT_EQ(untouched->oso->markedas, 0);
    EXPECT_EQ(untouched->ColorIndex, 0);
    EXPECT_EQ(maw::songlistMenuHandOvers, 0) << "the submenus are not the song-list menu's own";
}

TEST_F(CanvasMenus, TheFileOptionsHandTheSelectedEntriesOn)
{
    const auto options = menuNamed(QStringLiteral("file rclickopts"),
                                   {"Move to Trash...", "Move to...", "Copy to...", "Add to Conversion List (4)",
                                    "Add to Conversion List, Convert...", "Convert List..."});
    select(1, 2);
    ASSERT_EQ(list->Selectedplits(), rows({1, 2}));

    chooseText(songlistMenuWith(options), QStringLiteral("Add to Conversion List (4)"), options);
    EXPECT_EQ(FileBrowserModule::conversionlist, QList<Ref<plit>>({list->plit(1), list->plit(2)}))
        << "the count in parentheses does not stop the item";
    EXPECT_EQ(FileBrowserModule::convertListStartCalls, 0);
    chooseText(songlistMenuWith(options), QStringLiteral("Add to Conversion List, Convert..."), options);
    EXPECT_EQ(FileBrowserModule::conversionlist.size(), 4);
    EXPECT_EQ(FileBrowserModule::convertListStartCalls, 1);

    // The entries are staged and the chooser asks for the folder of the
    // action (it draws with the skin's pictures).
    skintest::freshSkin();
    imageModul::UpdateSkin();
    for (const char* item : {"Move to...", "Copy to..."}) {
        SCOPED_TRACE(item);
        FileBrowserModule::movecopytotemp.clear();
        chooseText(songlistMenuWith(options), QString::fromLatin1(item), options);
        EXPECT_EQ(FileBrowserModule::movecopytotemp, QList<Ref<plit>>({list->plit(1), list->plit(2)}));
        ASSERT_TRUE(SingleFileBrowserWin::exists());
        const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        EXPECT_EQ(chooser->action, item[0] == 'M' ? QStringLiteral("move to") : QStringLiteral("copy to"));
        chooser->Closewin();
    }

    // No file of these entries is found: the entries wait on the trash
    // list.
    chooseText(songlistMenuWith(options), QStringLiteral("Move to Trash..."), options);
    EXPECT_EQ(prefmo::trashplaylist->itemvalue.size(), 2);

    // With nothing selected the conversion list stays and the trash list is
    // still emptied.
    select(-1, 0);
    ASSERT_TRUE(list->Selectedplits().empty());
    chooseText(songlistMenuWith(options), QStringLiteral("Add to Conversion List (4)"), options);
    EXPECT_EQ(FileBrowserModule::conversionlist.size(), 4);
    chooseText(songlistMenuWith(options), QStringLiteral("Move to Trash..."), options);
    EXPECT_EQ(prefmo::trashplaylist->itemvalue.size(), 0);
}

TEST_F(CanvasMenus, TheDuplicatesSearchTakesItsModeAndTheSwitchesFlipFromAbsent)
{
    const auto duplicates = menuNamed(QStringLiteral("list duplicates"),
                                      {"File Name", "File Name/Size", "File Size", "Full List", "-", "All Libs", "Not"},
                                      other);
    // The submenu's list shows two songs of one size under different names:
    // duplicates by size ("File Size"), not by name.
    struct KeepDuplicatesList {
        Ref<plitli> list = prefmo::duplTempList;
        Ref<plitlivie> view = prefmo::duplTempListView;
        ~KeepDuplicatesList()
        {
            prefmo::duplTempList = list;
            prefmo::duplTempListView = view;
        }
    } keep;
    prefmo::duplTempList = New<plitli>();
    prefmo::duplTempListView = New<plitlivie>(prefmo::duplTempList);
    const Ref<plitlivie> otherView = other->Current;
    other->Current->playlist->itemvalue[0]->oso->LibraryUniqueID = 1;
    const Ref<plit> again = canvastest::entry(QStringLiteral("again"));
    again->oso->LibraryUniqueID = 2;
    other->Current->playlist->itemvalue.append(again);
    chooseText(songlistMenuWith(duplicates), QStringLiteral("File Size"), duplicates);
    EXPECT_EQ(other->Current, prefmo::duplTempListView) << "this submenu carries its list itself";
    EXPECT_NE(list->Current, prefmo::duplTempListView);
    EXPECT_EQ(prefmo::duplTempList->itemvalue.size(), 2) << "the search by size";
    other->LoadPlaylist(otherView, -1);

    ASSERT_EQ(Globals::Prefs->Int(QStringLiteral("dupl all libs"), -1), -1) << "absent";
    for (const std::int64_t expected : {1, 0, 1}) {
        chooseText(songlistMenuWith(duplicates), QStringLiteral("All Libs"), duplicates);
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("dupl all libs"), -1), expected);
    }
    chooseText(songlistMenuWith(duplicates), QStringLiteral("Not"), duplicates);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("dupl not"), -1), 1);
    EXPECT_EQ(other->Current, otherView) << "the switches search nothing";
}

TEST_F(CanvasMenus, APlaylistEntryGoesToTheControlOrInAutomaticMixingToTheDecksRow)
{
    const Ref<plit> chosen = canvastest::entry(QStringLiteral("chosen"));
    auto files = menuNamed(QStringLiteral("viewplaylistfiles"), {"chosen"});
    files->Items[0]->Tag = chosen;

    // Opened for a control: the control takes it, whatever the mix mode.
    Globals::SetMixMode(true, 2);
    std::vector<Ref<plit>> five;
    for (int n = 0; n < 5; ++n)
        five.push_back(canvastest::entry(QStringLiteral("row %1").arg(n)));
    list = mawra::sublist = guitest::mainPlaylistOf(five);
    auto opener = New<Opener>();
    files->extra = opener;
    choose(files, 0);
    EXPECT_EQ(opener->opened, std::vector<Ref<plit>>{chosen});
    EXPECT_EQ(guitest::rowTitles(list).size(), 5) << "no deck's row changed";

    // Opened for main deck 1 in automatic mixing: the entry takes the place
    // of the deck's entry in the main playlist.
    mawra::pla = {New<ppla>(), New<ppla>()};
    Globals::NowPlaying = 0;
    Globals::otherdeck = 1;
    mawra::pla[1]->TheItem = list->plit(1);
    files->extra = mawra::pla[1];
    choose(files, 0);
    EXPECT_EQ(guitest::rowTitles(list), (QStringList{"row 0", "chosen", "row 2", "row 3", "row 4"}))
        << "the deck's former entry left its row";
}

TEST_F(CanvasMenus, TheSourceListAndInsertMenusReachTheirCommands)
{
    guitest::MawRequests requests;
    struct Case {
        const char* item;
        bool onPlaylist;
        std::array<std::int64_t, 2> playlistArgs, folderArgs;
    };
    // The numbered playlist or folder is made at once in the current library.
    const QList<Ref<plitLibrary>> savedLibraries = tabmodule::libraries();
    const qsizetype savedCurrent = tabmodule::curlib;
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    for (const Case& c : {Case{"New Playlist", false, {1, 1}, {0, 0}}, Case{"New Playlist", true, {1, 0}, {0, 0}},
                          Case{"New Folder", false, {0, 0}, {1, 1}}}) {
        requests.newPlaylistArgs = requests.newFolderArgs = {};
        tabmodule::curlibp()->playlist.clear();
        const auto sources =
            menuNamed(QStringLiteral("sourcelistmenu"), {"Copy", "Paste", "-", "Rename", "New Playlist", "New Folder"},
                      c.onPlaylist ? platform::Variant(New<plitli>()) : platform::Variant());
        chooseText(sources, QString::fromUtf8(c.item));
        EXPECT_EQ(requests.newPlaylistArgs, c.playlistArgs) << c.item << c.onPlaylist;
        EXPECT_EQ(requests.newFolderArgs, c.folderArgs) << c.item << c.onPlaylist;
        ASSERT_EQ(tabmodule::curlibp()->playlist.size(), 1) << c.item << c.onPlaylist;
        EXPECT_EQ(tabmodule::curlibp()->playlist[0]->Name(),
                  c.playlistArgs[0] ? QStringLiteral("Playlist 1") : QStringLiteral("Folder 1"));
    }
    tabmodule::libraries() = savedLibraries;
    tabmodule::curlib = savedCurrent;

    const auto insert = menuNamed(QStringLiteral("addtoplaylist"),
                                  {"Insert Pause Playlist", "Insert Fade Out", "Insert Silent Track...", "Insert Text..."});
    select(2, 1);
    choose(insert, 0);
    ASSERT_EQ(list->ListCount(), 6);
    EXPECT_EQ(list->plit(3)->Title(0), "Pause Playlist") << "below the selected row";
    ASSERT_FALSE(SilentTrackWin::exists() && SilentTrackWin::instance()->IsVisible());
    choose(insert, 2);
    ASSERT_TRUE(SilentTrackWin::exists());
    EXPECT_TRUE(SilentTrackWin::instance()->IsVisible());
    EXPECT_EQ(list->ListCount(), 6) << "the window inserts once it is answered";
    SilentTrackWin::instance()->Save(false);
}

TEST_F(CanvasMenus, APopUpButtonTakesTheRowAfterAnyRowButThePads)
{
    for (auto& pad : window->DualAdjustBackground)
        pad = New<DualAdjustsc>();
    // Choosing item 2 of "move songs menu" moves the (no) selected songs to
    // library 2.
    const QList<Ref<plitLibrary>> savedLibraries = tabmodule::libraries();
    tabmodule::libraries() = {New<plitLibrary>(), New<plitLibrary>(), New<plitLibrary>()};
    mawra::tlist = New<songListsc>();
    mawra::tlist->Construct();
    // A pad's choice becomes the target of the axis whose menu opened last
    // (X of grid 0 before any).
    struct Case {
        const char* name;
        std::int64_t expectedRow;
        std::array<std::int64_t, 2> padTargets;
    };
    for (const Case& c : {Case{"some popup", 2, {0, 0}}, Case{"move songs menu", 2, {0, 0}},
                          Case{"dual adjust 1", -1, {2, 0}}, Case{"Dual Adjust 2", -1, {0, 2}}}) {
        for (auto& pad : window->DualAdjustBackground)
            pad->ControlValue = {};
        auto popup = New<ChosenRow>();
        auto menu = menuNamed(QString::fromUtf8(c.name), {"a", "b", "c"});
        menu->popperra = popup;
        choose(menu, 2);
        EXPECT_EQ(popup->chosen, c.expectedRow) << c.name;
        EXPECT_EQ(window->DualAdjustBackground[0]->ControlValue[0][0], c.padTargets[0]) << c.name;
        EXPECT_EQ(window->DualAdjustBackground[1]->ControlValue[0][0], c.padTargets[1]) << c.name;
    }
    mawra::tlist = nullptr;
    tabmodule::libraries() = savedLibraries;
}

TEST_F(CanvasMenus, FadeFiltersPresetSavesAndTheMenuBarsFlash)
{
    // The transition view's filter menus set the shown transition's fades.
    auto view = New<transViewsc>();
    const Ref<plit> outgoing = canvastest::entry(QStringLiteral("out"));
    outgoing->transiv = New<ttransi>();
    view->item[0] = outgoing;
    const Ref<transViewsc> savedView = mawra::fadeview;
    mawra::fadeview = view;
    choose(menuNamed(QStringLiteral("FadeOutFilterFieldMenu"), {"Volume", "Lowpass", "Highpass"}), 2);
    choose(menuNamed(QStringLiteral("fadeinfilterfieldmenu"), {"Volume", "Lowpass", "Highpass"}), 1);
    EXPECT_EQ(outgoing->transi()->fadeouttypeval, 2);
    EXPECT_EQ(outgoing->transi()->fadeintypeval, 1);
    view->item[0] = nullptr;
    choose(menuNamed(QStringLiteral("FadeOutFilterFieldMenu"), {"Volume", "Lowpass", "Highpass"}), 0);
    EXPECT_EQ(outgoing->transi()->fadeouttypeval, 2) << "no transition shown, nothing set";
    // The transition the view loaded for editing is the one they set.
    view->transiv = New<ttransi>();
    choose(menuNamed(QStringLiteral("FadeOutFilterFieldMenu"), {"Volume", "Lowpass", "Highpass"}), 1);
    choose(menuNamed(QStringLiteral("fadeinfilterfieldmenu"), {"Volume", "Lowpass", "Highpass"}), 2);
    EXPECT_EQ(view->transiv->fadeouttypeval, 1);
    EXPECT_EQ(view->transiv->fadeintypeval, 2);
    mawra::fadeview = savedView;

    // The effect's preset menu: "Save" and "Name and Save..." go to its panel.
    // A panel that counts what it is asked to save.
    struct CountingPanel : effedisp {
        CountingPanel() : effedisp(QStringLiteral("TestDisplayClass")) {}
        void Savepreset() override { ++presetSaves; }
        void Savepresetname() override { ++namedPresetSaves; }
        std::int64_t presetSaves = 0;
        std::int64_t namedPresetSaves = 0;
    };
    auto effect = New<effe>(1, 0);
    const auto counting = New<CountingPanel>();
    effect->Displayp = counting;
    const auto presets = menuNamed(QStringLiteral("EffectPresetMenu"), {"Save", "Name and Save...", "-", "Make Default"},
                                   effect);
    choose(presets, 0);
    choose(presets, 1);
    choose(presets, 1);
    EXPECT_EQ(counting->presetSaves, 1);
    EXPECT_EQ(counting->namedPresetSaves, 2);
    effect->Displayp = nullptr;

    // A shortcut's menu title lights on the window's bar; another lights
    // nothing.
    auto bar = New<mawMenuBarc>(window);
    bar->Items = QStringList{QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Mix")};
    window->mawMenuBar = bar;
    clock.advanceTicks(5);
    canvas->FlashMenu(QStringLiteral("__Mix Menu"));
    EXPECT_EQ(bar->SelectedItem, 2);
    EXPECT_EQ(bar->FlashMenuTicks, platform::Ticks());
    canvas->FlashMenu(QStringLiteral("__Library Menu"));
    EXPECT_EQ(bar->FlashMenuTicks, 0);
    window->mawMenuBar = nullptr;
}
