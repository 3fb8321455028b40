// The playlist document in the started program: the title control of the
// main playlist panel opened by a click, "Save As..." chosen in its menu, the
// program's chooser typed into ("set1", Return), the file written and its
// name shown; "Default" shows the main playlist again, and at the next start
// (the settings written and read back, the start's reopening) the document
// is shown again.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/ui/mainroad/documents/chooseranswer.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/playlistsaveopts.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/transitions/playbackoptions.h"
#include "base/values/tabclass.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/dialogs/commandwin.h"
#include "ui/dialogs/savelibwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/documents/defaultplaylistrestorewin.h"
#include "ui/library/missing/missingfileswin.h"
#include "ui/library/missing/singlerelocatewin.h"
#include "ui/library/missingfileschecker.h"
#include "app/system/chooserservice.h"
#include "model/bridge/filemod.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "model/library/tabmodule.h"
#include "model/songs/song.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/playlistsaveoptionssc.h"
#include "ui/library/singlefilebrowserwin.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "model/lists/playlistkinds.h"
#include "platform/folderitem.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/video/compvidwin.h"
#include "tests/support/moviefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::Ref;

namespace {

const QString grabs = QStringLiteral("ui-documents");

class DocumentsInTheProgram : public roadtest::StartedProgram {
protected:
    static Ref<playlistSaveOptionssc> titleControl() { return mawra::playlistarea->saveOptions; }
    static QString shownTitle() { return titleControl()->titleText(); }
    // The title control's menu opened by a click on its label.
    static Ref<DMenu> openTitleMenu()
    {
        click(titleControl()->title);
        guitest::waitUntil(
            [] { return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == QLatin1String("title"); });
        return main()->interf->CurrentMenu;
    }
    static Ref<plitlivie> shownView() { return mawra::sublist->Current; }
    // The canvas as drawn, saved under the name in this test's folder.
    static QImage grab(const QString& name)
    {
        QTest::qWait(60);
        const QImage image = main()->interf->dbpv->pv->image();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
};

TEST_F(DocumentsInTheProgram, SaveAsThroughTheChooserThenDefaultThenTheNextStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(Globals::Prefs->Int(QStringLiteral("file dialogs"), 0), 0);
    const Ref<playlistSaveOpts> document = playbackOptions::saveOpts;
    ASSERT_TRUE(document);
    ASSERT_EQ(document, titleControl()->ps);
    playbackOptions::defaultopendir = platform::New<platform::FolderItem>(dir.path());

    // The panel shows its title control.
    if (!Globals::ctab->ShowPlaylistSub[6]) {
        const Ref<DMenu> view = openBarMenu(QStringLiteral("View"));
        ASSERT_TRUE(view);
        ASSERT_TRUE(clickMenuEntry(view, QStringLiteral("Main Playlist Save Options")));
        QTest::qWait(300);
    }
    ASSERT_TRUE(Globals::ctab->ShowPlaylistSub[6]);
    ASSERT_TRUE(titleControl()->s_Visibleget());
    EXPECT_EQ(shownTitle(), QStringLiteral("Default"));
    const Ref<plitlivie> mainView = shownView();

    const Ref<DMenu> menu = openTitleMenu();
    ASSERT_TRUE(menu) << "the title menu did not open";
    QStringList items;
    for (const auto& item : menu->Items)
        items.append(item->text);
    EXPECT_EQ(items, (QStringList{"Default", "-", "New", "Open...", "-", "Save", "Save As...", "-"}));
    EXPECT_TRUE(menu->Items[0]->Checked) << "Default is checked";
    grab(QStringLiteral("title-menu"));

    QString typed;
    roadtest::ChooserAnswer answer([&](SingleFileBrowserWin& chooser) {
        EXPECT_EQ(chooser.modeset, 2);
        EXPECT_EQ(chooser.namfie->Text(), QStringLiteral("Untitled")) << "the suggested name, its extension kept aside";
        QTest::keyClicks(chooser.Main->canvas(), QStringLiteral("set1"));
        typed = chooser.namfie->Text();
        guitest::saveScreen(grabs, QStringLiteral("save-as-chooser"), chooser.Main->canvas()->grab().toImage());
        QTest::keyClick(chooser.Main->canvas(), Qt::Key_Return);
    });
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Save As...")));
    ASSERT_TRUE(guitest::waitUntil([&] { return answer.done(); }, 10000));
    EXPECT_EQ(typed, QStringLiteral("set1"));
    const QString file = dir.filePath(QStringLiteral("set1.zembrioplist"));
    ASSERT_TRUE(guitest::waitUntil([&] { return QFileInfo::exists(file); }));
    EXPECT_EQ(shownTitle(), QStringLiteral("set1"));
    EXPECT_FALSE(document->mainMode);
    ASSERT_TRUE(document->savefile);
    EXPECT_EQ(document->savefile->NativePath(), file);
    EXPECT_EQ(playbackOptions::lastSavedPlaylist->NativePath(), file);
    QTest::qWait(200);
    grab(QStringLiteral("title-set1"));

    // "Default": the main playlist again.
    const Ref<DMenu> again = openTitleMenu();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->Items[0]->Checked);
    ASSERT_TRUE(clickMenuEntry(again, QStringLiteral("Default")));
    ASSERT_TRUE(guitest::waitUntil([] { return playbackOptions::saveOpts->mainMode; }));
    EXPECT_EQ(shownTitle(), QStringLiteral("Default"));
    EXPECT_EQ(shownView(), mainView) << "the main list shows the main playlist";

    // The next start: the settings as the quit writes them, read back, and
    // the start's reopening of the last document.
    Globals::Prefs->putMaw();
    playbackOptions::lastSavedPlaylist = nullptr;
    Globals::Prefs->getMaw();
    ASSERT_TRUE(playbackOptions::lastSavedPlaylist) << "the settings keep the document";
    document->openOnLaunch();
    EXPECT_FALSE(document->mainMode);
    EXPECT_EQ(shownTitle(), QStringLiteral("set1"));
    EXPECT_EQ(shownView(), document->listvie) << "the main list shows the document";
}

} // namespace

namespace {

// The command selector's "Copy library/playlist files to..." opens the copy
// to folder window on the playlist the library list shows, every time with
// "Create Sub Folder" on and the other boxes off; Escape closes it without
// asking for a folder.
TEST_F(DocumentsInTheProgram, TheCommandSelectorOpensTheCopyToFolderWindow)
{
    for (int opening = 0; opening < 2; ++opening) {
        const Ref<DMenu> edit = openBarMenu(QStringLiteral("Edit"));
        ASSERT_TRUE(edit);
        ASSERT_TRUE(clickMenuEntry(edit, QStringLiteral("Misc Functions...")));
        ASSERT_TRUE(guitest::waitUntil([] { return commandwin::exists(); })) << "no command selector";
        const Ref<commandwin> commands = commandwin::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(commands->window()));
        commands->selector->listn(1);
        ASSERT_EQ(commands->selector->Text(), QStringLiteral("Copy library/playlist files to..."));
        QTest::keyClick(commands->Main->canvas(), Qt::Key_Return);
        ASSERT_TRUE(guitest::waitUntil([] { return savelibwin::exists(); })) << "no copy to folder window";
        const Ref<savelibwin> copier = savelibwin::instance();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(copier->window()));
        QTest::qWait(150);
        EXPECT_EQ(copier->window()->size(), QSize(savelibwin::windowWidth, savelibwin::windowHeight));
        EXPECT_EQ(copier->pl, mawra::tlist->Current->playlist);
        EXPECT_EQ(copier->modepop->listn(), 0);
        EXPECT_TRUE(copier->subbox->Value());
        for (const Ref<CheckBoxsc>& box :
             {copier->deletebox, copier->changebox, copier->duplbox, copier->compbox, copier->movebox})
            EXPECT_FALSE(box->Value()) << box->s_name.toStdString() << " at opening " << opening;
        // A click on "Delete Original After Copy" ticks it for this opening
        // only.
        const QPoint box(int(copier->deletebox->lef + 6), int(copier->deletebox->topp + 10));
        QTest::mouseClick(copier->Main->canvas(), Qt::LeftButton, {}, box);
        EXPECT_TRUE(copier->deletebox->Value());
        const QImage image = copier->window()->grab().toImage();
        guitest::saveScreen(grabs, QStringLiteral("copy-to-folder"), image);
        EXPECT_NE(image.pixel(20, 40), image.pixel(200, 150)) << "a blank copy to folder window";
        QTest::keyClick(copier->Main->canvas(), Qt::Key_Escape);
        ASSERT_TRUE(guitest::waitUntil([] { return !savelibwin::exists(); })) << "Escape did not close it";
    }
}

} // namespace

namespace {

// "Restore Default Playlist Past..." steps through four older copies of the
// main playlist and the one the opening took: each copy shown is in the
// playlist at once, the steps wrap around, OK keeps the copy and the next
// opening starts on it; closing on "Current" gives the playlist back as it
// stood before that opening and drops that copy.
TEST_F(DocumentsInTheProgram, TheRestoreWindowStepsThroughTheMainPlaylistsCopies)
{
    const Ref<plitli> list = mawra::sublist->Current->playlist;
    ASSERT_TRUE(list);
    const QList<Ref<plit>> before = list->itemvalue;
    playbackOptions::defaultrestore.clear();
    playbackOptions::defaultrestoren = -1;
    QList<Ref<plit>> entries;
    for (int size = 1; size <= 4; ++size) {
        entries.append(platform::New<plit>(platform::New<Song>()));
        list->itemvalue = entries;
        playbackOptions::defaultRestoreSet(list, 1);
    }
    list->itemvalue = {};
    const auto open = [] {
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("Main List"));
        EXPECT_TRUE(menu);
        EXPECT_TRUE(clickMenuEntry(menu, QStringLiteral("Restore Default Playlist Past...")));
        EXPECT_TRUE(guitest::waitUntil([] { return defaultplaylistrestorewin::exists(); })) << "no restore window";
        const Ref<defaultplaylistrestorewin> window = defaultplaylistrestorewin::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->window()));
        QTest::qWait(100);
        return window;
    };
    const auto press = [](const Ref<defaultplaylistrestorewin>& window, const Ref<dialogbutton>& button) {
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {},
                          QPoint(int(button->lef + button->wid / 2), int(button->topp + button->hei / 2)));
    };
    const auto shown = [&list](const Ref<defaultplaylistrestorewin>& window) {
        return window->IndexText->TextValue + QStringLiteral(" / ") + QString::number(list->itemvalue.size());
    };

    Ref<defaultplaylistrestorewin> window = open();
    ASSERT_EQ(playbackOptions::defaultrestore.size(), 5);
    EXPECT_EQ(window->window()->height(), 128);
    EXPECT_EQ(shown(window), QStringLiteral("Current / 0"));
    EXPECT_TRUE(window->datetext->TextValue.endsWith(QStringLiteral("  0 items")))
        << window->datetext->TextValue.toStdString();
    press(window, window->NextLedButton);
    EXPECT_EQ(shown(window), QStringLiteral("1 of 4 / 1"));
    press(window, window->PrevLedButton);
    EXPECT_EQ(shown(window), QStringLiteral("Current / 0"));
    QTest::keyClick(window->Main->canvas(), Qt::Key_Right);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Right);
    EXPECT_EQ(shown(window), QStringLiteral("2 of 4 / 2"));
    press(window, window->NextLedButton1);
    EXPECT_EQ(shown(window), QStringLiteral("1 of 4 / 1")) << "ten on wraps to the oldest";
    QTest::keyClick(window->Main->canvas(), Qt::Key_Right);
    const QImage image = window->window()->grab().toImage();
    guitest::saveScreen(grabs, QStringLiteral("restore-window"), image);
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !defaultplaylistrestorewin::exists(); })) << "Return did not close it";
    EXPECT_EQ(list->itemvalue.size(), 2) << "the copy shown stays";
    EXPECT_EQ(playbackOptions::defaultrestore.size(), 5);

    // The next opening restores the kept copy; "0" (ten back) wraps to
    // "Current", which is the playlist as it stood just before it.
    window = open();
    EXPECT_EQ(shown(window), QStringLiteral("2 of 5 / 2"));
    press(window, window->PrevLedButton1);
    EXPECT_EQ(shown(window), QStringLiteral("Current / 2"));
    press(window, window->OKButton);
    ASSERT_TRUE(guitest::waitUntil([] { return !defaultplaylistrestorewin::exists(); })) << "OK did not close it";
    EXPECT_EQ(playbackOptions::defaultrestore.size(), 5) << "closing on Current drops the opening's copy";
    EXPECT_EQ(playbackOptions::defaultrestoren, 5);

    playbackOptions::defaultrestore.clear();
    playbackOptions::defaultrestoren = -1;
    list->itemvalue = before;
}

} // namespace

namespace {

// "Check for Missing Files..." in the File menu checks the library's
// playlist: with 2 of its 12 files gone the missing files window says so
// and lists both; "Keep" closes it with the library unchanged.
TEST_F(DocumentsInTheProgram, CheckForMissingFilesFromTheFileMenu)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const Ref<plitli> library = tabmodule::libraryPlaylist();
    const QList<Ref<plit>> before = library->itemvalue;
    QList<Ref<plit>> entries;
    for (int i = 0; i < 12; ++i) {
        const QString path = dir.filePath(QStringLiteral("t%1.wav").arg(i));
        if (i != 4 && i != 9) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        auto song = platform::New<Song>();
        song->path(QStringLiteral("file://") + path);
        song->titlevalue = QStringLiteral("Track %1").arg(i);
        entries.append(platform::New<plit>(song));
    }
    library->itemvalue = entries;

    const Ref<DMenu> menu = openBarMenu(QStringLiteral("File"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Check for Missing Files...")));
    ASSERT_TRUE(guitest::waitUntil([] { return MissingFilesWin::exists(); })) << "no missing files window";
    const Ref<MissingFilesWin> window = MissingFilesWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    QTest::qWait(100);
    EXPECT_EQ(window->nummissingtext->TextValue, QStringLiteral("2 files are missing."));
    EXPECT_EQ(window->field->rows, (QStringList{"Track 4", QStringLiteral("%1/t4.wav").arg(dir.path()), "Track 9",
                                                QStringLiteral("%1/t9.wav").arg(dir.path())}));
    guitest::saveScreen(grabs, QStringLiteral("missing-files-window"), window->window()->grab().toImage());
    const Ref<dialogbutton> keep = window->cancelbutton;
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {},
                      QPoint(int(keep->lef + keep->wid / 2), int(keep->topp + keep->hei / 2)));
    ASSERT_TRUE(guitest::waitUntil([] { return !MissingFilesWin::exists(); })) << "Keep did not close it";
    EXPECT_FALSE(MissingFilesChecker::missfile);
    EXPECT_EQ(library->itemvalue, entries);
    library->itemvalue = before;
}

} // namespace

namespace {

// "Open..." in the title control's menu on a document one of whose files
// is gone: the relocate window lists it; the file chosen for it by
// "Relocate..." goes into the document with "Close", and the document is
// shown with its name.
TEST_F(DocumentsInTheProgram, OpeningADocumentWithAMissingFileOpensTheRelocateWindow)
{
    filemod::fileExtensionsmac.append(QStringLiteral("wav"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto made = [&dir](const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return QStringLiteral("file://") + dir.filePath(name);
    };
    const QString found = made(QStringLiteral("a.wav"));
    QDir(dir.path()).mkdir(QStringLiteral("new"));
    const QString moved = made(QStringLiteral("new/b.wav"));
    auto written = platform::New<playlistSaveOpts>();
    written->mainMode = false;
    written->list = platform::New<plitli>();
    for (const QString& path : {found, QStringLiteral("file://") + dir.filePath(QStringLiteral("b.wav"))}) {
        auto song = platform::New<Song>();
        song->path(path);
        written->list->itemvalue.append(platform::New<plit>(song));
    }
    written->listvie = platform::New<plitlivie>(written->list);
    written->savefile = platform::New<platform::FolderItem>(dir.filePath(QStringLiteral("gone.zembrioplist")));
    ASSERT_TRUE(written->save(2, nullptr));

    if (!Globals::ctab->ShowPlaylistSub[6]) {
        const Ref<DMenu> view = openBarMenu(QStringLiteral("View"));
        ASSERT_TRUE(view);
        ASSERT_TRUE(clickMenuEntry(view, QStringLiteral("Main Playlist Save Options")));
        QTest::qWait(300);
    }
    // The chooser answers the document first, then the file's new place.
    int asked = 0;
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest&) {
        return platform::New<platform::FolderItem>(++asked == 1 ? written->savefile->NativePath()
                                                                : dir.filePath(QStringLiteral("new/b.wav")));
    });
    const Ref<DMenu> menu = openTitleMenu();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Open...")));
    ASSERT_TRUE(guitest::waitUntil([] { return SingleRelocateWin::exists(); })) << "no relocate window";
    const Ref<SingleRelocateWin> window = SingleRelocateWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    ASSERT_EQ(window->item.size(), 1);
    EXPECT_EQ(window->rowText(0).left(8), QStringLiteral("b.wav   "));
    const Ref<playlistSaveOpts> document = playbackOptions::saveOpts;
    EXPECT_NE(shownView(), document->listvie) << "the document is shown once the window is done";

    const auto press = [&window](const sc& control) {
        QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {},
                          QPoint(int(control.lef + control.wid / 2), int(control.topp + control.hei / 2)));
    };
    QTest::mouseClick(window->Main->canvas(), Qt::LeftButton, {}, QPoint(300, 55 + 8));
    press(*window->AddFolderButton);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(window->item[0]->reloc, moved);
    QTest::qWait(100);
    guitest::saveScreen(grabs, QStringLiteral("single-relocate"), window->window()->grab().toImage());
    press(*window->donebutton2);
    ASSERT_TRUE(guitest::waitUntil([] { return !SingleRelocateWin::exists(); }));
    EXPECT_FALSE(document->mainMode);
    EXPECT_EQ(shownTitle(), QStringLiteral("gone"));
    ASSERT_EQ(document->list->itemvalue.size(), 2);
    EXPECT_EQ(document->list->itemvalue[1]->Path(), moved);
    EXPECT_EQ(shownView(), document->listvie) << "the main list shows the document";
    FileBrowserModule::SetChooser({});
}

} // namespace

namespace {

// A movie entry of the library list prelistened in the program (with "file
// video file viewing" on) opens the video window with its first frame
// instead of loading the prelisten player; the prelisten play command then
// plays and stops the movie, and Escape closes the window.
TEST_F(DocumentsInTheProgram, PrelistenOfAMovieOpensTheVideoWindowAndEscapeClosesIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("clip.mp4"));
    ASSERT_TRUE(moviefiles::movie(path, {"color=c=red:s=160x90:d=2"}));
    auto song = platform::New<Song>();
    song->titlevalue = QStringLiteral("Clip");
    song->path(platform::New<platform::FolderItem>(path)->URLPath());
    auto playlist = Module2::NewEditPlaylist();
    playlist->itemvalue.append(platform::New<plit>(song));
    const Ref<songListsc> library = mawra::tlist;
    const auto held = library->lockload[0];
    library->lockload[0] = 0;
    library->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
    library->lockload[0] = held;
    library->listn(false, 0);
    Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 1);

    maw::PlayPreview(0);
    ASSERT_EQ(FileBrowserModule::videowin.size(), 1) << "no video window";
    const Ref<compvidwin> window = FileBrowserModule::videowin.first();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->entry->oso, song);
    EXPECT_FALSE(mawra::PreviewItem) << "nothing loaded into the prelisten player";
    QTest::qWait(60);
    const QImage shown = window->grab().toImage();
    guitest::saveScreen(grabs, QStringLiteral("video-window-prelisten"), shown);
    const QColor middle = shown.pixelColor(window->pictureRect().center());
    EXPECT_TRUE(middle.red() > 200 && middle.green() < 60 && middle.blue() < 60) << "the movie's first frame";

    EXPECT_TRUE(window->mp->playing) << "the movie plays as it opens";
    maw::PlayPreview(0);
    EXPECT_FALSE(window->mp->playing) << "the prelisten play command stops it";
    maw::PlayPreview(0);
    EXPECT_TRUE(window->mp->playing) << "and plays it again";

    QTest::keyClick(view(), Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([&] { return !window->isVisible(); })) << "Escape did not close it";
    EXPECT_FALSE(window->mp->Movie);
    FileBrowserModule::videowin.clear();
    Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 0);
    library->lockload[0] = 0;
    library->LoadPlaylist(platform::New<plitlivie>(Module2::NewEditPlaylist()), -1);
    library->lockload[0] = held;
}

} // namespace
