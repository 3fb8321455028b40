// The picture window on injected screens: made hidden at 600 x 400, set up
// centred at 900 x 640 in the image library's view with the short button
// row, its File menu without the web part, Ctrl+W and Escape stepping back
// and closing, "Fulls" covering the current screen (one and two screens) and
// its "Pic opts" menu, the layout of the views, the web part switched on
// without a page view, and the web folder's clean-up leaving the targets of
// links alone. Grabs to
// build/screens/ui-picturewindow/.
#include "tests/ui/pictures/picturetoolstest.h"

#include "base/files/folders.h"
#include "base/system/screens.h"
#include "model/bridge/filemod.h"
#include "model/decks/pplastate.h"
#include "model/library/picmod.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/gui/menubar.h"
#include "platform/gui/movie.h"
#include "tests/support/guiapp.h"
#include "tests/support/moviefiles.h"
#include "tests/ui/pictures/video/fakemovieplayer.h"
#include "ui/dialogs/picwin.h"
#include "ui/dialogs/picwin/picwinparts.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/library/video/movp.h"
#include "ui/lists/piclistsc.h"
#include "ui/pictures/picaltcont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::Ref;

namespace {

// Runs the whole picture window through the global state of the picwin namespace, on screens
// handed in by SetScreenSource, so that positions do not depend on the real desktop. A test makes
// the window with Create and Construct, Build or Show, then acts on it with synthetic mouse and
// key events or by calling its handlers directly, and reads back view modes, geometry and
// preferences. The window, the screen source and the list of image types are shared between tests,
// so the fixture closes the window and restores the rest around a test. After a close, events are
// processed before the window pointer is checked.
const QString windowGrabs = QStringLiteral("ui-picturewindow");

// The available area equals the full area, so no space is taken off for a task bar or dock, and
// centring and full screen work from the same rectangle.
windowmod::Screen screenAt(int left, int width, int height)
{
    windowmod::Screen made;
    made.left = made.availableLeft = left;
    made.width = made.availableWidth = width;
    made.height = made.availableHeight = height;
    return made;
}

class PictureWindow : public picturetoolstest::Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The window's image list panels draw their lists with the skin.
        skintest::freshSkin();
        // The skin has to be refreshed before a window is made, because the list panels draw with
        // it.
        imageModul::UpdateSkin();
        savedImageTypes = filemod::fileExtensionsImage;
        // Narrowed to png, the one format pictureFile writes, so a test does not depend on the
        // types the program has registered. TearDown puts the saved list back.
        filemod::fileExtensionsImage = {QStringLiteral("png")};
        // Clears away a window that may have been left open before the screens are replaced, so
        // that it is not laid out on the new ones.
        closeWindow();
        windowmod::useSecondaryScreen = false;
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{screenAt(0, 1920, 1080)}; });
    }
    void TearDown() override
    {
        closeWindow();
        windowmod::useSecondaryScreen = false;
        // An empty source takes the injected screens away again, so later tests do not inherit
        // them.
        windowmod::SetScreenSource({});
        filemod::fileExtensionsImage = savedImageTypes;
        Fixture::TearDown();
    }
    static void closeWindow()
    {
        if (picwin::window)
            picwin::Closer();
        // Lets the events queued by the close run now, while the state they belong to is still
        // there, instead of in the middle of the next test.
        QApplication::processEvents();
        // Set by hand as well, so the flag is right even when there was no window to close.
        picmod::picwinopen = false;
    }
    // A picture file of two colours, left red and right blue.
    Ref<platform::FolderItem> pictureFile(const QString& name, int width, int height)
    {
        // The colour changes at width / 2: in an 800-wide picture columns 0 to 399 are red and 400
        // to 799 blue. Two colours let a test see both where the picture landed and that it was
        // not mirrored.
        QImage made(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                made.setPixel(x, y, x < width / 2 ? qRgb(220, 0, 0) : qRgb(0, 0, 220));
        const QString path = dir.filePath(name);
        // EXPECT and not ASSERT, since a fatal assertion can be used just in functions returning
        // void.
        EXPECT_TRUE(made.save(path, "PNG"));
        return platform::New<platform::FolderItem>(path);
    }
    static QWidget* canvasView() { return picwin::canvas->canvas(); }
    static QImage shown()
    {
        // The wait lets pending layout and paint events finish; DrawAll then draws the canvas once
        // more, so the image returned shows the current state.
        QTest::qWait(40);
        picwin::canvas->DrawAll(nullptr, false, 0);
        return picwin::canvas->dbpv->pv->image();
    }
    // A click in the middle of the button, on the canvas.
    static void clickButton(std::int64_t index, Qt::MouseButton button = Qt::LeftButton)
    {
        const Ref<picwinbtn> pressed = picwin::btn(index);
        const QPoint at(int(pressed->lef + pressed->wid / 2), int(pressed->topp + pressed->hei / 2));
        // Longer than Qt's usual double-click interval of 400 ms, so two calls in a row count as
        // two single presses. Shortening it could turn the second press into a double click, which
        // the buttons handle differently.
        QTest::qWait(600);
        QTest::mousePress(canvasView(), button, {}, at);
        QTest::mouseRelease(canvasView(), button, {}, at);
        QTest::qWait(20);
    }
    // Needed before key events that are meant to trigger shortcuts, because Qt delivers those to
    // the active window. The result is false if the window does not become active in time.
    static bool activate()
    {
        picwin::window->activateWindow();
        return QTest::qWaitForWindowActive(picwin::window.get());
    }

    // The folder and the files in it are deleted with the fixture object, which happens after
    // TearDown has closed the window.
    QTemporaryDir dir;
    QStringList savedImageTypes;
};

TEST_F(PictureWindow, IsMadeHiddenAndSetUpCentredInTheImageLibraryWithTheShortButtonRow)
{
    picwin::Create();
    ASSERT_TRUE(picwin::window);
    EXPECT_FALSE(picwin::window->isVisible());
    EXPECT_EQ(picwin::window->size(), QSize(600, 400));
    EXPECT_EQ(picwin::window->windowTitle(), QStringLiteral("Zembrio"));
    EXPECT_FALSE(picmod::picwinopen);

    picwin::Construct();
    EXPECT_TRUE(picmod::picwinopen);
    EXPECT_TRUE(picmod::picwinopened);
    EXPECT_FALSE(picwin::kpic2) << "no switch file beside the program";
    // Centred on the 1920 x 1080 screen: (1920 - 900) / 2 = 510 and (1080 - 640) / 2 = 220.
    EXPECT_EQ(picwin::window->geometry(), QRect(510, 220, 900, 640));
    EXPECT_EQ(picwin::viewModev, 5);
    EXPECT_EQ(picwin::lastViewModeT, 5);
    EXPECT_TRUE(picwin::imglib->s_Visibleget());
    EXPECT_FALSE(picwin::viewer->s_Visibleget());
    EXPECT_EQ(picwin::imglib->topp, 30);

    // Only "X", "BW" and "Fulls" are on the canvas, in index order.
    const struct {
        std::int64_t index;
        const char* caption;
        std::int64_t left;
    } row[] = {{0, "X", 8}, {5, "BW", 54}, {10, "Fulls", 100}};
    // The places depend on the buttons present and not on their index: 42 of width and a gap of 4
    // put them 46 apart, at 8, 54 and 100.
    for (const auto& expected : row) {
        const Ref<picwinbtn> button = picwin::btn(expected.index);
        ASSERT_TRUE(button && button->parentp()) << expected.caption;
        EXPECT_EQ(button->Labeli, QString::fromLatin1(expected.caption));
        EXPECT_EQ(button->lef, expected.left) << expected.caption;
        EXPECT_EQ(button->topp, 4) << expected.caption;
        EXPECT_EQ(button->wid, 42);
        EXPECT_EQ(button->hei, 21);
    }
    // The left-out buttons exist but have no parent, so they can be asked for by index; past the
    // last index, 10, btn gives null.
    for (const std::int64_t hidden : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_FALSE(picwin::btn(hidden)->parentp()) << picwin::btn(hidden)->Labeli.toStdString();
    EXPECT_FALSE(picwin::btn(11));
    EXPECT_FALSE(picwin::urlfield->parentp()) << "no address field without the web part";

    // The File menu without the web part's save items.
    const Ref<platform::MenuItem> file = picwin::webmenu()->Menu(QStringLiteral("FileMenu"));
    ASSERT_TRUE(file);
    QStringList texts;
    // Joining text and shortcut lets one comparison check both, along with the order; an item
    // without a shortcut ends in a bare bar.
    for (int i = 0; i < file->Count(); ++i)
        texts << file->Item(i)->Text + QLatin1Char('|') + file->Item(i)->Shortcut;
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Close|Ctrl+W"), QStringLiteral("Fullsize View|Ctrl+F"),
                                  QStringLiteral("&Quit|")}));
    EXPECT_EQ(file->Item(2)->kind, platform::MenuItem::Kind::Quit);
    EXPECT_EQ(picwin::webmenu(), picwin::webmenu()) << "one shared menu bar";

    // A second set-up makes no second viewer and keeps the window's place.
    const Ref<picaltcont> viewer = picwin::viewer;
    // Moved away from the centred place (510, 220), so that a second centring would show.
    picwin::window->move(300, 200);
    picwin::Construct();
    EXPECT_EQ(picwin::viewer, viewer);
    EXPECT_EQ(picwin::window->pos(), QPoint(300, 200));
}

// This program installs no page view (only the program and the web tools'
// tests link the web engine): with the web part switched on the window
// shows its web controls, but has no web page to load, record or save.
TEST_F(PictureWindow, WithTheWebPartOnButNoPageViewTheWebControlsDoNothing)
{
    // The web part is switched on by a file of this name holding webMarker, looked up in
    // switchFolder. Both must be ready before Show.
    QFile marker(dir.filePath(QStringLiteral("http1.txt")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.write(picwin::webMarker.toLatin1());
    marker.close();
    picwin::switchFolder = platform::New<platform::FolderItem>(dir.path());
    // Empties the first history and bookmark entries, so that text found in them later can have
    // come from this test alone.
    picmod::history[0] = nullptr;
    picmod::bm[0] = nullptr;
    QTemporaryDir saves;
    picmod::ImagesaveFolder = platform::New<platform::FolderItem>(saves.path());
    picwin::Show();
    // Taken back once the window is up, so that a later test does not find this marker.
    picwin::switchFolder = nullptr;
    ASSERT_TRUE(picwin::kpic2);
    EXPECT_FALSE(picwin::web);
    ASSERT_TRUE(picwin::urlfield->parentp()) << "the address field is there";

    // Leaves the window in another mode first, so that mode 0 afterwards is the work of the click.
    picwin::viewMode(2);
    clickButton(1); // "Web"
    EXPECT_EQ(picwin::viewModev, 0);
    // A loopback address keeps the test off the network; the result 0 means nothing was loaded.
    EXPECT_EQ(picwin::loadURL(QStringLiteral("http://127.0.0.1:9/page.html")), 0);
    picwin::viewMode(3);
    picwin::urlfield->textNoChange(QStringLiteral("127.0.0.1:9/other.html"));
    EXPECT_FALSE(picwin::urlfield_KeyDown(QStringLiteral("\r")));
    EXPECT_EQ(picwin::viewModev, 0) << "Return still shows the web mode";
    picwin::AddToHist();
    picwin::AddToBM();
    picwin::_FileSaveasPDF_Action();
    // The entries set to null above have to exist before they are read.
    picmod::ensureLists();
    EXPECT_TRUE(picmod::history[0]->itemvalue.isEmpty());
    EXPECT_TRUE(picmod::bm[0]->itemvalue.isEmpty());
    EXPECT_TRUE(QDir(saves.path()).entryList(QDir::Files).isEmpty());
    // The folder is deleted with the local saves object, so the global must not go on pointing at
    // it.
    picmod::ImagesaveFolder = nullptr;
}

TEST_F(PictureWindow, ShowsAPictureFileAndCtrlWStepsBackThenCloses)
{
    // Opening the picture ahead of Show makes the window come up in view mode 4. The library, mode
    // 5, is kept as the view to return to, and quickopen marks that the window was opened for a
    // picture.
    picwin::Openimage(pictureFile(QStringLiteral("two.png"), 800, 400));
    picwin::Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    EXPECT_EQ(picwin::viewModev, 4);
    EXPECT_EQ(picwin::lastViewModeT, 5);
    EXPECT_EQ(picwin::quickopen, 1);
    EXPECT_TRUE(picwin::viewer->s_Visibleget());
    EXPECT_FALSE(picwin::imglib->s_Visibleget());
    // The viewer under the button band, its picture under the slider strip.
    EXPECT_EQ(picwin::viewer->topp, 30);
    EXPECT_EQ(picwin::viewer->wid, 900);
    EXPECT_EQ(picwin::view->topp, 28);
    const QImage grab = shown();
    guitest::saveScreen(windowGrabs, QStringLiteral("window-picture"), picwin::window->grab().toImage());
    // The 800 x 400 picture fitted into the 900-wide browser: red on the
    // left of the middle, blue on the right.
    const int middle = int(30 + 28 + picwin::view->hei / 2);
    // The colours meet in the middle of the 900-wide window, at 450, so 300 and 600 lie well
    // inside the two halves. The wide limits around the drawn 220 and 0 leave room for changes
    // made by scaling.
    EXPECT_GT(qRed(grab.pixel(300, middle)), 180);
    EXPECT_LT(qBlue(grab.pixel(300, middle)), 60);
    EXPECT_GT(qBlue(grab.pixel(600, middle)), 180);
    EXPECT_LT(qRed(grab.pixel(600, middle)), 60);

    // Without an active window the shortcut would not fire, and the next checks would fail for the
    // wrong reason.
    ASSERT_TRUE(activate());
    QTest::keyClick(picwin::window.get(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(picwin::window) << "the first Ctrl+W only steps back";
    EXPECT_TRUE(picwin::window->isVisible());
    EXPECT_EQ(picwin::viewModev, 5);
    EXPECT_TRUE(picmod::picwinopen);
    // The window is in mode 5 now, a main view with nothing to step back to, so the same key
    // closes it.
    QTest::keyClick(picwin::window.get(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(picwin::window) << "the second Ctrl+W closes the window";
    EXPECT_FALSE(picmod::picwinopen);
}

TEST_F(PictureWindow, EscapeInAPictureOpenedForItStepsBackThenCloses)
{
    picwin::Openimage(pictureFile(QStringLiteral("one.png"), 200, 100));
    picwin::Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    // Escape in view mode 4 returns to the library and, since the window was
    // opened for the picture, closes it as well.
    picwin::main_keydown(QString(QChar(27)));
    QApplication::processEvents();
    EXPECT_FALSE(picwin::window);
    EXPECT_FALSE(picmod::picwinopen);

    // A file that is no picture opens nothing.
    picwin::Build();
    // Neither the extension, with the list narrowed to png, nor the content is that of a picture.
    QFile text(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("text");
    text.close();
    picwin::Openimage(platform::New<platform::FolderItem>(text.fileName()));
    EXPECT_EQ(picwin::viewModev, 5);
    EXPECT_EQ(picwin::quickopen, 0);
}

TEST_F(PictureWindow, FullsCoversTheCurrentScreenAndAPressMoreRestoresTheStoredPlace)
{
    const struct {
        const char* name;
        std::vector<windowmod::Screen> screens;
        bool secondary;
        QRect covered;
    } cases[] = {
        {"one screen", {screenAt(0, 1920, 1080)}, false, QRect(0, 0, 1920, 1080)},
        {"the second of two", {screenAt(0, 1920, 1080), screenAt(1920, 1280, 1024)}, true, QRect(1920, 0, 1280, 1024)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<windowmod::Screen> screens = c.screens;
        // The lambda holds its own copy of the screens. The source stays installed until TearDown,
        // after the locals of this test are gone, so capturing by reference would leave it
        // dangling.
        windowmod::SetScreenSource([screens] { return screens; });
        windowmod::useSecondaryScreen = c.secondary;
        Globals::Prefs->SetInt(QStringLiteral("web fullscreen"), 0);
        picwin::Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
        const QRect normal = picwin::window->geometry();
        EXPECT_EQ(normal.size(), QSize(900, 640));

        clickButton(10);
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web fullscreen"), 0), 1);
        EXPECT_EQ(picwin::window->geometry(), c.covered);
        EXPECT_EQ(picwin::canvas->canvas()->geometry(), QRect(QPoint(0, 0), c.covered.size()))
            << "the canvas takes the whole screen, without the menu bar";
        EXPECT_EQ(picwin::imglib->wid, c.covered.width());
        // The button band of 30 stays in full screen: 1080 - 30 = 1050 on the first screen and
        // 1024 - 30 = 994 on the second.
        EXPECT_EQ(picwin::imglib->hei, c.covered.height() - 30);
        // Moving while full screen stores no place.
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web l1"), -1), normal.x());

        clickButton(10);
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web fullscreen"), 0), 0);
        EXPECT_EQ(picwin::window->geometry(), normal);
        closeWindow();
        // Forgets the stored left edge, so that the next case does not reopen the window at the
        // place it had on the previous screens.
        Globals::Prefs->SetInt(QStringLiteral("web l1"), -1);
    }
}

TEST_F(PictureWindow, TheStoredPlaceIsUsedAndAMoveOrResizeIsStored)
{
    // The place has to be stored before Show, which takes the geometry from these keys.
    Globals::Prefs->SetInt(QStringLiteral("web l1"), 120);
    Globals::Prefs->SetInt(QStringLiteral("web t1"), 90);
    Globals::Prefs->SetInt(QStringLiteral("web w1"), 700);
    Globals::Prefs->SetInt(QStringLiteral("web h1"), 500);
    picwin::Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    EXPECT_EQ(picwin::window->geometry(), QRect(120, 90, 700, 500));
    picwin::window->setGeometry(200, 150, 820, 560);
    // The move and resize events have to be handled before the new values can be read from the
    // preferences.
    QApplication::processEvents();
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web l1"), -1), 200);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web t1"), 0), 150);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web w1"), 0), 820);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web h1"), 0), 560);
    EXPECT_EQ(picwin::imglib->wid, 820) << "the views follow the new size";
}

TEST_F(PictureWindow, SideViewsKeepTheViewToReturnToAndFullSizeHidesTheRowOnlyForOnePicture)
{
    picwin::Build();
    // Modes 0, 1 and 5 are main views and become the view to return to; 2, 3 and 4 are side views
    // and leave it alone. So mode 4 keeps 5 the first time and 1 after mode 1 has been shown.
    const struct {
        std::int64_t mode;
        std::int64_t kept;
    } steps[] = {{2, 5}, {3, 5}, {4, 5}, {1, 1}, {4, 1}, {0, 0}, {5, 5}};
    for (const auto& step : steps) {
        picwin::viewMode(step.mode);
        EXPECT_EQ(picwin::viewModev, step.mode);
        EXPECT_EQ(picwin::lastViewModeT, step.kept) << "after mode " << step.mode;
    }

    // Ctrl+F's action: full size in view mode 4 only.
    picwin::_FileFullsizeView_Action();
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pic fullsize"), 0), 1);
    EXPECT_TRUE(picwin::btn(10)->s_Visibleget()) << "the row stays outside view mode 4";
    picwin::viewMode(4);
    EXPECT_EQ(picwin::viewer->topp, 0);
    EXPECT_FALSE(picwin::btn(0)->s_Visibleget());
    EXPECT_FALSE(picwin::btn(10)->s_Visibleget());
    EXPECT_EQ(picwin::view->topp, 0) << "the viewer's strip goes too";
    EXPECT_FALSE(picwin::viewer->scaleslide->s_Visibleget());
    picwin::_FileFullsizeView_Action();
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pic fullsize"), 1), 0);
    EXPECT_EQ(picwin::viewer->topp, 30);
    EXPECT_TRUE(picwin::btn(0)->s_Visibleget());
    EXPECT_EQ(picwin::view->topp, 28);

    // Close steps back from a side view and closes from a main view.
    picwin::_FileClose_Action();
    EXPECT_EQ(picwin::viewModev, 5);
    ASSERT_TRUE(picwin::window);
    picwin::_FileClose_Action();
    QApplication::processEvents();
    EXPECT_FALSE(picwin::window);
}

TEST_F(PictureWindow, ARightClickOnFullsOpensPicOptsWhoseChoicesToggleTheirSettings)
{
    picwin::Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(picwin::window.get()));
    clickButton(10, Qt::RightButton);
    Ref<DMenu> menu = picwin::canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the menu opens";
    EXPECT_EQ(menu->name, QStringLiteral("Pic opts"));
    EXPECT_EQ(menu->ItemTexts(), (QStringList{QStringLiteral("Invert Colors"), QStringLiteral("Invert Hue"),
                                              QStringLiteral("Image Area"), QStringLiteral("Hide Playlist")}));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web fullscreen"), 0), 0) << "a right click is no switch";
    // Passing null takes the open menu away, so it does not cover the canvas for the rest of the
    // test.
    picwin::canvas->ShowMenu(nullptr, 0, 0);

    const struct {
        const char* item;
        const char* key;
    } choices[] = {{"Invert Colors", "piclib invert colors"},
                   {"Invert Hue", "piclib invert hue"},
                   {"Hide Playlist", "picwin hide playlist"},
                   {"Image Area", "piclib papersize"}};
    for (const auto& choice : choices) {
        // A menu built by hand is enough, because the handler goes by the menu's name and the text
        // of the selected item, not by the item's place in the real menu.
        auto chosen = platform::New<DMenu>();
        chosen->name = QStringLiteral("Pic opts");
        chosen->AddItem(QString::fromLatin1(choice.item), QString());
        chosen->SelectedItemval = 0;
        picwin::btn_MenuSelectionev(picwin::btn(10), chosen);
        EXPECT_EQ(Globals::Prefs->Int(QString::fromLatin1(choice.key), 0), 1) << choice.item;
        // Choosing the same item twice goes from 0 to 1 and back to 0. The defaults given to Int
        // are the opposite of the expected values, so a setting that was not stored is noticed.
        picwin::btn_MenuSelectionev(picwin::btn(10), chosen);
        EXPECT_EQ(Globals::Prefs->Int(QString::fromLatin1(choice.key), 1), 0) << choice.item;
    }
    // A menu of another name changes nothing.
    auto other = platform::New<DMenu>();
    other->name = QStringLiteral("opts");
    other->AddItem(QStringLiteral("Invert Hue"), QString());
    other->SelectedItemval = 0;
    picwin::btn_MenuSelectionev(picwin::btn(10), other);
    // The loop above left this key at 0, so a toggle let through by mistake would show as 1.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("piclib invert hue"), 0), 0);
}

TEST_F(PictureWindow, TheWebFolderIsEmptiedWithoutFollowingLinks)
{
    const Ref<platform::FolderItem> web = Globals::GetSettingsFolderWeb();
    ASSERT_TRUE(web);
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    QFile kept(outside.filePath(QStringLiteral("kept.txt")));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("kept");
    kept.close();
    const QDir folder(web->NativePath());
    // A name without an extension, a hidden file and an ordinary one: a clean-up that goes by
    // extension or skips dot files would leave something behind.
    for (const char* name : {"temppng", ".hidden", "page.html"}) {
        QFile made(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.write("x");
    }
    ASSERT_TRUE(folder.mkpath(QStringLiteral("empty")));
    // Links to a folder and to a file lead out of the web folder. Walking into the linked folder
    // would delete kept.txt, so a link has to be removed as a link.
    ASSERT_TRUE(QFile::link(outside.path(), folder.filePath(QStringLiteral("linked folder"))));
    ASSERT_TRUE(QFile::link(kept.fileName(), folder.filePath(QStringLiteral("linked file"))));

    picwin::CleanHttpfolder();
    EXPECT_TRUE(QDir(web->NativePath()).exists()) << "the folder itself stays";
    // Hidden and System are needed here: without them a left-over dot file or broken link would
    // not be listed, and the folder would wrongly count as empty.
    EXPECT_TRUE(QDir(web->NativePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                    .isEmpty());
    EXPECT_TRUE(QFile::exists(kept.fileName())) << "what the links point to stays";
}

} // namespace

namespace {

TEST_F(PictureWindow, DoubleClicksAndNamedKeyActionsActByCaptionAndName)
{
    picwin::Build();
    // "pic fullsize viewer" turns full size over; with the held flag, or any
    // other name, nothing happens.
    const struct {
        const char* action;
        bool held;
        std::int64_t fullSize;
    } actions[] = {{"pic fullsize viewer", false, 1}, {"pic fullsize viewer", true, 1},
                   {"Lists: remove selected", false, 1}, {"pic fullsize viewer", false, 0}};
    for (const auto& a : actions) {
        picwin::keyinput_DeckKeyDown(QString::fromLatin1(a.action), a.held);
        EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("pic fullsize"), 0), a.fullSize) << a.action << a.held;
    }
    EXPECT_FALSE(picwin::keyinput_AllowKeys()) << "the window is not in front";

    // A double click on "BW" switches the skin set and asks for the default
    // picture colour off; a double click on "Fulls" is two presses, so full
    // screen ends as it was.
    const QString set = imageModul::pGiffName;
    // Starts at 1, so that the 0 expected after the double click is a real change.
    Globals::Prefs->SetInt(QStringLiteral("web img default color"), 1);
    EXPECT_FALSE(picwin::btn_doubleClick(picwin::btn(5), 0, 0));
    EXPECT_NE(imageModul::pGiffName, set);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web img default color"), 1), 0);
    // A second double click leads back to the first set, which also leaves the shared skin state
    // as the test found it.
    picwin::btn_doubleClick(picwin::btn(5), 0, 0);
    EXPECT_EQ(imageModul::pGiffName, set) << "back to the first set";
    EXPECT_FALSE(picwin::btn_doubleClick(picwin::btn(10), 0, 0));

    // A double click on "X" closes the window.
    EXPECT_TRUE(picwin::btn_doubleClick(picwin::btn(0), 0, 0));
    QApplication::processEvents();
    EXPECT_FALSE(picwin::window);
    EXPECT_FALSE(picmod::picwinopen);
}

// The window's tick runs its movie player's pass through the viewer's pane:
// the movie stops on the tick that finds it at its end, and the rate is
// recorded in the entry.
TEST_F(PictureWindow, ItsTickStopsTheMovieAtItsEndAndRecordsTheRate)
{
    // Has to be in place before Build, which makes the window's movie player; the cast below
    // confirms that it got the fake one.
    const movietest::ScopedFakePlayers players;
    const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(moviefiles::movie(clip, {"color=c=red:s=160x90:d=1"}));
    picwin::Build();
    ASSERT_TRUE(picwin::mp);
    ASSERT_EQ(picwin::view->mp, picwin::mp) << "the viewer's pane holds the window's player";
    auto* player = dynamic_cast<movietest::FakeMoviePlayer*>(picwin::mp->player.get());
    ASSERT_TRUE(player);
    picwin::mp->SetMovie(platform::Movie::Open(clip));
    // Overrides the length of the one-second clip, so the end of the movie is at 5 and the
    // positions below are set by hand without waiting for playback.
    player->duration = 5;
    picwin::mp->entry = platform::New<plit>(platform::New<Song>());
    picwin::mp->rated = 1.5;
    picwin::mp->Play();

    // Just 0.04 short of the end, the movie must go on playing; the tick stops it when the
    // position has reached the duration, 5. The same tick writes the rate 1.5 into the entry, so
    // that does not wait for the end.
    player->position = 4.96;
    picwin::Timer1_Action();
    EXPECT_TRUE(picwin::mp->ispl) << "short of its end";
    ASSERT_TRUE(picwin::mp->entry->pst());
    EXPECT_DOUBLE_EQ(picwin::mp->entry->pst()->ratev, 1.5) << "the rate recorded in the entry";
    player->position = 5;
    picwin::Timer1_Action();
    EXPECT_FALSE(picwin::mp->ispl) << "stopped at its end";
}

} // namespace
