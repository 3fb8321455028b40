// The column browser's model and column lists: the values and counts each
// column lists, choices made by clicks on the canvas narrowing the list and
// the columns to the right, the fall-back to row 0, the count threshold,
// the context menu and its choices, and the release of the browser.
#include "tests/ui/librarypanels/browsertest.h"

#include "model/lists/views/browserkeys.h"
#include "tests/platform/qstring_printer.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/lists/piclistsc.h"
#include "ui/main/maw.h"

using namespace browsertest;

namespace {

using Browser = browsertest::Fixture;

TEST_F(Browser, EachColumnListsItsValuesWithCountsInTextOrder)
{
    place(600, 160);
    loadLibrary();

    EXPECT_EQ(rows(0), (QStringList{"---", "Jazz (4)", "Pop (3)", "Rock (5)"}));
    EXPECT_EQ(rows(1), (QStringList{"---", "Ann (4)", "Bob (2)", "Cal (4)", "Dee (2)"}));
    // The value without text sorts first and shows its count alone.
    EXPECT_EQ(rows(2), (QStringList{"---", " (1)", "Blue (3)", "Day (1)", "Night (3)", "Red (2)", "Sun (2)"}));
    EXPECT_EQ(browser->List[1]->Value[1], pool(1, "Ann"));
    EXPECT_EQ(browser->List[1]->Count, (std::vector<std::int64_t>{0, 4, 2, 4, 2}));
    // GetValues leaves the counts aligned with the values it returns.
    EXPECT_EQ(browser->GetValues(0), (std::vector<std::int64_t>{pool(3, "Jazz"), pool(3, "Pop"), pool(3, "Rock")}));
    EXPECT_EQ(browser->tempCount, (std::vector<std::int64_t>{4, 3, 5}));
    // Nothing chosen: row 0 stands selected in every column.
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_TRUE(browser->List[c]->Selected(0)) << "column " << c;
        EXPECT_FALSE(browser->List[c]->Selected(1)) << "column " << c;
    }
    EXPECT_EQ(list->ListCount(), 12);

    // With counts off the names stand alone; the value without text is empty.
    prefmo::browserwCounts = 1;
    EXPECT_EQ(rows(2)[1], QString());
    EXPECT_EQ(rows(0), (QStringList{"---", "Jazz", "Pop", "Rock"}));
}

TEST_F(Browser, ClickingAGenreNarrowsTheArtistsAndTheTrackListOnly)
{
    place(600, 160);
    loadLibrary();
    ASSERT_TRUE(browser->ListView[0]->s_Visibleget());
    click(rowPoint(0, 3)); // "Rock (5)"

    EXPECT_EQ(view->browsel[0], (QHash<std::int64_t, bool>{{pool(3, "Rock"), true}}));
    EXPECT_EQ(list->ListCount(), 5);
    // The chosen column keeps its rows; the next ones count Rock alone.
    EXPECT_EQ(rows(0), (QStringList{"---", "Jazz (4)", "Pop (3)", "Rock (5)"}));
    EXPECT_TRUE(browser->List[0]->Selected(3));
    EXPECT_FALSE(browser->List[0]->Selected(0));
    EXPECT_EQ(rows(1), (QStringList{"---", "Ann (3)", "Bob (2)"}));
    EXPECT_EQ(rows(2), (QStringList{"---", "Blue (3)", "Red (2)"}));

    // An artist narrows further; then Jazz drops the artist no Jazz track
    // carries, and column 1 falls back to row 0.
    click(rowPoint(1, 2)); // "Bob (2)"
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(rows(2), (QStringList{"---", "Blue (2)"}));
    click(rowPoint(0, 1)); // "Jazz (4)"
    EXPECT_TRUE(view->browsel[1].isEmpty());
    EXPECT_EQ(rows(1), (QStringList{"---", "Cal (4)"}));
    EXPECT_TRUE(browser->List[1]->Selected(0));
    EXPECT_EQ(browser->List[1]->firstselected(), 0);
    EXPECT_EQ(list->ListCount(), 4);

    // Row 0 lets everything through again.
    click(rowPoint(0, 0));
    EXPECT_TRUE(view->browsel[0].isEmpty());
    EXPECT_EQ(list->ListCount(), 12);
    EXPECT_EQ(rows(1).size(), 5);
}

TEST_F(Browser, AStaleChoiceStaysWhileASearchIsSet)
{
    struct Case {
        QString search;
        bool keptChoice;
    };
    for (const Case& c : {Case{QString(), false}, Case{QStringLiteral("song"), true}}) {
        view->SearchString(c.search);
        view->browsel[1] = {{pool(1, "Nobody"), true}};
        list->LoadPlaylist(view, -1);
        browser->LoadItems(1, false, 0);
        EXPECT_EQ(!view->browsel[1].isEmpty(), c.keptChoice) << c.search.toStdString();
        EXPECT_EQ(browser->List[1]->firstselected(), c.keptChoice ? -1 : 0) << c.search.toStdString();
        view->browsel[1].clear();
    }
}

TEST_F(Browser, SelectionsLiveInTheShownView)
{
    loadLibrary();
    const std::int64_t rock = pool(3, "Rock");
    EXPECT_TRUE(browser->GetSelected(0, -2));
    browser->SetSelected(0, rock, true);
    EXPECT_FALSE(browser->GetSelected(0, -2));
    EXPECT_TRUE(browser->GetSelected(0, rock));
    // Deselecting row 0 or a value not chosen changes nothing.
    browser->SetSelected(0, -2, false);
    browser->SetSelected(0, pool(3, "Pop"), false);
    EXPECT_EQ(view->browsel[0].size(), 1);
    browser->SetSelected(0, -2, true);
    EXPECT_TRUE(view->browsel[0].isEmpty());

    // Another view keeps its own choices.
    auto other = New<plitlivie>(playlist);
    other->browsel[0] = {{rock, true}};
    list->LoadPlaylist(other, -1);
    EXPECT_EQ(list->ListCount(), 5);
    EXPECT_TRUE(browser->List[0]->Selected(3));
    list->LoadPlaylist(view, -1);
    EXPECT_EQ(list->ListCount(), 12);
    EXPECT_TRUE(browser->List[0]->Selected(0));
}

// Threshold 3 over counts 5, 2, 3, 1 (values 101 to 104).
TEST_F(Browser, TheCountThresholdLeavesOutRarerValues)
{
    loadLibrary();
    const Ref<BrowserListbox> column = browser->List[2];
    const std::vector<std::int64_t> values{101, 102, 103, 104};
    const std::vector<std::int64_t> counts{5, 2, 3, 1};
    struct Case {
        std::int64_t threshold;
        std::vector<std::int64_t> kept;
        QString allRow;
    };
    const Case cases[] = {
        {0, {-2, 101, 102, 103, 104}, "---"},
        {1, {-2, 101, 102, 103, 104}, "---"},
        {3, {-2, 101, 103}, "--- >=3"},
        {6, {-2}, "--- >=6"},
    };
    for (const Case& c : cases) {
        prefmo::browsernfilt = c.threshold;
        view->browsel[2] = {{103, true}};
        const std::int64_t result = column->Load(values, false, 1, counts);
        EXPECT_EQ(column->Value, c.kept) << "threshold " << c.threshold;
        EXPECT_EQ(column->ListCount(), std::int64_t(c.kept.size())) << "threshold " << c.threshold;
        EXPECT_EQ(column->RowText(0), c.allRow) << "threshold " << c.threshold;
        // Only the third value is chosen; left out, nothing listed is.
        const bool listed = c.threshold <= 3;
        EXPECT_EQ(result, listed ? 0 : 1) << "threshold " << c.threshold;
        if (listed) {
            EXPECT_EQ(column->firstselected(), c.threshold == 3 ? 2 : 3);
            EXPECT_EQ(column->Lastselected(), column->firstselected());
            EXPECT_EQ(column->Selcount(), 1);
        }
    }
    // No values: no rows at all, and 0.
    EXPECT_EQ(column->Load({}, false, 0, {}), 0);
    EXPECT_EQ(column->ListCount(), 0);
    EXPECT_EQ(column->Value, (std::vector<std::int64_t>{-2}));
}

TEST_F(Browser, TheContextMenuOffersTheKeysAndTheThresholds)
{
    loadLibrary();
    prefmo::browsernfilt = 4;
    const Ref<DMenu> menu = browser->List[1]->BuildMenu();
    EXPECT_EQ(menu->name, QStringLiteral("browser key reset"));
    EXPECT_EQ(menu->extra.IntegerValue(), 1);
    EXPECT_EQ(menu->returnto(), Ref<sc>(browser));
    ASSERT_EQ(menu->CoUNT(), 24);
    QStringList titles, checked;
    for (std::size_t i = 0; i < 22; ++i) {
        titles.append(menu->Items[i]->text);
        if (menu->Items[i]->Checked)
            checked.append(menu->Items[i]->text);
    }
    EXPECT_EQ(titles, (QStringList{"Album", "Artist", "Bit Rate", "Comment", "Composer", "Custom 1", "Custom 2",
                                   "Custom 3", "Custom 4", "Custom 5", "Disc", "Ext", "Folder", "Genre",
                                   "Grouping", "Mins", "Parent Folder", "Title", "Type 1", "Type 2", "Volume",
                                   "Year"}));
    EXPECT_EQ(checked, QStringList{"Artist"});
    EXPECT_TRUE(menu->Items[22]->Separator);
    EXPECT_EQ(menu->Items[23]->text, QStringLiteral("At Least"));
    const Ref<DMenu> sub = menu->Items[23]->SubMenu;
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->name, QStringLiteral("browser n filt"));
    EXPECT_EQ(sub->returnto(), Ref<sc>(browser));
    ASSERT_EQ(sub->CoUNT(), 10);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ(sub->Items[i]->Checked, i == 3) << sub->Items[i]->text.toStdString();
}

// A context click on a library column opens its menu on the main window's
// canvas and chooses nothing; the choice handed back goes to the browser.
TEST_F(Browser, AContextClickOpensTheKeyMenuOnTheMainWindowsCanvas)
{
    place(600, 160);
    Globals::mainWindow = New<maw>();
    Globals::mainWindow->interf = canvas;
    loadLibrary();
    const QPoint at = rowPoint(0, 2);
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, at);
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, at);
    const Ref<DMenu> menu = canvas->CurrentMenu;
    Globals::mainWindow = nullptr;
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->name, QStringLiteral("browser key reset"));
    EXPECT_EQ(menu->extra.IntegerValue(), 0);
    EXPECT_TRUE(view->browsel[0].isEmpty()) << "a context click chooses nothing";
    EXPECT_TRUE(browser->List[0]->Selected(0));

    menu->SelectedItem(0); // "Album"
    menu->returnto()->MenuSelection(menu);
    EXPECT_EQ(tab->BrowserKey[0], QStringLiteral("Album"));
    EXPECT_EQ(list->browserkeyl[0], 2);
    EXPECT_EQ(rows(0)[1], QStringLiteral(" (1)"));
}

Ref<DMenu> chosen(const QString& name, const QString& item, std::int64_t column)
{
    auto menu = New<DMenu>();
    menu->name = name;
    menu->AddItem(QStringLiteral("x"), QString());
    menu->AddItem(item, QString());
    menu->extra = column;
    menu->SelectedItem(1);
    return menu;
}

TEST_F(Browser, AKeyChoiceResetsOnlyItsColumnAndReloads)
{
    loadLibrary();
    view->browsel[0] = {{pool(3, "Rock"), true}};
    view->browsel[1] = {{pool(1, "Ann"), true}};
    view->browsel[2] = {{pool(2, "Red"), true}};
    const int before = list->refills;
    browser->Event_MenuSelectionev(chosen(QStringLiteral("browser key reset"), QStringLiteral("Year"), 1));
    EXPECT_EQ(tab->BrowserKey[1], QStringLiteral("Year"));
    EXPECT_EQ(tab->BrowserKey[0], QStringLiteral("Genre"));
    EXPECT_TRUE(view->browsel[1].isEmpty());
    EXPECT_EQ(view->browsel[0].size(), 1);
    EXPECT_EQ(view->browsel[2].size(), 1);
    EXPECT_EQ(list->refills, before + 1);
    EXPECT_EQ(list->browserkeyl[1], 22);

    // A threshold from the submenu, read as a number; other menus do nothing.
    browser->Event_MenuSelectionev(chosen(QStringLiteral("browser n filt"), QStringLiteral("7"), 1));
    EXPECT_EQ(prefmo::browsernfilt, 7);
    EXPECT_EQ(list->refills, before + 2);
    browser->Event_MenuSelectionev(chosen(QStringLiteral("something else"), QStringLiteral("Album"), 1));
    EXPECT_EQ(tab->BrowserKey[1], QStringLiteral("Year"));
    EXPECT_EQ(prefmo::browsernfilt, 7);
    EXPECT_EQ(list->refills, before + 2);

    // A disk folder's listing keeps its keys in the file-browser set.
    list->LoadPlaylist(New<plitlivie>(New<filebrowserplitli>()), -1);
    browser->Event_MenuSelectionev(chosen(QStringLiteral("browser key reset"), QStringLiteral("Folder"), 0));
    EXPECT_EQ(tab->BrowserKeyfb[0], QStringLiteral("Folder"));
    EXPECT_EQ(tab->BrowserKey[0], QStringLiteral("Genre"));
}

// The picture list's browser keeps its keys in the settings and shows its
// menu on the canvas it sits on.
TEST_F(Browser, APictureListBrowserKeepsItsKeysInTheSettings)
{
    auto pictures = New<piclistsc>();
    browser->weblist = pictures;
    place(600, 160);
    loadLibrary();
    const QPoint at = rowPoint(1, 1);
    QTest::mousePress(canvas->canvas(), Qt::RightButton, {}, at);
    QTest::mouseRelease(canvas->canvas(), Qt::RightButton, {}, at);
    ASSERT_TRUE(canvas->CurrentMenu);
    QStringList checked;
    for (const Ref<DMenuitem>& item : canvas->CurrentMenu->Items)
        if (item->Checked)
            checked.append(item->text);
    EXPECT_EQ(checked, QStringList{"Folder"});
    EXPECT_TRUE(view->browsel[1].isEmpty()) << "a context click chooses nothing";

    browser->Event_MenuSelectionev(chosen(QStringLiteral("browser key reset"), QStringLiteral("Genre"), 1));
    EXPECT_EQ(prefmo::browserKeyWeb(1), 3);
    EXPECT_EQ(tab->BrowserKey[1], QStringLiteral("Artist"));
}

TEST_F(Browser, ReleaseBreaksTheLinksBackToTheBrowser)
{
    auto pictures = New<piclistsc>();
    browser->weblist = pictures;
    browser->prepareToClose();
    for (const Ref<BrowserListbox>& column : browser->List)
        EXPECT_FALSE(column->Parent.Get());
    EXPECT_FALSE(browser->weblist.Get());
    EXPECT_FALSE(browser->List[0]->owner.Get());
}

} // namespace

namespace {

// A picture list's song list refills its own browser's columns 0 and 1 by
// the picture-list keys ("Parent Folder", "Folder"), never column 2.
TEST_F(Browser, APictureListsSongListRefillsItsOwnBrowser)
{
    auto pictures = New<piclistsc>();
    auto songs = New<songListsc>();
    songs->Construct();
    songs->weblist = pictures;
    pictures->brow = browser;
    browser->weblist = pictures;
    browser->lister = songs;
    for (qsizetype i = 0; i < playlist->itemvalue.size(); ++i) {
        playlist->itemvalue[i]->oso->dictn[13] = dcst::set(13, i < 8 ? QStringLiteral("Music") : QStringLiteral("Old"));
        playlist->itemvalue[i]->oso->dictn[12] = dcst::set(12, QStringLiteral("F%1").arg(i % 3));
    }
    songs->LoadPlaylist(New<plitlivie>(playlist), -1);
    EXPECT_EQ(rows(0), (QStringList{"---", "Music (8)", "Old (4)"}));
    EXPECT_EQ(rows(1), (QStringList{"---", "F0 (4)", "F1 (4)", "F2 (4)"}));
    EXPECT_EQ(browser->List[2]->ListCount(), 0);
    EXPECT_EQ(list->refills, 0) << "the library list's refill is not asked";
    pictures->brow = nullptr;
    songs->weblist = nullptr;
}

} // namespace
