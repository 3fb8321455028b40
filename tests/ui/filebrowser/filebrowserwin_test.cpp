// The "File Browser" window on the started program, reached as the user
// reaches it: the main menu's "Add to Library..." by clicks on the drawn menu
// bar. A location row opens a temporary tree, double clicks walk into it,
// "+" collects two files, "Faster:" is set to "Skip Tags" and Add hands them
// to the library import, which names artist and album after the folders. The
// file list draws folder and song icons and the selected row; a folder
// dragged from the file list becomes a location at the drop row and
// Backspace removes it; the program's chooser shows and edits the same list
// of locations. Grabs: build/screens/ui-file-browser/filebrowser.png,
// chooser-locations.png.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/settings/prefs.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/filemod.h"
#include "model/library/filebrowserstate.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/library/filebrowser/fbwparts.h"
#include "ui/library/filebrowserwin.h"
#include "ui/library/filechooser/chooserlists.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>
#include <cstdlib>

using platform::FolderItem;
using platform::Ref;

namespace {

const QString screens = QStringLiteral("ui-file-browser");

class FileBrowserWindow : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        savedLocations = FileBrowserModule::Locations;
    }
    void TearDown() override
    {
        if (FileBrowserWin::exists())
            FileBrowserWin::Closewin();
        FileBrowserModule::Locations = savedLocations;
    }

    // The tree: root/Artist A/{Album B/{01 one.wav, 02 two.wav}, Album C/x.wav}
    // and root/Other/{Sub/y.wav, z.wav}.
    static QString tree()
    {
        const QString root = roadtest::homeFolder(QStringLiteral("browse root"));
        for (const char* file : {"Artist A/Album B/01 one.wav", "Artist A/Album B/02 two.wav",
                                 "Artist A/Album C/x.wav", "Other/Sub/y.wav", "Other/z.wav"})
            if (!QFile::exists(root + QLatin1Char('/') + QLatin1String(file)))
                roadtest::writeTone(root + QLatin1Char('/') + QLatin1String(file), 0.5, 440);
        return root;
    }

    // Opens the window through the main menu: a click on the "File" title
    // of the drawn menu bar, then on its "Add to Library..." row.
    static Ref<FileBrowserWin> openFromMenu()
    {
        const Ref<DMenuBar>& bar = main()->mawMenuBar;
        const qsizetype title = bar->Items.indexOf(QStringLiteral("File"));
        EXPECT_GE(title, 0) << bar->Items.join('|').toStdString();
        if (title < 0 || std::size_t(title) >= bar->ItemLeft.size())
            return nullptr;
        QTest::qWait(700);
        const QPoint at(int(bar->RealLeft() + bar->ItemLeft[std::size_t(title)] + bar->ItemWidth[std::size_t(title)] / 2),
                        int(bar->RealTop() + bar->hei / 2));
        QTest::mousePress(view(), Qt::LeftButton, {}, at);
        QTest::qWait(80);
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at);
        const Ref<DMenu> menu = main()->interf->CurrentMenu;
        EXPECT_TRUE(menu) << "the File menu opened";
        if (!menu)
            return nullptr;
        std::int64_t row = -1;
        for (std::size_t i = 0; i < menu->Items.size() && row < 0; ++i)
            if (menu->Items[i]->text.startsWith(QStringLiteral("Add to Library")))
                row = std::int64_t(i);
        EXPECT_GE(row, 0);
        if (row < 0)
            return nullptr;
        const QPoint item(int(menu->left + 30),
                          int(menu->top + menu->ItemTop[std::size_t(row)] + menu->RowHeight() / 2));
        QTest::mouseMove(view(), item + QPoint(3, 0));
        QTest::mouseMove(view(), item);
        QTest::qWait(600);
        QTest::mouseClick(view(), Qt::LeftButton, {}, item);
        EXPECT_TRUE(guitest::waitUntil([] { return FileBrowserWin::exists(); }, 3000));
        if (!FileBrowserWin::exists())
            return nullptr;
        const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
        EXPECT_TRUE(guitest::waitUntil([&] { return browser->IsVisible(); }, 3000));
        return browser;
    }

    static QWidget* canvasOf(const Ref<FileBrowserWin>& browser) { return browser->Main->canvas(); }

    // The middle of the row of the list hosted by the view, on the canvas.
    static QPoint rowAt(const Ref<fbwparts::View>& host, const Ref<fbwparts::List>& list, std::int64_t row)
    {
        return QPoint(int(host->RealLeft() + 60),
                      int(host->RealTop() + (row - list->ScrollPosition()) * list->DefaultRowHeightvalue + 8));
    }
    static QPoint centre(const Ref<sc>& control)
    {
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    static void clickAt(QWidget* canvas, QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::qWait(600);
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, at);
        QTest::qWait(30);
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, at);
        QTest::qWait(30);
    }
    static void doubleClickAt(QWidget* canvas, QPoint at)
    {
        QTest::qWait(600);
        for (int i = 0; i < 2; ++i) {
            QTest::mousePress(canvas, Qt::LeftButton, {}, at);
            QTest::qWait(20);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            QTest::qWait(40);
        }
    }
    static std::int64_t rowNamed(const Ref<FileBrowserWin>& browser, const QString& name)
    {
        return browser->FolderitemName.indexOf(name);
    }
    // Clicks the location row that stands for the folder.
    static void openLocation(const Ref<FileBrowserWin>& browser, const QString& folder)
    {
        std::int64_t row = -1;
        for (qsizetype i = 0; i < FileBrowserModule::Locations.size(); ++i)
            if (FileBrowserModule::Locations[i] && FileBrowserModule::Locations[i]->NativePath() == folder)
                row = i;
        ASSERT_GE(row, 0);
        clickAt(canvasOf(browser), rowAt(browser->LocationsListView, browser->LocationsList, row));
        ASSERT_TRUE(browser->CurrentFolder);
        ASSERT_EQ(browser->CurrentFolder->NativePath(), folder);
    }

    static void openLocationRow(const Ref<FileBrowserWin>& browser, std::int64_t row)
    {
        clickAt(canvasOf(browser), rowAt(browser->LocationsListView, browser->LocationsList, row));
    }

    // The file list's row pressed and dragged onto the location row, with
    // the mouse as the user drags.
    static void dragFileRowToLocation(const Ref<FileBrowserWin>& browser, std::int64_t fileRow,
                                      std::int64_t locationRow)
    {
        QWidget* canvas = canvasOf(browser);
        const QPoint from = rowAt(browser->FileListView, browser->FileList, fileRow);
        const QPoint to = rowAt(browser->LocationsListView, browser->LocationsList, locationRow);
        QTest::qWait(600);
        QTest::mousePress(canvas, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 8; ++i) {
            QTest::qWait(45);
            const QPointF at = QPointF(from) + QPointF(to - from) * (double(i) / 8);
            QMouseEvent move(QEvent::MouseMove, at, canvas->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        QTest::qWait(45);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    }

    QList<Ref<FolderItem>> savedLocations;
};

QImage grab(const Ref<FileBrowserWin>& browser)
{
    QTest::qWait(60);
    return browser->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(FileBrowserWindow, AddToLibraryWalksIntoAFolderAndImportsTwoFilesWithSkipTags)
{
    const QString root = tree();
    FileBrowserModule::Locations.append(platform::New<FolderItem>(root));
    const Ref<FileBrowserWin> browser = openFromMenu();
    ASSERT_TRUE(browser);
    EXPECT_TRUE(filemod::fileBrowserVisible);
    EXPECT_FALSE(browser->FirstLaunch);
    EXPECT_EQ(browser->Width(), 960);
    EXPECT_EQ(browser->Height(), 570);
    // Centred on the 1920 x 1080 screen.
    EXPECT_EQ(browser->window()->x(), (1920 - 960) / 2);
    EXPECT_EQ(browser->window()->windowTitle(), QStringLiteral("File Browser"));
    EXPECT_EQ(browser->LocationsList->ListCount(), FileBrowserModule::Locations.size());

    openLocation(browser, root);
    EXPECT_EQ(browser->FolderitemName, QStringList({"Artist A", "Other"}));
    EXPECT_EQ(browser->FilePopup->Text(), QStringLiteral("browse root"));

    doubleClickAt(canvasOf(browser), rowAt(browser->FileListView, browser->FileList, rowNamed(browser, "Artist A")));
    ASSERT_TRUE(browser->CurrentFolder);
    EXPECT_EQ(browser->CurrentFolder->Name(), QStringLiteral("Artist A"));
    EXPECT_EQ(browser->FolderitemName, QStringList({"Album B", "Album C"}));
    doubleClickAt(canvasOf(browser), rowAt(browser->FileListView, browser->FileList, 0));
    ASSERT_EQ(browser->CurrentFolder->Name(), QStringLiteral("Album B"));
    ASSERT_EQ(browser->FolderitemName, QStringList({"01 one.wav", "02 two.wav"}));

    // Both rows: the first is current after the load, a Shift click takes the
    // second too; "+" sends them.
    // The list reads Shift from the keyboard's state: it is held down.
    QTest::keyPress(canvasOf(browser), Qt::Key_Shift);
    clickAt(canvasOf(browser), rowAt(browser->FileListView, browser->FileList, 1), Qt::ShiftModifier);
    QTest::keyRelease(canvasOf(browser), Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(browser->FolderItemListSelected, QList<bool>({true, true}));
    clickAt(canvasOf(browser), centre(browser->plusbutton));
    ASSERT_EQ(browser->AddItemList.size(), 2);
    EXPECT_EQ(browser->AddList->ListCount(), 2);

    // "Faster:" to "Skip Tags" through its menu.
    clickAt(canvasOf(browser), centre(browser->modepop) + QPoint(30, 0));
    const Ref<DMenu> modes = browser->Main->CurrentMenu;
    ASSERT_TRUE(modes) << "the mode pop-up opened its menu";
    const QPoint skipTags(int(modes->left + 30), int(modes->top + modes->ItemTop[1] + modes->RowHeight() / 2));
    QTest::mouseMove(canvasOf(browser), skipTags + QPoint(3, 0));
    QTest::mouseMove(canvasOf(browser), skipTags);
    clickAt(canvasOf(browser), skipTags);
    EXPECT_FALSE(browser->Main->CurrentMenu);
    EXPECT_EQ(browser->modepop->Text(), QStringLiteral("Skip Tags"));

    EXPECT_TRUE(guitest::saveScreen(screens, QStringLiteral("filebrowser"), grab(browser)));

    const qsizetype before = tabmodule::libraryPlaylist()->itemvalue.size();
    clickAt(canvasOf(browser), centre(browser->addbutton));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("filebrowser modepop"), -1), 1);
    EXPECT_EQ(FileBrowserModule::filebrowserImportMode, 1);
    EXPECT_TRUE(guitest::waitUntil([] { return !FileBrowserWin::exists(); }, 10000)) << "the window closes";
    EXPECT_FALSE(filemod::fileBrowserVisible);
    const auto added = [&] {
        QList<Ref<plit>> rows;
        for (const Ref<plit>& entry : tabmodule::libraryPlaylist()->itemvalue)
            if (entry && entry->oso && QUrl(entry->oso->path()).toLocalFile().startsWith(root))
                rows.append(entry);
        return rows;
    };
    ASSERT_TRUE(guitest::waitUntil([&] { return added().size() == 2; }, 10000))
        << "library rows from the tree: " << added().size() << " of " << tabmodule::libraryPlaylist()->itemvalue.size()
        << " (" << before << " before)";
    for (const Ref<plit>& entry : added()) {
        EXPECT_EQ(entry->oso->artist(), QStringLiteral("Artist A"));
        EXPECT_EQ(entry->oso->album(), QStringLiteral("Album B"));
    }
    EXPECT_EQ(FileBrowserModule::LastLocation->Name(), QStringLiteral("Album B"));
    Globals::Prefs->SetInt(QStringLiteral("filebrowser modepop"), 0);
    FileBrowserModule::filebrowserImportMode = 0;
}

// A pixel of the image differs from the colour by more than a little.
bool inked(const QImage& image, QPoint at, QRgb ground)
{
    const QRgb p = image.pixel(at);
    return std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground)) + std::abs(qBlue(p) - qBlue(ground)) > 60;
}

TEST_F(FileBrowserWindow, TheFileListDrawsFolderAndSongIconsAndTheSelectedRow)
{
    const QString root = tree();
    FileBrowserModule::Locations.append(platform::New<FolderItem>(root + QStringLiteral("/Other")));
    const Ref<FileBrowserWin> browser = openFromMenu();
    ASSERT_TRUE(browser);
    openLocation(browser, root + QStringLiteral("/Other"));
    ASSERT_EQ(browser->FolderitemName, QStringList({"Sub", "z.wav"}));
    ASSERT_EQ(browser->FolderitemDirectory, QList<bool>({true, false}));
    // The first row is current after the load.
    ASSERT_EQ(browser->FolderItemListSelected, QList<bool>({true, false}));
    const QImage image = grab(browser);
    guitest::saveScreen(screens, QStringLiteral("filelist"), image);

    const int left = int(browser->FileListView->RealLeft());
    const int top = int(browser->FileListView->RealTop());
    // Background far right in each row: the selected row stands out from the
    // plain one and from the empty rows below.
    const QRgb selectedBack = image.pixel(left + 250, top + 8);
    const QRgb plainBack = image.pixel(left + 250, top + 16 + 8);
    const QRgb emptyBack = image.pixel(left + 250, top + 5 * 16 + 8);
    EXPECT_NE(selectedBack, plainBack);
    EXPECT_EQ(plainBack, emptyBack);
    // The icons at 2 pixels into the cell, 8 x 16: the folder is a block over
    // rows 5 to 11 only; the song icon is another shape; both are inked.
    const auto mask = [&](int row, QRgb ground) {
        QList<bool> bits;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                bits.append(inked(image, QPoint(left + 2 + x, top + row * 16 + y), ground));
        return bits;
    };
    const QList<bool> folder = mask(0, selectedBack);
    const QList<bool> song = mask(1, plainBack);
    EXPECT_TRUE(folder[8 * 8 + 4]) << "the folder block is drawn";
    EXPECT_FALSE(folder[2 * 8 + 4]) << "nothing above the folder block";
    EXPECT_FALSE(folder[14 * 8 + 4]) << "nothing below the folder block";
    EXPECT_GT(std::count(song.begin(), song.end(), true), 8) << "the song icon is drawn";
    EXPECT_NE(folder, song);
    // Names start 14 pixels into the cell.
    bool nameInk = false;
    for (int x = 14; x < 40; ++x)
        for (int y = 2; y < 14; ++y)
            nameInk = nameInk || inked(image, QPoint(left + x, top + 16 + y), plainBack);
    EXPECT_TRUE(nameInk) << "the second row's name is drawn";
}

TEST_F(FileBrowserWindow, AFolderDraggedFromTheFileListBecomesALocationAtTheDropRowAndBackspaceRemovesIt)
{
    const QString root = tree();
    FileBrowserModule::Locations = {nullptr, platform::New<FolderItem>(QDir::homePath()),
                                    platform::New<FolderItem>(root)};
    const Ref<FileBrowserWin> browser = openFromMenu();
    ASSERT_TRUE(browser);
    openLocation(browser, root);
    ASSERT_EQ(browser->FolderitemName, QStringList({"Artist A", "Other"}));
    QWidget* canvas = canvasOf(browser);

    // "Other" pressed and dragged onto the second location row.
    const QPoint to = rowAt(browser->LocationsListView, browser->LocationsList, 1);
    dragFileRowToLocation(browser, 1, 1);
    ASSERT_EQ(FileBrowserModule::Locations.size(), 4);
    ASSERT_TRUE(FileBrowserModule::Locations[1]);
    EXPECT_EQ(FileBrowserModule::Locations[1]->NativePath(), root + QStringLiteral("/Other"));
    EXPECT_EQ(FileBrowserModule::Locations[2]->NativePath(), QDir::homePath());
    EXPECT_EQ(browser->LocationsList->ListCount(), 4);
    EXPECT_EQ(browser->LocationsList->listn(), -1) << "the rebuild selects nothing";

    // The new location chosen opens it; Backspace removes it, and the file
    // list keeps showing its folder.
    clickAt(canvas, to);
    ASSERT_EQ(browser->LocationsList->listn(), 1);
    ASSERT_EQ(browser->CurrentFolder->NativePath(), root + QStringLiteral("/Other"));
    QTest::keyClick(canvas, Qt::Key_Backspace);
    ASSERT_EQ(FileBrowserModule::Locations.size(), 3);
    EXPECT_EQ(FileBrowserModule::Locations[1]->NativePath(), QDir::homePath());
    EXPECT_EQ(browser->LocationsList->ListCount(), 3);
    EXPECT_EQ(browser->LocationsList->listn(), -1);
    EXPECT_EQ(browser->CurrentFolder->NativePath(), root + QStringLiteral("/Other"));

    // Escape in the list with nothing selected does nothing; in the file
    // list it cancels.
    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_TRUE(FileBrowserWin::exists());
    clickAt(canvas, rowAt(browser->FileListView, browser->FileList, 0));
    QTest::keyClick(canvas, Qt::Key_Escape);
    EXPECT_FALSE(FileBrowserWin::exists());
    EXPECT_FALSE(filemod::fileBrowserVisible);
}

// Both windows show FileBrowserModule::Locations: a location added in the
// "File Browser" window is a row of the chooser's list when the program next
// opens the chooser, and one removed there with Backspace is gone from the
// File Browser's list when it next opens.
TEST_F(FileBrowserWindow, TheWindowAndTheChooserShareOneListOfLocations)
{
    const QString root = tree();
    const QString home = QDir::homePath();
    FileBrowserModule::Locations = {nullptr, platform::New<FolderItem>(home), platform::New<FolderItem>(root)};
    const auto paths = [] {
        QStringList shown;
        for (const Ref<FolderItem>& location : FileBrowserModule::Locations)
            shown.append(location ? location->NativePath() : QStringLiteral("Computer"));
        return shown;
    };
    Ref<FileBrowserWin> browser = openFromMenu();
    ASSERT_TRUE(browser);
    openLocation(browser, root);
    ASSERT_EQ(browser->FolderitemName, QStringList({"Artist A", "Other"}));
    dragFileRowToLocation(browser, 1, 1);
    ASSERT_EQ(paths(), QStringList({"Computer", root + QStringLiteral("/Other"), home, root}));
    clickAt(canvasOf(browser), centre(browser->cancelbutton));
    ASSERT_TRUE(guitest::waitUntil([] { return !FileBrowserWin::exists(); }, 3000)) << "Cancel closes the window";

    // The chooser of the play log's save, answered from the event loop while
    // it runs modally: its list has the new row; the home row is chosen and
    // removed with Backspace, and Escape cancels the save.
    ASSERT_EQ(Globals::Prefs->Int(QStringLiteral("file dialogs"), 0), 0);
    bool shown = false;
    std::int64_t rowsAtOpen = -1;
    std::int64_t rowsAfterBackspace = -1;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!SingleFileBrowserWin::exists() || !SingleFileBrowserWin::instance()->IsVisible())
            return;
        poll.stop();
        shown = true;
        const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
        QWidget* canvas = chooser->Main->canvas();
        rowsAtOpen = chooser->LocationsList->ListCount();
        EXPECT_TRUE(guitest::saveScreen(screens, QStringLiteral("chooser-locations"),
                            canvas->grab().toImage().convertToFormat(QImage::Format_RGB32)));
        const auto& list = chooser->LocationsList;
        const Ref<plistertsyd>& host = chooser->LocationsListView;
        clickAt(canvas, QPoint(int(host->RealLeft() + 60),
                               int(host->RealTop() + (2 - list->ScrollPosition()) * list->DefaultRowHeightvalue + 8)));
        if (list->listn() == 2)
            QTest::keyClick(canvas, Qt::Key_Backspace);
        rowsAfterBackspace = chooser->LocationsList->ListCount();
        QTest::keyClick(canvas, Qt::Key_Escape);
    });
    poll.start();
    main()->window->BringToFront();
    main()->interf->CallShortcutMainMenuSelection(QStringLiteral("__File Menu: Export Play Log as Text..."));
    QCoreApplication::processEvents();
    poll.stop();
    ASSERT_TRUE(shown) << "the program's chooser did not show";
    EXPECT_FALSE(SingleFileBrowserWin::exists()) << "Escape closed the chooser";
    EXPECT_EQ(rowsAtOpen, 4) << "the chooser lists the location added in the File Browser";
    EXPECT_EQ(rowsAfterBackspace, 3);
    ASSERT_EQ(paths(), QStringList({"Computer", root + QStringLiteral("/Other"), root}));

    browser = openFromMenu();
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->LocationsList->ListCount(), 3) << "the File Browser lists the chooser's change";
    openLocationRow(browser, 1);
    ASSERT_TRUE(browser->CurrentFolder);
    EXPECT_EQ(browser->CurrentFolder->NativePath(), root + QStringLiteral("/Other"));
}

// A folder holding only one subfolder is passed through; a link back to an
// ancestor ends that descent where it would come round again.
TEST_F(FileBrowserWindow, TheDescentThroughSingleSubfoldersStopsAtALinkBackToAnAncestor)
{
    const QString a = roadtest::homeFolder(QStringLiteral("loop/A"));
    QDir().mkpath(a + QStringLiteral("/B"));
    QFile::link(a, a + QStringLiteral("/B/back"));
    FileBrowserModule::Locations.append(platform::New<FolderItem>(a));
    const Ref<FileBrowserWin> browser = openFromMenu();
    ASSERT_TRUE(browser);
    openLocationRow(browser, FileBrowserModule::Locations.size() - 1);
    ASSERT_TRUE(browser->CurrentFolder);
    EXPECT_EQ(browser->CurrentFolder->NativePath(), a + QStringLiteral("/B"));
    EXPECT_EQ(browser->FolderitemName, QStringList({"back"}));
    EXPECT_EQ(browser->FilePopup->Text(), QStringLiteral("B"));
    // Through the link: A again, passed through to B, and no further.
    doubleClickAt(canvasOf(browser), rowAt(browser->FileListView, browser->FileList, 0));
    ASSERT_TRUE(browser->CurrentFolder);
    EXPECT_EQ(browser->CurrentFolder->Name(), QStringLiteral("B"));
    EXPECT_EQ(browser->FolderitemName, QStringList({"back"}));
}

} // namespace
