// The small windows in the started program, each opened from its menu by
// synthetic clicks, typed into and closed by synthetic keys, with what they
// leave behind: the main playlist's silent entry and text, the settings
// they store, a new folder of the library.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalsettings.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "model/transitions/amixmodule.h"
#include "model/transitions/playbackoptions.h"
#include "ui/controls/genbutra.h"
#include "ui/dialogs/commandwin.h"
#include "ui/dialogs/helpwin.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/dialogs/lagwin.h"
#include "ui/dialogs/playbackoptionswin.h"
#include "ui/dialogs/revisionwin.h"
#include "ui/dialogs/shortwinb.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/dialogs/songsamplerwin.h"
#include "ui/kit/dialogs/aboutviewer.h"
#include "ui/kit/dialogs/aboutwin.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/library/artwork/artworkbrowserclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QPointer>

using platform::Ref;

namespace {

// The windows are opened by choose, by insertFromPlaylist or by calling the command directly. A
// test waits for the class's exists() to turn true before it asks instance() for the window, and
// shown then waits for exposure and saves a grab. Keys go to the canvas of the dialog's Main. What
// a window leaves behind is read from program-wide state such as Globals, amixModule and mawra, so
// it may be checked only after the window has closed.
const QString grabs = QStringLiteral("ui-preferences");

class SmallWindowsInTheProgram : public roadtest::StartedProgram {
protected:
    // The menu bar's menu of that title opened and its entry chosen.
    static void choose(const QString& title, const QString& entry)
    {
        const Ref<DMenu> menu = openBarMenu(title);
        // A failed ASSERT returns from this helper only and the calling test runs on, so the
        // callers assert afterwards that their window exists.
        ASSERT_TRUE(menu) << title.toStdString();
        ASSERT_TRUE(clickMenuEntry(menu, entry)) << entry.toStdString();
        QTest::qWait(100);
    }
    // The dialog exposed, and its grab saved.
    static QImage shown(DrawnDialog& dialog, const QString& name)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.window()));
        // Exposure says that the window is on the screen, not that its drawing is finished, so the
        // grab waits a little longer.
        QTest::qWait(150);
        const QImage image = dialog.window()->grab().toImage();
        guitest::saveScreen(grabs, name, image);
        return image;
    }
    // The main playlist panel's insert menu, its entry chosen.
    static void insertFromPlaylist(const QString& entry)
    {
        const Ref<PlaylistContainer>& panel = mawra::playlistarea;
        ASSERT_TRUE(panel);
        // The sixth tool button opens the insert menu. The wait below checks the menu's name as
        // well, so another open menu is not taken for it.
        click(panel->ToolButton[5]);
        ASSERT_TRUE(guitest::waitUntil(
            [] { return main()->interf->CurrentMenu && main()->interf->CurrentMenu->name == "addtoplaylist"; }))
            << "the insert menu did not open";
        ASSERT_TRUE(clickMenuEntry(main()->interf->CurrentMenu, entry));
        QTest::qWait(100);
    }
    static QStringList playlistTitles()
    {
        QStringList titles;
        const Ref<songListsc>& list = mawra::sublist;
        // A missing list ends the loop at once and gives no titles. Null entries are skipped, so a
        // place in the result need not be the row in the list.
        for (std::int64_t i = 0; list && i < list->ListCount(); ++i)
            if (const Ref<plit> entry = list->plit(i))
                titles.append(entry->Title(0));
        return titles;
    }
};

TEST_F(SmallWindowsInTheProgram, AboutAndWhatsNewShowTheirTextsWrappedAndCloseByKey)
{
    choose(QStringLiteral("Zembrio"), QStringLiteral("About Zembrio"));
    ASSERT_TRUE(guitest::waitUntil([] { return AboutWin::exists(); })) << "no about window";
    const Ref<AboutWin> about = AboutWin::instance();
    const QImage aboutImage = shown(*about, QStringLiteral("about"));
    const Ref<aboutviewer>& viewer = about->aboutviewerp;
    ASSERT_GT(viewer->RowCount(), 5);
    // The rows must have been wrapped for the width the viewer has now, not for an earlier one.
    EXPECT_EQ(viewer->createrows_wid, viewer->wid);
    // Two points far apart must differ in colour, which fails for a window painted in one colour
    // only.
    EXPECT_NE(aboutImage.pixel(20, 60), aboutImage.pixel(600, 420)) << "a blank about window";
    QTest::keyClick(about->Main->canvas(), Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([] { return !AboutWin::exists(); }));

    // The platform menu's "What's New?" (no drawn menu lists it): it opens
    // the window and has the main window open it again, one window.
    app()._HelpWhatsNew_Action();
    ASSERT_TRUE(guitest::waitUntil([] { return revisionwin::exists(); })) << "no revision window";
    const Ref<revisionwin> revision = revisionwin::instance();
    shown(*revision, QStringLiteral("whatsnew"));
    EXPECT_EQ(revision->RevisionField->wid, 598);
    // Zero is accepted: a text that fits the field leaves nothing to scroll.
    EXPECT_GE(revision->FieldScrollbar->Maximum(), 0);
    QTest::keyClick(revision->Main->canvas(), Qt::Key_Escape);
    EXPECT_TRUE(guitest::waitUntil([] { return !revisionwin::exists(); })) << "Escape did not close it";
}

TEST_F(SmallWindowsInTheProgram, PlaybackOptionsSongSamplerAndTheShortcutListOpenFromTheirMenus)
{
    // Factory values on the first start.
    choose(QStringLiteral("Edit"), QStringLiteral("Playback Options..."));
    ASSERT_TRUE(guitest::waitUntil([] { return playbackoptionswin::exists(); })) << "no playback options";
    const Ref<playbackoptionswin> options = playbackoptionswin::instance();
    shown(*options, QStringLiteral("playbackoptions"));
    // Label and stored parameter are checked as a pair, for sliders 0 and 3, so that neither can
    // change without the other being noticed.
    EXPECT_EQ(options->slidtext[0]->TextValue, QStringLiteral("501 samples"));
    EXPECT_DOUBLE_EQ(playbackOptions::param[0], 0.05);
    EXPECT_EQ(options->slidtext[3]->TextValue, QStringLiteral("237 samples"));
    EXPECT_DOUBLE_EQ(playbackOptions::param[3], 0.032);
    QTest::keyClick(options->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !playbackoptionswin::exists(); }));

    // A length the window does not show: it opens with "10 secs", and Return stores 10 in place of
    // this 5 although nothing was typed.
    amixModule::SongSamplerLength = 5;
    choose(QStringLiteral("Mix"), QStringLiteral("Song Sampler..."));
    ASSERT_TRUE(guitest::waitUntil([] { return SongSamplerWin::exists(); })) << "no song sampler";
    const Ref<SongSamplerWin> sampler = SongSamplerWin::instance();
    shown(*sampler, QStringLiteral("songsampler"));
    EXPECT_EQ(sampler->SamplerText->TextValue, QStringLiteral("10 secs"));
    QTest::keyClick(sampler->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !SongSamplerWin::exists(); }));
    EXPECT_EQ(amixModule::SongSamplerLength, 10);

    choose(QStringLiteral("View"), QStringLiteral("View Keys (Main)..."));
    ASSERT_TRUE(guitest::waitUntil([] { return shortwinB::exists(); })) << "no shortcut list";
    const Ref<shortwinB> keys = shortwinB::instance();
    shown(*keys, QStringLiteral("shortcuts"));
    EXPECT_GT(keys->KeyTitleArray.size(), 10) << "the main group's keyed actions";
    // Titles and values are parallel arrays, with one index for one row, so their sizes must
    // agree.
    EXPECT_EQ(keys->KeyTitleArray.size(), keys->KeyValueArray.size());
    // Called directly, not through a key event, so the window must be gone at once and the next
    // check does not wait.
    keys->Closer();
    EXPECT_FALSE(shortwinB::exists());
}

TEST_F(SmallWindowsInTheProgram, TheInsertMenuMakesASilentTrackAndATextInTheMainPlaylist)
{
    insertFromPlaylist(QStringLiteral("Insert Silent Track..."));
    ASSERT_TRUE(guitest::waitUntil([] { return SilentTrackWin::exists(); })) << "no silent track window";
    const Ref<SilentTrackWin> silence = SilentTrackWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(silence->window()));
    // The minutes are selected: typed over; Tab goes to the seconds.
    QTest::keyClicks(silence->Main->canvas(), QStringLiteral("2"));
    QTest::keyClick(silence->Main->canvas(), Qt::Key_Tab);
    QTest::keyClick(silence->Main->canvas(), Qt::Key_A, Qt::ControlModifier);
    // Emptied in code besides the Ctrl+A above, so the "5" typed next is the whole content and is
    // not added to digits already there.
    silence->secondfield->Text(QString());
    QTest::keyClicks(silence->Main->canvas(), QStringLiteral("5"));
    shown(*silence, QStringLiteral("silenttrack"));
    QTest::keyClick(silence->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !SilentTrackWin::exists(); }));
    // 2 minutes and 5 seconds are 2 * 60 + 5 = 125 seconds; the entry's title gives the same
    // length padded as 02:05.
    EXPECT_EQ(Globals::SilentTrackLength, 125);
    EXPECT_TRUE(playlistTitles().contains(QStringLiteral("Silence 02:05"))) << playlistTitles().join('|').toStdString();
    // Saved with the settings.
    Globals::Prefs->PutPrefs();
    ASSERT_TRUE(Globals::Prefs->st);
    EXPECT_EQ(Globals::Prefs->st->gin(QStringLiteral("silenttracklength"), -1), 125);

    insertFromPlaylist(QStringLiteral("Insert Text..."));
    ASSERT_TRUE(guitest::waitUntil([] { return namewinSkinLarge::exists(); })) << "no name window";
    const Ref<namewinSkinLarge> name = namewinSkinLarge::instance();
    shown(*name, QStringLiteral("inserttext"));
    QTest::keyClicks(name->Main->canvas(), QStringLiteral("Break"));
    QTest::keyClick(name->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !namewinSkinLarge::exists(); }));
    EXPECT_TRUE(playlistTitles().contains(QStringLiteral("Break"))) << playlistTitles().join('|').toStdString();
    save(QStringLiteral("playlist-inserted"));
}

TEST_F(SmallWindowsInTheProgram, ANewFolderIsNamedInTheNameWindow)
{
    // The library may hold playlists already, so the later check is for exactly one more than this
    // count.
    const qsizetype before = tabmodule::curlibp()->playlist.size();
    main()->NewFolder(0, 0);
    ASSERT_TRUE(guitest::waitUntil([] { return namewinSkin::exists(); })) << "no name window";
    // A plain pointer to the window's canvas, not used again once Return has been sent.
    QWidget* canvas = namewinSkin::instance()->Main->canvas();
    QTest::keyClicks(canvas, QStringLiteral("Crates"));
    QTest::keyClick(canvas, Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !namewinSkin::exists(); }));
    ASSERT_EQ(tabmodule::curlibp()->playlist.size(), before + 1);
    // The name and the folder flag must belong to the same entry; the count alone would also
    // accept an ordinary playlist. The new entry's place in the list is not assumed.
    bool made = false;
    for (const Ref<plitli>& playlist : tabmodule::curlibp()->playlist)
        made = made || (playlist->Name() == QStringLiteral("Crates") && playlist->IsFolder);
    EXPECT_TRUE(made) << "no folder \"Crates\"";
}

TEST_F(SmallWindowsInTheProgram, TheCommandSelectorAndTheLicenceOpenFromTheirMenus)
{
    choose(QStringLiteral("Edit"), QStringLiteral("Misc Functions..."));
    ASSERT_TRUE(guitest::waitUntil([] { return commandwin::exists(); })) << "no command selector";
    const Ref<commandwin> commands = commandwin::instance();
    const QImage commandsImage = shown(*commands, QStringLiteral("commandselector"));
    // A point near the top left corner is compared with the centre; both would have the same
    // colour if nothing had been drawn.
    EXPECT_NE(commandsImage.pixel(10, 40), commandsImage.pixel(commandsImage.width() / 2, commandsImage.height() / 2))
        << "a blank command selector";
    QTest::keyClick(commands->Main->canvas(), Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([] { return !commandwin::exists(); })) << "Escape did not close it";

    // The Help menu's "License Agreement" reads the licence: one "Close"
    // button, no question.
    choose(QStringLiteral("Help"), QStringLiteral("License Agreement"));
    ASSERT_TRUE(guitest::waitUntil([] { return lagwin::exists(); })) << "no licence window";
    const Ref<lagwin> licence = lagwin::instance();
    EXPECT_EQ(licence->mode1, 1);
    shown(*licence, QStringLiteral("licence-reading"));
    // Closed through its own method, with no key event, but the end is still waited for.
    licence->Closer();
    EXPECT_TRUE(guitest::waitUntil([] { return !lagwin::exists(); }));
}

TEST_F(SmallWindowsInTheProgram, TheHelpCommandOpensTheHelpWindowWhoseWhereLabelsTheMainWindowsPanels)
{
    // The help command (the platform item "HelpHelp"; no drawn menu lists
    // it).
    app()._HelpHelp_Action();
    // The window and the program-wide flag are separate state, and both must show it open; after
    // the close at the end both must show it gone.
    ASSERT_TRUE(guitest::waitUntil([] { return helpWin::exists() && windowmod::helpwinVisible; })) << "no help window";
    // A plain pointer that keeps nothing alive, so after help->close() the test asks only the
    // static exists() and the flag.
    helpWin* help = helpWin::instance();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    QTest::qWait(150);
    // Left 80, top 120, 700 wide and 670 high. The pixel checks below use fixed places and so
    // depend on this size.
    EXPECT_EQ(help->geometry(), QRect(80, 120, 700, 670));
    const QImage image = help->grab().toImage();
    guitest::saveScreen(grabs, QStringLiteral("help"), image);
    EXPECT_EQ(image.pixelColor(300, 300), QColor(Qt::white)) << "the text area";
    EXPECT_NE(image.pixelColor(20, 14), QColor(Qt::white)) << "the Minimize button";
    // Clicks the middle of a control: left 20 and width 60 give x 50. The place is worked out at
    // each call, so it follows the control when the layout changes.
    const auto clickOnHelp = [help](const Ref<sc>& control) {
        const QPoint at(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2));
        QTest::mouseClick(help->Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(50);
    };

    // "where?" labels the main window's panels and switches its where mode.
    const std::int64_t mode = Globals::helpWhereMode;
    clickOnHelp(help->whereb);
    EXPECT_EQ(Globals::helpWhereMode, 1 - mode);
    // The labels are stored on the panels themselves, so they are read there and not from the help
    // window. The two device tab panels have texts of their own, A for 0 and B for 1.
    EXPECT_EQ(mawra::tlistview->helpWheret, QStringLiteral("Library"));
    EXPECT_EQ(mawra::playlistmenucview->helpWheret, QStringLiteral("Sources"));
    EXPECT_EQ(mawra::sublistview->helpWheret, QStringLiteral("Main Playlist / Autolist"));
    EXPECT_EQ(mawra::playlistarea->splitteri->helpWheret, QStringLiteral("Main Playlist Cue/Split"));
    EXPECT_EQ(mawra::libraryarea->ArtworkBrowser->helpWheret, QStringLiteral("Art Browser"));
    EXPECT_EQ(main()->MainTabPanel->helpWheret, QStringLiteral("Change Tab"));
    EXPECT_EQ(main()->devicetabpanel(0)->helpWheret, QStringLiteral("Change Sub-Tab A"));
    EXPECT_EQ(main()->devicetabpanel(1)->helpWheret, QStringLiteral("Change Sub-Tab B"));
    save(QStringLiteral("help-where"));
    clickOnHelp(help->whereb);
    EXPECT_EQ(Globals::helpWhereMode, mode);

    // Collapsed, the help command brings the normal layout back, maximised.
    clickOnHelp(help->minim);
    ASSERT_TRUE(help->minimized);
    // The window exists already, so the command must restore this one; help is used again right
    // after the call.
    app()._HelpHelp_Action();
    EXPECT_FALSE(help->minimized);
    // The minimized flag changes within the call, while the maximised state may come later from
    // the window system and is waited for.
    EXPECT_TRUE(guitest::waitUntil([help] { return help->isMaximized(); }));
    EXPECT_EQ(help->minim->Labeli, QStringLiteral("Minimize"));

    help->close();
    EXPECT_TRUE(guitest::waitUntil([] { return !helpWin::exists(); }));
    EXPECT_FALSE(windowmod::helpwinVisible);
}

} // namespace
