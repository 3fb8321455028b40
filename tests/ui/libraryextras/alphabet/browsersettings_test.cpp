// The browser keys dialog on a real offscreen window with the generated
// skin, driven by QTest clicks and keys on its host canvas: opened from the
// Edit menu, its places and offered titles, keys chosen through a pop-up's
// menu, the ways it applies and closes, a reopening while open, and a
// reload that fails; a grab of the window.
#include "tests/ui/kit/dialogs/listdialogstest.h"
#include "tests/ui/libraryextras/extrasscreens.h"
#include "tests/ui/songlist/coretest.h"
#include "tests/ui/songlist/painttest.h"

#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "tests/support/guiapp.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/browsers/browsersettingswin.h"
#include "base/values/tabclass.h"
#include "model/lists/columns.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QPointer>

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// A library list that counts its loads: every load hands its browser
// columns over once, from the first.
class CountingList : public songListsc {
public:
    // The base method is not called, so a load does not fill any browsers through here. Calls that
    // start at a later browser pass without being counted.
    void UpdateBrowsere(std::int64_t first) override
    {
        if (first == 0)
            ++loads;
    }
    int loads = 0;
};

// The order matters as well as the titles: a title's position here is its row in the pop-up menu,
// which choose() uses to steer the arrow keys.
const QStringList offered = {"Album",    "Artist",   "Bit Rate", "Comment",  "Composer",      "Custom 1",
                             "Custom 2", "Custom 3", "Custom 4", "Custom 5", "Disc",          "Ext",
                             "Folder",   "Genre",    "Grouping", "Mins",     "Parent Folder", "Title",
                             "Type 1",   "Type 2",   "Volume",   "Year"};

class BrowserKeys : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        Colormods::LoadColors();
        // Held in an optional so that it is built after the base set-up and can be destroyed
        // before the base tear-down.
        surroundings.emplace();
        tab = New<TabClass>();
        tab->Constructor(false);
        Globals::ctab = tab;
        Globals::mainWindow = New<maw>();
        list = New<CountingList>();
        list->Construct();
        auto playlist = Module2::NewEditPlaylist();
        for (int n = 0; n < 3; ++n)
            playlist->itemvalue.append(New<plit>(New<Song>()));
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        // The load just above belongs to the set-up, so the count starts again from zero for the
        // test.
        list->loads = 0;
        mawra::tlist = list;
    }
    void TearDown() override
    {
        // The platform's close: it applies nothing.
        if (BrowserSettingsWin::exists())
            win()->window()->close();
        // Gives the closed window the chance to be deleted while the list and the main window
        // still exist.
        settle();
        mawra::tlist = nullptr;
        list->preparetoClose();
        Globals::mainWindow = nullptr;
        surroundings.reset();
        listdialogs::Fixture::TearDown();
    }
    static Ref<BrowserSettingsWin> open()
    {
        // Takes the same path as a user's menu choice. An exception from building the dialog
        // passes through to the caller.
        Globals::mainWindow->MainMenuSelection(nullptr, QStringLiteral("Browser Keys..."));
        return win();
    }
    static Ref<BrowserSettingsWin> win() { return BrowserSettingsWin::instance(); }
    QWidget* canvas() { return win()->Main->canvas(); }
    static QStringList shown()
    {
        QStringList texts;
        for (const auto& popup : win()->KeyPopup)
            texts << popup->Text();
        return texts;
    }
    // Reads the keys from the current tab, so it needs Globals::ctab to be set, whereas shown()
    // reads what the pop-ups display.
    static QStringList stored() { return {Globals::ctab->BrowserKey.begin(), Globals::ctab->BrowserKey.end()}; }
    // Opens the pop-up's menu with a click and picks the title with the
    // arrow keys and Return.
    void choose(std::size_t popup, const QString& title)
    {
        click(canvas(), *win()->KeyPopup[popup]);
        const Ref<DMenu> menu = win()->Main->CurrentMenu;
        // A failed assert leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(menu) << popup;
        EXPECT_EQ(menu->index, std::int64_t(popup));
        // The title has to be one of the offered ones, since a missing title gives row -1, which
        // is no row of the menu.
        const std::int64_t row = offered.indexOf(title);
        // One of the two loops does the work, depending on where the selection starts. From Artist
        // in row 1 to Year in row 21 it takes 20 presses of Down.
        while (menu->SelectedItem() < row)
            QTest::keyClick(canvas(), Qt::Key_Down);
        while (menu->SelectedItem() > row)
            QTest::keyClick(canvas(), Qt::Key_Up);
        QTest::keyClick(canvas(), Qt::Key_Return);
        EXPECT_FALSE(win()->Main->CurrentMenu);
    }

    std::optional<coretest::ListSurroundings> surroundings;
    Ref<TabClass> tab;
    Ref<CountingList> list;
};

} // namespace

TEST_F(BrowserKeys, OpensFromTheEditMenuWithTheTabsKeysAmongTheOfferedTitles)
{
    ASSERT_FALSE(BrowserSettingsWin::exists());
    open();
    ASSERT_TRUE(BrowserSettingsWin::exists());
    const Ref<BrowserSettingsWin> w = win();
    ASSERT_TRUE(w->window()->isVisible());
    EXPECT_EQ(w->window()->size(), QSize(240, 520));
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("Untitled"));
    EXPECT_FALSE(w->window()->Resizable());
    EXPECT_EQ(w->window()->pos(), QPoint((1440 - 240) / 2, (900 - 520) / 2)) << "centred on the screen";
    EXPECT_EQ(QRect(int(w->Bar->lef), int(w->Bar->topp), int(w->Bar->wid), int(w->Bar->hei)), QRect(0, 0, 240, 16));
    EXPECT_EQ(QRect(int(w->DoneButton->lef), int(w->DoneButton->topp), int(w->DoneButton->wid),
                    int(w->DoneButton->hei)),
              QRect(82, 482, 142, 22));
    EXPECT_EQ(w->DoneButton->Labeli, QStringLiteral("Done"));
    const char* captions[] = {"First Key", "Second Key", "Third Key"};
    for (std::size_t j = 0; j < 3; ++j) {
        const labelsc& caption = *w->NameCaption[j];
        // Each key takes 50 pixels of height: the captions start at 26, 76 and 126, and the
        // pop-ups 20 pixels below them.
        const int step = int(j) * 50;
        EXPECT_EQ(caption.TextValue, QString::fromLatin1(captions[j]));
        EXPECT_EQ(QRect(int(caption.lef), int(caption.topp), int(caption.wid), int(caption.hei)),
                  QRect(16, 26 + step, 170, 22));
        EXPECT_TRUE(caption.bold2nd && caption.IconColorb);
        EXPECT_EQ(caption.TextSize, 11);
        const Popupsc& popup = *w->KeyPopup[j];
        EXPECT_EQ(QRect(int(popup.lef), int(popup.topp), int(popup.wid), int(popup.hei)),
                  QRect(16, 46 + step, 170, 18));
        EXPECT_EQ(popup.Item, offered) << j << ": the 22 titles, no path key";
    }
    EXPECT_EQ(shown(), QStringList({"Genre", "Artist", "Album"})) << "a new tab's keys";
    EXPECT_EQ(BrowserSettingsWin::OfferedKeys(), offered);

    const QImage shot = grab(w->window());
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("browserkeys"), shot));
    const platform::Color back = w->window()->BackColor();
    // The point lies below the last pop-up, which ends at 164, and above the Done button at 482,
    // so nothing but background is there.
    EXPECT_EQ(shot.pixelColor(120, 300), QColor(back.red, back.green, back.blue)) << "the window's colour";
    const platform::Color icon = imageModul::iconColor();
    for (std::size_t j = 0; j < 3; ++j) {
        const QRect caption(16, 26 + int(j) * 50, 170, 22);
        EXPECT_GT(painttest::pixelsOf(shot, caption, icon), 10) << "caption " << j << " in the icon colour";
        const QRect popup(16, 46 + int(j) * 50, 170, 18);
        EXPECT_GT(painttest::inkAgainst(shot, popup, back), 500) << "pop-up " << j << " drawn";
    }
    EXPECT_EQ(list->loads, 0) << "opening applies nothing";

    // A click on the second pop-up opens its titles beside it, the stored
    // key checked; Escape closes the menu and leaves the dialog.
    click(canvas(), *w->KeyPopup[1]);
    const Ref<DMenu> menu = w->Main->CurrentMenu;
    ASSERT_TRUE(menu);
    // The second pop-up starts at (16, 96), and its menu opens 11 pixels further left and 6
    // higher, at (5, 90).
    EXPECT_EQ(QPoint(int(menu->left), int(menu->top)), QPoint(16 - 11, 96 - 6));
    ASSERT_EQ(menu->Items.size(), std::size_t(22));
    for (std::size_t i = 0; i < menu->Items.size(); ++i)
        EXPECT_EQ(menu->Items[i]->Checked, offered[qsizetype(i)] == QStringLiteral("Artist")) << i;
    EXPECT_TRUE(guitest::saveScreen(extrasScreens, QStringLiteral("browserkeys-menu"), grab(w->window())));
    QTest::keyClick(canvas(), Qt::Key_Escape);
    EXPECT_FALSE(w->Main->CurrentMenu);
    EXPECT_TRUE(BrowserSettingsWin::exists());
    EXPECT_EQ(shown(), QStringList({"Genre", "Artist", "Album"}));
}

TEST_F(BrowserKeys, AStoredKeyThatIsNotOfferedShowsAndIsStoredAsAlbum)
{
    // Two of the three keys are not among the offered titles, and a valid one sits between them to
    // show that each pop-up is resolved by itself.
    tab->BrowserKey = {QStringLiteral("PathB"), QStringLiteral("Year"), QStringLiteral("Nonsense")};
    const auto fileBrowserKeys = tab->BrowserKeyfb;
    open();
    EXPECT_EQ(shown(), QStringList({"Album", "Year", "Album"}));
    // The pointer turns null once the widget is destroyed. The dialog counts as closed at once,
    // but the widget itself is checked after settle().
    const QPointer<QWidget> frame = win()->window();
    click(canvas(), *win()->DoneButton);
    EXPECT_FALSE(BrowserSettingsWin::exists());
    EXPECT_EQ(stored(), QStringList({"Album", "Year", "Album"}));
    EXPECT_EQ(tab->BrowserKeyfb, fileBrowserKeys) << "the file-browser keys stay";
    EXPECT_EQ(list->loads, 1);
    // The list holds its keys as column indexes, so a match here shows that the reload used the
    // newly stored titles.
    EXPECT_EQ(list->browserkeyl[0], columns_t::asIndex(QStringLiteral("Album")));
    EXPECT_EQ(list->browserkeyl[1], columns_t::asIndex(QStringLiteral("Year")));
    settle();
    EXPECT_TRUE(frame.isNull()) << "the window is gone";
}

TEST_F(BrowserKeys, AKeyChosenInAPopUpIsAppliedByReturnEnterOrDoneAndEscapeKeepsTheDialog)
{
    enum class Way { Return, Enter, Done, WindowReturn };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Return, "Return"}, {Way::Enter, "keypad Enter"}, {Way::Done, "Done"},
                {Way::WindowReturn, "Return to the window"}};
    int loads = 0;
    for (const auto& w : ways) {
        // The previous pass stored Year as the second key, so the starting keys are put back
        // before each opening.
        tab->BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
        open();
        // Return inside the open menu chooses there; the dialog stays.
        choose(1, QStringLiteral("Year"));
        EXPECT_EQ(shown(), QStringList({"Genre", "Year", "Album"})) << w.name << ": only the menu's pop-up";
        ASSERT_TRUE(BrowserSettingsWin::exists()) << w.name;
        // The menu is closed by now, so this Escape reaches the dialog itself.
        QTest::keyClick(canvas(), Qt::Key_Escape);
        ASSERT_TRUE(BrowserSettingsWin::exists()) << w.name << ": Escape leaves it open";
        EXPECT_EQ(stored(), QStringList({"Genre", "Artist", "Album"})) << w.name << ": nothing stored before";
        EXPECT_EQ(list->loads, loads) << w.name;
        // Keeps the dialog object alive after it closes, because its key handlers are called once
        // more below.
        const Ref<BrowserSettingsWin> dialog = win();
        switch (w.way) {
        case Way::Return:
            QTest::keyClick(canvas(), Qt::Key_Return);
            break;
        case Way::Enter:
            QTest::keyClick(canvas(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case Way::Done:
            click(canvas(), *win()->DoneButton);
            break;
        case Way::WindowReturn:
            // Calls the window's own handler with character 13, bypassing the canvas that the
            // other key presses go through.
            win()->Event_keyDown(QString(QChar(13)));
            break;
        }
        EXPECT_FALSE(BrowserSettingsWin::exists()) << w.name;
        EXPECT_EQ(stored(), QStringList({"Genre", "Year", "Album"})) << w.name;
        // The counter runs on across the passes, so the expected total goes up by one each time,
        // from 1 to 4.
        EXPECT_EQ(list->loads, ++loads) << w.name << ": one reload";
        EXPECT_EQ(list->browserkeyl[1], columns_t::asIndex(QStringLiteral("Year"))) << w.name;
        // A key that reaches the closed dialog does nothing.
        dialog->Event_keyDown(QString(QChar(13)));
        dialog->Main_keydown(QString(QChar(13)));
        EXPECT_EQ(list->loads, loads) << w.name;
        settle();
    }

    // Enter reaching the window rather than the canvas applies nothing.
    open();
    win()->Event_keyDown(QString(QChar(3)));
    EXPECT_TRUE(BrowserSettingsWin::exists());
    EXPECT_EQ(list->loads, loads);
}

TEST_F(BrowserKeys, OpeningItAgainWhileOpenBringsItForwardAsItIs)
{
    const Ref<BrowserSettingsWin> first = open();
    // Composer is chosen but not yet stored. A second opening that read the tab again would put
    // Album back in the third pop-up.
    choose(2, QStringLiteral("Composer"));
    const Ref<BrowserSettingsWin> again = open();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->window()->isVisible());
    // Filling the pop-ups a second time would leave 44 entries instead of 22.
    for (const auto& popup : again->KeyPopup)
        EXPECT_EQ(popup->Item, offered) << "each title once";
    EXPECT_EQ(shown(), QStringList({"Genre", "Artist", "Composer"})) << "the choice made stays";
    QTest::keyClick(canvas(), Qt::Key_Return);
    EXPECT_EQ(stored(), QStringList({"Genre", "Artist", "Composer"}));
    EXPECT_EQ(list->loads, 1);
}

TEST_F(BrowserKeys, WhenTheReloadFailsTheKeysStayStoredAndTheDialogOpen)
{
    open();
    choose(0, QStringLiteral("Year"));
    // Without a list the apply step has nothing to reload, which makes it fail after the keys are
    // written.
    mawra::tlist = nullptr;
    // The handler is called directly, so the exception reaches this check without having to pass
    // through Qt's event delivery.
    EXPECT_THROW(win()->DoneButton_UpActionValid(), platform::MissingObjectException);
    // The keys are stored before the reload and are not rolled back when it throws.
    EXPECT_EQ(stored(), QStringList({"Year", "Artist", "Album"}));
    ASSERT_TRUE(BrowserSettingsWin::exists());
    EXPECT_TRUE(win()->window()->isVisible());
    EXPECT_EQ(list->loads, 0);

    // With the list back, Done applies and closes.
    mawra::tlist = list;
    click(canvas(), *win()->DoneButton);
    EXPECT_FALSE(BrowserSettingsWin::exists());
    EXPECT_EQ(list->loads, 1);
}

TEST_F(BrowserKeys, AnOpenWithoutACurrentTabBuildsNothingAndTheNextOpenShowsAndKeepsTheKeys)
{
    // These differ from a new tab's keys in every place, so neither defaults nor empty texts could
    // pass for them later.
    tab->BrowserKey = {QStringLiteral("Year"), QStringLiteral("Genre"), QStringLiteral("Composer")};
    Globals::ctab = nullptr;
    // The failed opening must not leave half-built state behind, since the next one has to fill
    // each pop-up from the start.
    EXPECT_THROW(open(), platform::MissingObjectException);
    Globals::ctab = tab;

    open();
    ASSERT_TRUE(BrowserSettingsWin::exists());
    EXPECT_TRUE(win()->window()->isVisible());
    for (const auto& popup : win()->KeyPopup)
        EXPECT_EQ(popup->Item, offered) << "each title once";
    EXPECT_EQ(shown(), QStringList({"Year", "Genre", "Composer"}));
    click(canvas(), *win()->DoneButton);
    EXPECT_FALSE(BrowserSettingsWin::exists());
    EXPECT_EQ(stored(), QStringList({"Year", "Genre", "Composer"})) << "the real keys, not empty ones";
    EXPECT_EQ(list->loads, 1);
}
