// The batch export window in its two layouts, the pop-ups' rows, the
// visibility pass, the stored destination, and the names of loop-mode
// files and entries. Grab to build/screens/ui-recording/.
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/library/tabmodule.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "tests/support/guiapp.h"
#include "tests/support/wavefile.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/recording/batchexport/individualexportwin.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Drives the real export window and its panel with no user at the controls. The tests open a
// window in one of two modes, choose pop-up rows by index or set panel fields, then call the
// panel's own methods and read back what they show, store or return. Preferences, the chosen
// library and the current window are process-wide, so the fixture gives each test a new skin and
// new preferences and closes a window that is still open at the end. The helpers supply the panel
// and entries with a chosen pattern of stored loops.
class BatchExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        skintest::freshSkin();
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        Globals::lastrecformat = 0;
        // This is a row index: the first test expects the bit rate pop-up to open on row 3.
        Globals::AACBitRate = 3;
    }
    void TearDown() override
    {
        // Tests that close their own window leave no current one, hence the check. The close comes
        // before the preferences are dropped, because closing the panel writes the chosen
        // destination into them.
        if (const Ref<individualexportwin> window = individualexportwin::current())
            window->Closer();
        Globals::Prefs = nullptr;
    }
    static Ref<individualexportview> open(std::int64_t mode)
    {
        // The mode goes in through Construct, and the panel is read from the window only after
        // Construct and Show. Mode 0 brings the tempo and BPM boxes, mode 1 the two pop-ups for
        // decks and files and the loop seconds field, so a test that uses those has to open mode
        // 1.
        const Ref<individualexportwin> window = individualexportwin::instance();
        window->Construct(nullptr, mode);
        window->Show();
        return window->view;
    }
    // An entry whose song keeps stored loops in the filled slots; a slot's
    // value above 0 marks a loop that plays as a sample.
    static Ref<plit> withLoops(const std::vector<double>& filled)
    {
        auto song = New<Song>();
        // Drops any slots a new song may start with, so that the list is exactly as long as the
        // vector passed in.
        song->loopp.clear();
        for (const double v : filled) {
            // A value below 0 appends the empty reference, which keeps the later slots at their
            // index: {-1, -1, -1, 0} gives four slots with a loop in the last one alone.
            Ref<bookmarkpl> loop;
            if (v >= 0) {
                loop = New<bookmarkpl>(1.0);
                loop->val[0] = v;
            }
            song->loopp.append(loop);
        }
        return New<plit>(song);
    }
};

} // namespace

TEST_F(BatchExport, BothLayoutsShareTheirSizeAndLowerRowsAndEachHasItsOwnChoices)
{
    // Indexed by the mode itself, so the modes in the loop have to stay 0 and 1.
    std::int64_t lowerTop[2] = {};
    for (const std::int64_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const Ref<individualexportview> panel = open(mode);
        const Ref<individualexportwin> window = individualexportwin::current();
        ASSERT_TRUE(panel && window);
        EXPECT_EQ(Globals::individualexportwinopen, 1);
        EXPECT_EQ(window->Width(), 480);
        EXPECT_EQ(window->Height(), 347);
        EXPECT_EQ(window->bar->wid, 480);
        EXPECT_EQ(panel->topp, 16) << "the panel starts below the title strip";
        // 16 for the title strip and 331 for the panel make up the window's height of 347, so
        // these three numbers change together.
        EXPECT_EQ(panel->hei, 331);
        // The four checks ask whether a control exists at all, not whether it is visible. Code
        // shared by both modes has to test the reference before using one of them.
        EXPECT_EQ(bool(panel->tempobox), mode == 0);
        EXPECT_EQ(bool(panel->bpmbox), mode == 0);
        EXPECT_EQ(bool(panel->plmodep), mode == 1);
        EXPECT_EQ(bool(panel->loopef), mode == 1);
        EXPECT_TRUE(panel->createbox2->Value());
        EXPECT_FALSE(panel->createbox->Value());
        EXPECT_TRUE(panel->orderbox->Value());
        EXPECT_FALSE(panel->showbox->Value());
        EXPECT_EQ(panel->formatpopup->Item, (QStringList{"AAC", "AAC & AIFF", "AIFF", "WAVE", "WAVE Float"}));
        EXPECT_EQ(panel->bitratepopup->Count(), 7);
        EXPECT_EQ(panel->bitratepopup->listn(), 3) << "the review window's last bit rate";
        EXPECT_EQ(panel->destpop->listn(), 0) << "Same Folder as Original";
        if (mode == 1) {
            // Rows count from 0, so row 7 below is the last of the eight. A wrong count stops the
            // test here, before the rows are read.
            ASSERT_EQ(panel->plmodep->Count(), 8);
            EXPECT_EQ(panel->plmodep->textAs(3), QStringLiteral("Deck C"));
            EXPECT_EQ(panel->plmodep->textAs(7), QStringLiteral("Deck G"));
            EXPECT_EQ(panel->loopsc->Count(), 5);
            // The drawing has to run before the image is fetched from the canvas. The grab is made
            // in mode 1 alone and its result is not checked.
            guitest::saveScreen("ui-recording", "batch", [&] {
                window->Main->DrawAll(nullptr, false, 0);
                return window->Main->dbpv->pv->image();
            }());
        }
        // Kept for the comparison after the loop, since each window is closed before the next one
        // opens.
        lowerTop[mode] = panel->silenceLabel->topp;
        EXPECT_EQ(panel->exportButton->topp, panel->playlistpop->topp);
        // The button's right edge lies at 474, which leaves a margin of 6 in the 480 wide window.
        EXPECT_EQ(panel->exportButton->lef + panel->exportButton->wid, 480 - 6);
        // Closing within the loop makes the second mode start with no current window, and shows
        // that the open flag goes back to 0 each time.
        window->Closer();
        EXPECT_EQ(Globals::individualexportwinopen, 0);
        EXPECT_FALSE(individualexportwin::current());
    }
    EXPECT_EQ(lowerTop[0], lowerTop[1]) << "\"Add Silence\" and below sit alike";
}

TEST_F(BatchExport, ThePassShowsTheBitRateForAacAndTheBeforeFieldForFilesFromTheStart)
{
    const Ref<individualexportview> panel = open(1);
    struct Case {
        std::int64_t format, files;
        bool bitrate, before, loopSeconds;
    };
    // The rows are picked so that each rule is seen both ways. The bit rate shows for formats 0
    // and 1, which contain AAC; the before field shows for files row 0; the loop seconds show for
    // rows 2 and 4 but not for row 3.
    for (const Case& c : {Case{0, 0, true, true, false}, Case{2, 1, false, false, false},
                          Case{1, 2, true, false, true}, Case{3, 4, false, false, true},
                          Case{4, 3, false, false, false}}) {
        // Packs both rows into one number for the failure text: format 1 with files 2 reads as 12.
        SCOPED_TRACE(c.format * 10 + c.files);
        panel->formatpopup->listn(c.format);
        panel->loopsc->listn(c.files);
        // Runs the visibility pass directly, so the result does not wait on an event loop.
        panel->timer();
        EXPECT_EQ(panel->bitratepopup->s_Visibleget(), c.bitrate);
        EXPECT_EQ(panel->inf->s_Visibleget(), c.before);
        EXPECT_EQ(panel->loopef->s_Visibleget(), c.loopSeconds);
    }
}

TEST_F(BatchExport, CancelStoresTheDestinationForTheNextWindow)
{
    Ref<individualexportview> panel = open(0);
    panel->destpop->listn(individualexportview::DesktopFolder);
    panel->Closer();
    EXPECT_FALSE(individualexportwin::current());
    // The fallback of 0 differs from the expected 2, so a key that was not written fails here.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("singlyview dest"), 0), 2);
    panel = open(0);
    EXPECT_EQ(panel->destpop->Text(), QStringLiteral("Desktop"));
}

TEST_F(BatchExport, LoopModeCountsStoredLoopsAndNamesEachFileByItsKind)
{
    const Ref<individualexportview> panel = open(1);
    // Slots: -1 empty, else the loop's sample value.
    const Ref<plit> twoLoops = withLoops({0, 1});
    const Ref<plit> onlyFourth = withLoops({-1, -1, -1, 0});
    const Ref<plit> none = withLoops({});
    struct Case {
        const char* what;
        std::int64_t files;
        Ref<plit> entry;
        std::int64_t smpind;
        QString base;
        std::int64_t count;
        QString name;
    };
    // The suffix number is the slot index plus 1, so slot 0 gives "_loop1". Row 2 names loops and
    // row 3 samples, while row 4 looks at the slot's value: 0 gives "_loop1", 1 gives "_smp2". An
    // empty base becomes "untitled" only where no suffix follows. With only slot 3 filled the
    // count is 4, because the empty slots before it are counted too.
    for (const Case& c : {
             Case{"files from the start", 0, twoLoops, 0, "", 0, "untitled"},
             Case{"files from cue", 1, twoLoops, -1, "Song_edit", 0, "Song_edit"},
             Case{"loops", 2, twoLoops, 0, "Song_edit", 2, "Song_edit_loop1"},
             Case{"loops, before the first", 2, twoLoops, -1, "", 2, "untitled"},
             Case{"loops as samples", 3, twoLoops, 1, "", 2, "_smp2"},
             Case{"as set, a loop", 4, twoLoops, 0, "A", 2, "A_loop1"},
             Case{"as set, a sample", 4, twoLoops, 1, "A", 2, "A_smp2"},
             Case{"only slot 3", 2, onlyFourth, 3, "B", 4, "B_loop4"},
             Case{"no loops", 2, none, -1, "C", 0, "C"},
         }) {
        SCOPED_TRACE(c.what);
        panel->loopsc->listn(c.files);
        // The naming reads this field from the panel, so it is set before the call. In rows 0 and
        // 1 it has no effect: slot 0 with row 0 still gives plain "untitled".
        panel->smpind = c.smpind;
        EXPECT_EQ(panel->Loopmode(), c.files >= 2);
        EXPECT_EQ(panel->Smpcount(c.entry), c.count);
        EXPECT_EQ(panel->naming(c.entry, c.base), c.name);
    }
}

TEST_F(BatchExport, AnExportedEntryTakesItsSourcesTagsAndATitleFromTheFolderName)
{
    // A library, whose record of the exported file the entry gets.
    tabmodule::libraries() = {New<plitLibrary>()};
    tabmodule::curlib = 0;
    const Ref<individualexportview> panel = open(1);
    auto song = New<Song>();
    song->SetTitle(QStringLiteral("Night Drive"));
    auto source = New<plit>(song);
    source->Artist(QStringLiteral("Avenue"));
    source->Album(QStringLiteral("Live"));
    // Both lists hold the same object twice, as the files do below, so the result does not depend
    // on which of the two places the call reads.
    panel->itemp = {source, source};
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/x_loop1.wav");
    // A real file on disk, a tenth of a second of silence: 4410 frames at 44100 per second.
    writeWave16(path.toStdString(), 4410, 44100, [](std::uint32_t) { return std::pair<std::int16_t, std::int16_t>(0, 0); });
    const Ref<platform::FolderItem> file = New<platform::FolderItem>(path);
    panel->fil = {file, file};
    struct Case {
        QString folderName;
        std::int64_t files;
        QString title;
    };
    // Outside loop mode the title is the source's title plus the folder name, or plus "edit" when
    // that name is empty. In loop mode the file's own name without its extension is used, and the
    // folder name "Set" is ignored.
    for (const Case& c : {Case{"", 0, "Night Drive_edit"}, Case{"Set", 1, "Night Drive_Set"},
                          Case{"Set", 2, "x_loop1"}}) {
        SCOPED_TRACE(c.title.toStdString());
        panel->ef->Text(c.folderName);
        panel->loopsc->listn(c.files);
        const Ref<plit> entry = panel->itempl2(1, file);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Title(0), c.title);
        EXPECT_EQ(entry->Artist(), QStringLiteral("Avenue"));
        EXPECT_EQ(entry->Album(), QStringLiteral("Live"));
    }
}
