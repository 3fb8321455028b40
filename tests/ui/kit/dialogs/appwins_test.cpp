// The application windows on real offscreen windows with the generated
// skin: the platform menu bar's fixed menus and its mirrored items' choice
// with a dialog in front, the about window's text, keys and credits bound,
// the update notice's buttons and its download address, and the launch
// backdrop's frame and picture. Grabs to build/screens/ui-dialogs/.
#include "app/appobject.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "base/system/macfullscreen.h"
#include "base/globals/globalsettings.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/menubar.h"
#include "platform/softlib.h"
#include "ui/kit/dialogs/aboutviewer.h"
#include "ui/kit/dialogs/aboutwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/launchbk.h"
#include "ui/kit/dialogs/updatewin.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/menubarmirror.h"
#include "ui/kit/platform/maskedimageview.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/dmenuitemosx.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/kit/windows/windowm.h"
#include "ui/main/maw.h"

#include "tests/support/guiapp.h"
#include "tests/ui/kit/host/hosttest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

using platform::New;
using platform::Ref;

namespace {

const QString label = QStringLiteral("ui-dialogs");

// Gives each test a new skin and new preferences, and catches addresses on their way to the
// browser.
class AppWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The skin has to be in place before UpdateSkin() reads it, and both come before a window
        // is built.
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        opened.clear();
        // Addresses are noted and reported as opened, so no browser starts. The call returns the
        // opener it replaces, which TearDown puts back.
        savedOpener = Globals::SetURLOpener([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    void TearDown() override
    {
        Globals::SetURLOpener(savedOpener);
        // An empty source undoes a test's made-up screen, so the next test sees the real one
        // again.
        windowmod::SetScreenSource({});
        Globals::Prefs = nullptr;
        // Runs the event loop briefly, so windows waiting for a deferred delete are gone before
        // the next test starts.
        QTest::qWait(1);
    }
    static QImage grab(QWidget* window) { return window->grab().toImage(); }

    QList<QUrl> opened;
    std::function<bool(const QUrl&)> savedOpener;
};

// ---- Platform menu bar ------------------------------------------------

TEST_F(AppWindows, PlatformMenuBarBeforeTheFirstMirroring)
{
    // A bar of its own and not MacMenu::instance(), since menus mirrored into the shared one by
    // another test would spoil the counts.
    auto bar = New<MacMenu>();
    bar->Build();
    const QStringList names = {"FileMenu", "EditMenu",    "TabsMenu", "MainListMenu", "MixMenu",
                               "DecksMenu", "DevicesMenu", "ViewMenu", "SupportHelp"};
    const QStringList captions = {"&File", "&Edit", "Tabs", "Main List", "Mix", "Decks", "Devices", "View", "Help"};
    ASSERT_EQ(bar->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(bar->Item(i)->Name, names[i]);
        EXPECT_EQ(bar->Item(i)->Text, captions[i]);
    }
    const Ref<platform::MenuItem> file = bar->Menu("FileMenu");
    // Before the first mirroring the File menu holds nothing but the quit item.
    ASSERT_EQ(file->Count(), 1);
    EXPECT_EQ(file->Item(0)->Name, "FileQuit");
    EXPECT_EQ(file->Item(0)->Text, "&Quit");
    EXPECT_EQ(file->Item(0)->kind, platform::MenuItem::Kind::Quit);
    // Covers items 1 to 7. The first menu and the last, the help menu, are the two that start with
    // items.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ(bar->Item(i)->Count(), 0) << names[i];

    using Kind = platform::MenuItem::Kind;
    struct Fixed {
        QString name, caption;
        Kind kind;
    };
    // Name, caption, kind and order are all fixed. The loop below compares by position, so a new
    // item has to be added here at its place.
    const Fixed help[] = {
        {"SupportQuit", "Quit", Kind::Quit},
        {"SupportPreferences", "Preferences...", Kind::Preferences},
        {"SupportAboutZembrio", "About Zembrio", Kind::ApplicationMenu},
        {"HelpCheckForUpdate", "Check For Update...", Kind::ApplicationMenu},
        {"HelpDocumentation", "Documentation", Kind::Plain},
        {"HelpLicenseAgreement", "License Agreement", Kind::Plain},
        {"HelpZembrioWebsite", "Zembrio Website", Kind::Plain},
    };
    const Ref<platform::MenuItem> support = bar->Menu("SupportHelp");
    ASSERT_EQ(support->Count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(support->Item(i)->Name, help[i].name);
        EXPECT_EQ(support->Item(i)->Text, help[i].caption);
        EXPECT_EQ(support->Item(i)->kind, help[i].kind);
    }

    // The first mirroring of "File" takes FileQuit out; Help stays as it is.
    auto drawn = New<DMenu>();
    drawn->name = "File";
    drawn->AddItem("New Playlist", QString());
    drawn->AddItem("Close", QString());
    menubarmirror::Copy(*bar, "File", drawn);
    // Two and not three: the drawn items replace what the menu held and are not added to it. The
    // menu "File" of the drawn bar lands in "FileMenu".
    ASSERT_EQ(file->Count(), 2);
    // A mirrored item has a class of its own, which is what passes a choice on to the drawn menus.
    EXPECT_TRUE(platform::IsA<DmenuItemOSX>(file->Item(0)));
    EXPECT_EQ(file->Item(1)->Text, "Close");
    // Mirroring one menu touches neither another menu nor the number of menus in the bar.
    EXPECT_EQ(support->Count(), 7);
    EXPECT_EQ(bar->Count(), 9);
}

// A dialog whose canvas holds a focused edit field with a text.
class FieldDialog : public DrawnDialog {
public:
    // The field is made here, before the canvas exists, so that adders() has something to place.
    // At 260 wide and left 20 it leaves 20 on either side of the 300 wide dialog.
    FieldDialog() : DrawnDialog(300, 80, DialogFrame::Modal)
    {
        field = New<ZembrioGeneralEditfieldsc>();
        field->wid = 260;
        field->hei = 22;
        // Without this the field could not take the focus, and a copy would have no field to copy
        // from.
        field->s_AcceptFocus = true;
    }
    // Called while the canvas is being built, when Main can already take controls.
    bool adders() override
    {
        Main->adder(0, field, 20, 20, false, false);
        return false;
    }
    Ref<ZembrioGeneralEditfieldsc> field;
};

TEST_F(AppWindows, MirroredCopyWithADialogInFrontCopiesTheDialogsCanvasText)
{
    // The drawn Edit and File menus mirrored into the shared bar.
    auto edit = New<DMenu>();
    edit->name = "Edit";
    // The captions double as the names the items are later found by, as Child("Copy") shows.
    for (const char* text : {"Undo", "Copy", "Paste", "Select All"})
        edit->AddItem(text, QString());
    auto file = New<DMenu>();
    file->name = "File";
    file->AddItem("Close", QString());
    // The shared bar is used here, because a mirrored item's choice is judged by the window in
    // front and not by the bar's owner.
    menubarmirror::Copy(*MacMenu::instance(), "Edit", edit);
    menubarmirror::Copy(*MacMenu::instance(), "File", file);
    const Ref<platform::MenuItem> editMenu = MacMenu::instance()->Menu("EditMenu");
    const Ref<platform::MenuItem> copy = editMenu->Child("Copy");
    ASSERT_TRUE(copy);

    auto dialog = New<FieldDialog>();
    // The canvas comes first: the text, focus and selection below need the field to be placed on
    // it.
    dialog->ConstructCanvas();
    dialog->field->Text("Copied from the dialog");
    dialog->field->SetFocus();
    // A copy takes the selection, so the whole text is selected for the clipboard to hold all of
    // it.
    dialog->field->SelectAll();
    dialog->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog->window()));
    guitest::saveScreen(label, "mirrored_copy_dialog", grab(dialog->window()));

    // Another mirrored menu's item does nothing with the dialog in front.
    platform::clipboard::SetText("before");
    EXPECT_FALSE(MacMenu::instance()->Menu("FileMenu")->Item(0)->Action());
    // "before" is a marker: had the choice copied or cleared something, it would be gone.
    EXPECT_EQ(platform::clipboard::Text(), "before");

    // Action() returns false here too, although the copy is made, so the clipboard and not the
    // result tells the two cases apart.
    EXPECT_FALSE(copy->Action());
    EXPECT_EQ(platform::clipboard::Text(), "Copied from the dialog");

    // With no window in front a choice does nothing.
    dialog->CloseWindow();
    platform::clipboard::SetText("after");
    // `copy` still refers to a live item after the dialog has closed; it simply finds no window to
    // act on.
    EXPECT_FALSE(copy->Action());
    EXPECT_EQ(platform::clipboard::Text(), "after");
}

// A main window's canvas that notes the main-menu choices it gets.
class ChoiceCanvas : public pgui {
public:
    // Keeps a reference to the drawn item chosen. The second argument is not recorded.
    void MainMenuSelection(const Ref<DMenu>& menu, const QString&) override { mainMenuChoices.push_back(menu); }
    std::vector<Ref<DMenu>> mainMenuChoices;
};

TEST_F(AppWindows, MirroredShortcutsActWhileTheMenuBarIsHidden)
{
    auto bar = New<MacMenu>();
    bar->Build();
    auto main = New<maw>();
    auto canvas = New<ChoiceCanvas>();
    // The main window is put together by hand from its canvas and its frame, without the rest of
    // the application.
    main->interf = canvas;
    main->window = New<windowm>();
    main->window->resize(300, 200);
    main->window->SetMenuBar(bar);
    // Hidden before the window is shown, so the shortcut never had a visible bar to work through.
    main->window->SetMenuBarVisible(false);

    auto drawn = New<DMenu>();
    drawn->name = "Mix";
    drawn->AddItem("Automix", QString());
    menubarmirror::Copy(*bar, "Mix", drawn);
    // Set after the copy, because the item does not exist until the menu has been mirrored.
    // UpdateView() has to follow for the window to learn of the shortcut.
    bar->Menu("MixMenu")->Item(0)->Shortcut = "Ctrl+Shift+M";
    bar->UpdateView();

    // The choice goes to the canvas of the global main window, so that must be set before the key
    // is sent.
    Globals::mainWindow = main;
    main->window->show();
    main->window->BringToFront();
    // Qt runs a window's shortcuts while that window is active, so being shown is not enough.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main->window.get()));
    QTest::keyClick(main->window.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    Globals::mainWindow = nullptr;
    ASSERT_EQ(canvas->mainMenuChoices.size(), 1u);
    // The choice arrives as the drawn item: its name is that of the menu, "Mix", and its text is
    // the item's own, "Automix".
    EXPECT_EQ(canvas->mainMenuChoices[0]->name, "Mix");
    EXPECT_EQ(canvas->mainMenuChoices[0]->text(), "Automix");
    main->window->close();
}

// ---- About window -----------------------------------------------------

TEST_F(AppWindows, AboutVersionLineDropsAThirdNumberOfZero)
{
    struct Case {
        std::int64_t major, minor, patch;
        QString line;
    };
    // Only a zero in third place is dropped: 4.2.0 gives "4.2", while 10.0.12 keeps the zero in
    // the middle.
    const Case cases[] = {{4, 2, 0, "Version 4.2"}, {4, 2, 1, "Version 4.2.1"}, {10, 0, 12, "Version 10.0.12"}};
    for (const Case& c : cases) {
        const QStringList lines = AboutWin::AboutText(c.major, c.minor, c.patch, "Credits").split('\n');
        // Stops the test before lines[3] could reach past the end of a shorter list.
        ASSERT_GE(lines.size(), 5);
        // The text opens with two empty lines, so the name is at index 2 and the version at index
        // 3.
        EXPECT_EQ(lines[3], c.line) << c.patch;
    }
    // Without credits: the name and version lines, then empty lines only.
    EXPECT_EQ(AboutWin::AboutText(4, 2, 0, QString()), "\n\nZembrio\nVersion 4.2\n\n\n\n");
}

// A bundle of the test's own whose texts folder holds the credits given.
class CreditsBundle {
public:
    // Takes a pointer so that null can mean no credits file at all, which differs from an empty
    // one. The folders are made in either case.
    explicit CreditsBundle(const QByteArray* credits)
    {
        QDir().mkpath(folder.path() + "/Zembrio/bin");
        QDir().mkpath(folder.path() + "/Zembrio/Resources/texts");
        if (credits) {
            QFile file(folder.path() + "/Zembrio/Resources/texts/credits_mac.txt");
            file.open(QIODevice::WriteOnly);
            file.write(*credits);
        }
        // The resources are looked up from the executable's directory, so pointing that at this
        // bin folder makes the program read the credits written above.
        platform::SetExecutableDirectory((folder.path() + "/Zembrio/bin").toStdString());
    }
    // Puts the skin's bundle back. A destructor's body runs before its members are destroyed, so
    // the program is pointed elsewhere before the temporary folder is deleted.
    ~CreditsBundle() { platform::SetExecutableDirectory(skintest::bundleBin.toStdString()); }

private:
    QTemporaryDir folder;
};

TEST_F(AppWindows, CreditsAreReadUpToOneMegabyteAndMissingGiveNothing)
{
    {
        CreditsBundle bundle(nullptr);
        // A missing file gives an empty text and no exception.
        EXPECT_EQ(AboutWin::Credits(), QString());
    }
    {
        // Letters outside ASCII take two bytes each in UTF-8, so reading the file in another
        // encoding would change the text.
        const QByteArray credits = QStringLiteral("Sound: Åsa Öberg\nArt: Jürgen").toUtf8();
        CreditsBundle bundle(&credits);
        EXPECT_EQ(AboutWin::Credits(), QStringLiteral("Sound: Åsa Öberg\nArt: Jürgen"));
    }
    {
        // Three megabytes of a one-byte letter, so characters and bytes count alike and the cut
        // shows as exactly 1048576.
        QByteArray large(3 * 1024 * 1024, 'x');
        CreditsBundle bundle(&large);
        EXPECT_EQ(AboutWin::Credits().size(), 1024 * 1024);
    }
}

TEST_F(AppWindows, AboutWindowShowsItsTextAndClosesOnReturnEnterEscapeOnly)
{
    const Ref<AboutWin> about = AboutWin::instance();
    // Construct() builds the canvas and its controls; it has to run before the window is shown.
    about->Construct();
    about->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about->window()));
    EXPECT_EQ(about->window()->size(), QSize(800, 434));
    const windowmod::Screen screen = windowmod::CurrentScreen();
    // Centred on the current screen with whole-number division: at 1440 by 900 from (0, 0) this is
    // (320, 233).
    EXPECT_EQ(about->window()->pos(),
              QPoint(screen.left + (screen.width - 800) / 2, screen.top + (screen.height - 434) / 2));
    // The text takes 782 of the 800 pixels, and the scroll bar starts right where it ends.
    EXPECT_EQ(about->aboutviewerp->wid, 782);
    EXPECT_EQ(about->aboutviewerp->hei, 434);
    EXPECT_EQ(about->FieldScrollbar->lef, 782);
    EXPECT_EQ(about->FieldScrollbar->hei, 434);
    // Guards the read of row 2 below, which holds the name because the text opens with two empty
    // rows.
    ASSERT_GE(about->aboutviewerp->rows.size(), 4);
    EXPECT_EQ(about->aboutviewerp->rows[2], "Zembrio");
    const QImage shown = grab(about->window());
    guitest::saveScreen(label, "about", shown);
    // The stretched "aboutbk" fills the window: no window-colour hole in
    // the bottom-left corner.
    const Ref<Pocture> back = Globals::ResizePic(imageModul::giff("aboutbk"), 800, 434);
    ASSERT_TRUE(back);
    // Compares one pixel near the corner with the same pixel of the picture stretched to the
    // window's size.
    EXPECT_EQ(hosttest::at(shown, 5, 430), hosttest::at(back->pv->image(), 5, 430));

    // Any key but the three that close is represented by A: the window has to stay open and
    // visible.
    QTest::keyClick(about->Main->canvas(), Qt::Key_A);
    EXPECT_TRUE(AboutWin::exists());
    EXPECT_TRUE(about->IsVisible());
    QTest::keyClick(about->Main->canvas(), Qt::Key_Escape);
    // Closing also gives up the shared instance, so the next instance() makes a new window.
    EXPECT_FALSE(AboutWin::exists());

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        const Ref<AboutWin> again = AboutWin::instance();
        // `about` still holds the closed window, so its address cannot have been used again and a
        // different pointer does mean a new window.
        EXPECT_NE(again, about);
        again->Construct();
        again->ShowModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(again->window()));
        QTest::keyClick(again->Main->canvas(), key);
        EXPECT_FALSE(AboutWin::exists()) << key;
    }
}

TEST_F(AppWindows, AboutWindowClosesOnAPressNoControlTakes)
{
    // The whole text fits: the bar takes no press, so a press on it closes.
    const Ref<AboutWin> about = AboutWin::instance();
    about->Construct();
    about->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about->window()));
    // A maximum of 0 means there is nothing to scroll, which is why the bar lets the press below
    // go by.
    EXPECT_EQ(about->FieldScrollbar->Maximum(), 0);
    // x 790 lies in the scroll bar's columns, 782 to 799, and not on the text.
    QTest::mouseClick(about->Main->canvas(), Qt::LeftButton, {}, QPoint(790, 425));
    EXPECT_FALSE(AboutWin::exists());
}

TEST_F(AppWindows, AboutWheelAndScrollBarMoveTogetherAndTheBarKeepsTheWindowOpen)
{
    QStringList lines;
    // Sixty lines are enough to make the text taller than the 434 pixel window, which the ASSERT
    // below makes sure of.
    for (int i = 1; i <= 60; ++i)
        lines.append(QStringLiteral("Credit line %1").arg(i));
    const QByteArray credits = lines.join('\n').toUtf8();
    // Has to exist before Construct(), which reads the credits, and to stay alive for the rest of
    // the test.
    CreditsBundle bundle(&credits);
    const Ref<AboutWin> about = AboutWin::instance();
    about->Construct();
    about->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(about->window()));
    const std::int64_t total = about->aboutviewerp->Countheight();
    ASSERT_GT(total, 434);
    // The bar counts in pixels of hidden text: a total of 1000 would give a maximum of 566.
    EXPECT_EQ(about->FieldScrollbar->Maximum(), total - 434);
    EXPECT_EQ(about->FieldScrollbar->Value(), 0);

    // Three wheel steps down over the text: 30 pixels, and the bar follows.
    const QPoint over(300, 200);
    // A wheel step is 120 units, so -360 is three steps down, at 10 pixels each.
    QWheelEvent wheel(QPointF(over), QPointF(about->Main->canvas()->mapToGlobal(over)), QPoint(0, 0),
                      QPoint(0, -360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(about->Main->canvas(), &wheel);
    EXPECT_EQ(about->aboutviewerp->ScrollPosition(), 30);
    // Scrolling the text moves the bar, and further down setting the bar moves the text. Both hold
    // the same pixel position.
    EXPECT_EQ(about->FieldScrollbar->Value(), 30);

    // The bar moves the text back and forth and takes its presses.
    about->FieldScrollbar->Value(120.0);
    EXPECT_EQ(about->aboutviewerp->ScrollPosition(), 120);
    // The same column as in the test where a press closes the window. Here the bar has a range, so
    // it takes the press and the window stays.
    QTest::mouseClick(about->Main->canvas(), Qt::LeftButton, {}, QPoint(790, 400));
    EXPECT_TRUE(AboutWin::exists());
    // Paints the canvas again before the grab, so the saved picture shows the scrolled text.
    about->Main->DrawAll(nullptr, false, 0);
    guitest::saveScreen(label, "about_scrolled", grab(about->window()));
    // No press or key has closed the window in this test, so it is closed directly.
    about->Closer();
    EXPECT_FALSE(AboutWin::exists());
}

// ---- Update notice ----------------------------------------------------

TEST_F(AppWindows, UpdateNoticeYesOpensOnlyAnHttpOrHttpsDownloadPage)
{
    struct Case {
        QString address;
        bool opens;
    };
    // The scheme decides. The last address names a host but has no scheme, so it does not open,
    // and neither does an empty one.
    const Case cases[] = {
        {"", false},
        {"https://zembrio.example/download", true},
        {"http://zembrio.example/get", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://zembrio.example/", false},
        {"zembrio.example/download", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // The fixture's list lives through the whole loop, so it is emptied for each address.
        opened.clear();
        Globals::Prefs->SetStr("download page address", c.address);
        // The press on "Yes" closed the notice of the pass before, so each pass gets a new one
        // that finds the address just stored.
        const Ref<updatewin> notice = updatewin::instance();
        notice->Construct();
        notice->ShowModeless();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(notice->window()));
        EXPECT_EQ(notice->window()->size(), QSize(430, 150));
        // "Yes" is donebutton, to the right of cancelbutton. The press at (363, 125) is 53 right
        // of and 11 below its corner at (310, 114).
        EXPECT_EQ(notice->donebutton->lef, 310);
        EXPECT_EQ(notice->donebutton->topp, 114);
        EXPECT_EQ(notice->cancelbutton->lef, 194);
        EXPECT_EQ(notice->cancelbutton->topp, 114);
        if (c.opens)
            guitest::saveScreen(label, "update_notice", grab(notice->window()));
        // "Yes" at the middle of its button.
        QTest::mouseClick(notice->Main->canvas(), Qt::LeftButton, {}, QPoint(363, 125));
        // The notice closes whether or not the address could be opened.
        EXPECT_FALSE(updatewin::exists());
        if (c.opens) {
            // Checked with ASSERT, since opened[0] would be out of range on an empty list.
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened[0], QUrl(c.address));
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
    }
}

TEST_F(AppWindows, UpdateNoticeNoClosesWithoutOpening)
{
    // An address that "Yes" would open, so the empty list at the end is due to the button and not
    // to the address.
    Globals::Prefs->SetStr("download page address", "https://zembrio.example/download");
    const Ref<updatewin> notice = updatewin::instance();
    notice->Construct();
    notice->ShowModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notice->window()));
    // The same offset of (53, 11) as for "Yes", from the corner of cancelbutton at (194, 114).
    QTest::mouseClick(notice->Main->canvas(), Qt::LeftButton, {}, QPoint(247, 125));
    EXPECT_FALSE(updatewin::exists());
    EXPECT_TRUE(opened.isEmpty());
}

// ---- Launch backdrop --------------------------------------------------

TEST_F(AppWindows, LaunchBackdropFramesAreKeptOnTheCurrentScreen)
{
    // The first four numbers are the whole screen; the last four are the part left below a 22
    // pixel strip at the top.
    const windowmod::Screen screen{0, 0, 1440, 900, 0, 22, 1440, 878};
    const windowmod::Screen second{1440, 100, 1920, 1080, 1440, 100, 1920, 1080};
    struct Case {
        windowmod::Screen screen;
        bool fullscreen;
        int left, top;
        QRect frame;
    };
    // Left 5000 is pulled back to 1440 - 50 = 1390 and top 2000 to 900 - 70 = 830, so a corner
    // stays in reach. A negative left becomes 10 and a negative top 0. On the second screen the
    // position counts from its corner: 1440 + 300 = 1740, 100 + 50 = 150. In fullscreen the stored
    // position is ignored and the whole screen is used.
    const Case cases[] = {
        {screen, false, 5000, 40, QRect(1390, 40, 800, 500)},
        {screen, false, -300, -80, QRect(10, 0, 800, 500)},
        {screen, false, 200, 2000, QRect(200, 830, 800, 500)},
        {second, false, 300, 50, QRect(1740, 150, 800, 500)},
        {second, true, 300, 50, QRect(1440, 100, 1920, 1080)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchBk::StartFrame(c.screen, c.fullscreen, c.left, c.top, 800, 500), c.frame) << c.left;
}

TEST_F(AppWindows, LaunchBackdropSitsOnTheScreenAndCentresItsPictureOnColour17)
{
    // One made-up screen, so the frame expected below does not depend on the machine the test runs
    // on.
    windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1440, 900, 0, 0, 1440, 900}}; });
    // Set before the backdrop is made and painted, and different in all three channels, so swapped
    // channels would show.
    MoreGlobals::ListColors[17] = {0x2A, 0x3C, 0x5E};
    const bool savedFull = Globals::IsFullscreen;
    Globals::IsFullscreen = false;
    // A left far off the screen, so the start has to go through the same limit as in the table
    // above: 1440 - 50 = 1390.
    macfullscreenmodule::mawleft = 5000;
    macfullscreenmodule::mawtop = 60;
    macfullscreenmodule::mawwidth = 700;
    macfullscreenmodule::mawheight = 420;

    LaunchBk* backdrop = LaunchBk::instance();
    // instance() creates the backdrop without showing it; ShowAtStart() places and shows it.
    EXPECT_FALSE(backdrop->isVisible());
    backdrop->ShowAtStart();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop));
    EXPECT_EQ(backdrop->geometry(), QRect(1390, 60, 700, 420));
    // The picture widget covers the whole backdrop, so the colour around the picture is painted by
    // it too.
    EXPECT_EQ(backdrop->pic->size(), QSize(700, 420));
    Globals::IsFullscreen = savedFull;

    const QImage shown = grab(backdrop);
    guitest::saveScreen(label, "launch_backdrop", shown);
    const Ref<Pocture> opening = imageModul::giff("full_opening");
    ASSERT_TRUE(opening && opening->pv);
    const QImage picture = opening->pv->image();
    // The picture is drawn at its own size, with what is left of the 700 by 420 split evenly on
    // both sides.
    const int left = (700 - picture.width()) / 2;
    const int top = (420 - picture.height()) / 2;
    // The picture has to be smaller than the backdrop both ways, or there would be no border to
    // sample below.
    ASSERT_GT(left, 0);
    ASSERT_GT(top, 0);
    // The colour around the picture, the picture in the middle.
    const platform::Color colour17{0x2A, 0x3C, 0x5E};
    // The window's corner, a point 2 pixels left of the picture at half height, and one just below
    // it. A picture drawn too large or off to that side would cover one of them.
    for (QPoint p : {QPoint(2, 2), QPoint(left - 2, 210), QPoint(350, top + picture.height() + 2)})
        EXPECT_EQ(hosttest::at(shown, p.x(), p.y()), colour17) << p.x() << "," << p.y();
    // Besides the middle, a point near the picture's corner is compared, where a stretched or
    // shifted picture would no longer match.
    for (QPoint p : {QPoint(picture.width() / 2, picture.height() / 2), QPoint(3, 3)})
        EXPECT_EQ(hosttest::at(shown, left + p.x(), top + p.y()), hosttest::at(picture, p.x(), p.y()))
            << p.x() << "," << p.y();

    backdrop->close();
    // Closing gives up the shared instance at once; the short wait afterwards lets the event loop
    // finish what closing has left pending.
    EXPECT_FALSE(LaunchBk::exists());
    QTest::qWait(1);
}

} // namespace
