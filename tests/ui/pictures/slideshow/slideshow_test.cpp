// The slideshow: its settings' choices turned into seconds, texts and a
// screen; the delayed opening of a picture; the view's two slots over an
// image list of generated pictures (selection, loop, failed pictures), its
// song band and text brightness; the clock in the timed mode and following
// synthetic decks; the window over the chosen injected screen, its Escape
// toggle and its awake hold. Grab slideshow.png under
// build/screens/ui-picturewindow/.
#include "ui/pictures/wapic.h"
#include "base/globals/globalsettings.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "base/system/screens.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplarecords.h"
#include "model/lists/imgdata.h"
#include "model/lists/imglistsetup.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/gui/awake.h"
#include "platform/gui/picture.h"
#include "tests/support/guiapp.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/slideshow/slideshowview.h"
#include "ui/pictures/slideshow/slideshowwin.h"

#include <QKeyEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Drives a slideshow without real decks, screens or waiting: the fixture swaps the global
// settings, decks, clock, screen source and awake hold for its own and puts them back afterwards.
// A test builds a playlist with its list and panel first, changes the settings through the panel,
// and then makes a view that reads its rows from that panel. Load fills the view's two slots, and
// timer moves the show on by the clock or by the position of the playing deck. Results are read
// from the selected row, the entries in the slots and the cross-fade value.
const QString grabs = QStringLiteral("ui-picturewindow");

// A main deck whose play position the test sets.
class PositionedDeck : public ppla {
public:
    double Position(std::int64_t) override { return position; }
    double position = 0;
};

class Slideshow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock counts microseconds, so a length of 2 seconds is an advance of 2e6.
        clock.set(1e9);
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        savedDecks = mawra::pla;
        windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}}; });
        // Each request is noted in order, true for holding the display awake and false for letting
        // go. The function captures the fixture, so it must be removed before the fixture goes.
        platform::awake::SetHoldFunction([this](bool on) { holds.push_back(on); });
    }
    void TearDown() override
    {
        // The window closes first, while the recording hold function, the test's screens and its
        // settings are still in place. The panel is null in tests that never call makeList.
        if (panel && panel->runWin)
            panel->runWin->Closer();
        platform::awake::SetHoldFunction(nullptr);
        windowmod::SetScreenSource(nullptr);
        mawra::pla = savedDecks;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        Globals::Prefs = savedPrefs;
    }
    // A picture file of one colour; its path.
    QString pictureFile(const QString& name, QRgb colour, QSize size = QSize(64, 48))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = folder.filePath(name);
        // The .png ending picks the file format. PNG keeps colours exactly, which the pixel
        // comparisons of the band test rely on.
        image.save(path);
        return path;
    }
    // The file need not exist: the entry carries just a title and a path, which is how the tests
    // make pictures that fail to open.
    static Ref<plit> entryFor(const QString& path)
    {
        auto song = New<Song>();
        song->titlevalue = QFileInfo(path).fileName();
        song->path1 = platform::FolderItem(path).URLPath();
        return New<plit>(song);
    }
    // The image list panel over a list of the entries; row `selected`
    // selected (-1 none).
    void makeList(const QList<Ref<plit>>& entries, std::int64_t selected)
    {
        // Each call starts from a new list, playlist, settings object and panel, so a loop over
        // cases carries no selection or setting over. A view made earlier still points at the
        // panel it was given, so make a new view after each call.
        list = New<songListsc>();
        list->Construct();
        playlist = Module2::NewEditPlaylist();
        // An image playlist carries its slideshow settings.
        playlist->imgListSetupp = New<imgListSetup>();
        for (const Ref<plit>& e : entries)
            playlist->itemvalue.append(e);
        // The entries are already in the playlist at this point, and a row can be selected only
        // after the load.
        list->LoadPlaylist(New<plitlivie>(playlist), -1);
        if (selected >= 0)
            list->Selected(selected, true, true);
        panel = New<piclistsc>();
        panel->plist = list;
        panel->list = list;
    }
    // n pictures "0.png" ... of distinct colours; the rows in `missing`
    // name files that are not there.
    QList<Ref<plit>> pictures(int n, std::initializer_list<int> missing = {})
    {
        QList<Ref<plit>> entries;
        for (int i = 0; i < n; ++i) {
            const QString name = QString::number(i) + QStringLiteral(".png");
            const bool gone = std::find(missing.begin(), missing.end(), i) != missing.end();
            // Nothing creates the subfolder "gone", so paths into it never open. The colours step
            // with the row, from (0, 100, 200) in row 0 to (180, 100, 110) in row 9.
            entries << entryFor(gone ? folder.filePath(QStringLiteral("gone/") + name)
                                     : pictureFile(name, qRgb(20 * i, 100, 200 - 10 * i)));
        }
        return entries;
    }
    Ref<slideShowView> makeView()
    {
        auto shown = New<slideShowView>();
        shown->weblist = panel;
        return shown;
    }
    // Gives -1 for an empty slot, and also for an entry that is not in the current playlist, such
    // as one shown by a view from before the last makeList.
    std::int64_t rowOf(const Ref<slideShowView>& shown, std::size_t slot) const
    {
        const Ref<plit> entry = shown->slotEntry(slot);
        return entry ? std::int64_t(playlist->itemvalue.indexOf(entry)) : -1;
    }
    // Two main decks, the first playing the entry from its start time.
    Ref<PositionedDeck> makeDecks(double startTime, double fadeinStart, double nextFadeIn)
    {
        // The start of the fade-in is kept on the playing deck and its length on the other one, so
        // the audio timing needs both decks. With a start time of 20 and a fade-in at 120 the
        // pictures have 100 seconds to share.
        auto a = New<PositionedDeck>();
        auto b = New<PositionedDeck>();
        mawra::pla = {a, b};
        a->TheItem = New<plit>(New<Song>());
        a->TheItem->pstCreateIf();
        a->TheItem->SetStartTime(0, startTime);
        a->fadeinfop = New<fadeInfo>();
        a->fadeinfop->fadeinStart = fadeinStart;
        b->fadeinfop = New<fadeInfo>();
        b->fadeinfop->fadeinLength = nextFadeIn;
        Globals::NowPlaying = 0;
        Globals::otherdeck = 1;
        return a;
    }

    QTemporaryDir folder;
    platform::ManualClock clock;
    // Declared after the clock it refers to, so it is destroyed first and the clock outlives its
    // use as the source.
    platform::ScopedClockSource clockSource{clock};
    Ref<pprefs> savedPrefs;
    QList<Ref<ppla>> savedDecks;
    Ref<songListsc> list;
    Ref<plitli> playlist;
    Ref<piclistsc> panel;
    std::vector<bool> holds;
};

TEST_F(Slideshow, TheSettingsChoicesGiveSecondsTextsAndAScreen)
{
    imgListSetup fresh;
    EXPECT_DOUBLE_EQ(fresh.DefaultFadesecs(), 0);
    EXPECT_DOUBLE_EQ(fresh.DefaultLengthSecs(), 10);
    EXPECT_EQ(fresh.Disp(), 0);
    EXPECT_EQ(fresh.keepBKa(), 0);
    EXPECT_EQ(fresh.intv[4], 1) << "loop on";
    EXPECT_EQ(fresh.backColor(), MoreGlobals::ListColors[17]);

    struct Fade {
        std::int64_t item;
        double seconds;
    };
    // Item 6 takes the user's own value from dv[1], here 3.5. Items 7 and -1 lie outside the
    // choices and give no fade.
    for (const Fade f : {Fade{0, 0}, Fade{1, 0.5}, Fade{3, 2}, Fade{5, 10}, Fade{6, 3.5}, Fade{7, 0}, Fade{-1, 0}}) {
        imgListSetup setup;
        setup.dv[1] = 3.5;
        setup.intv[2] = f.item;
        EXPECT_DOUBLE_EQ(setup.DefaultFadesecs(), f.seconds) << "fade item " << f.item;
    }
    struct Length {
        std::int64_t item;
        double seconds;
        const char* text;
    };
    // The tested items from 8 up take their seconds from dv[2], here 7, whether they are dividers,
    // audio choices or beyond the end of the menu. In audio mode the real timing comes from the
    // decks instead.
    for (const Length l : {Length{0, 2, "2 sec"}, Length{5, 60, "1 min"}, Length{7, 180, "3 min"}, Length{8, 7, "-"},
                           Length{9, 7, "Audio x1"}, Length{12, 7, "Audio x4"}, Length{13, 7, "-"},
                           Length{14, 7, "Other..."}, Length{15, 7, ""}}) {
        imgListSetup setup;
        setup.dv[2] = 7;
        setup.intv[5] = l.item;
        EXPECT_DOUBLE_EQ(setup.DefaultLengthSecs(), l.seconds) << "length item " << l.item;
        // The -1 asks for the text of the item now chosen in intv[5].
        EXPECT_EQ(setup.intvStr(5, -1), QString::fromLatin1(l.text)) << "the current item " << l.item;
    }
    EXPECT_EQ(fresh.intvStr(4, 0), QString()) << "only the length menu has texts";

    imgListSetup coloured;
    coloured.colorv = platform::Color{1, 2, 3, 0};
    coloured.intv[0] = 2;
    EXPECT_EQ(coloured.backColor(), MoreGlobals::ListColors[17]) << "only 1 selects the own colour";
    coloured.intv[0] = 1;
    EXPECT_EQ(coloured.backColor(), (platform::Color{1, 2, 3, 0}));

    imgListSetup second;
    // Choosing the second display while there is just one falls back to display 0 but leaves the
    // stored choice as it is.
    second.intv[3] = 1;
    second.intv[1] = 1;
    EXPECT_EQ(second.Disp(), 0) << "one screen";
    EXPECT_EQ(second.keepBKa(), 1) << "from the stored display";
    windowmod::SetScreenSource([] {
        return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}, {1920, 0, 1280, 1024, 1920, 0, 1280, 1024}};
    });
    // The same settings object now gives 1, so the screens are looked up at the call and not
    // remembered from the earlier one.
    EXPECT_EQ(second.Disp(), 1) << "two screens";
}

TEST_F(Slideshow, ADelayedPictureOpensOnTheFirstPassAtItsTickNotBefore)
{
    auto pane = New<picaltsc>(1);
    const Ref<plit> entry = entryFor(pictureFile(QStringLiteral("late.png"), qRgb(200, 0, 0)));
    // This only notes the entry and when it is due; the picture opens in a later
    // OpenImageTimedTest pass, once 30 ticks have gone by.
    pane->OpenImageTimedm(entry, 30);
    clock.advanceTicks(29);
    pane->OpenImageTimedTest();
    EXPECT_TRUE(pane->openImageTimedp) << "29 ticks: still waiting";
    EXPECT_NE(pane->pl(), entry);
    clock.advanceTicks(1);
    pane->OpenImageTimedTest();
    EXPECT_FALSE(pane->openImageTimedp);
    EXPECT_EQ(pane->pl(), entry) << "opened at 30 ticks";
}

TEST_F(Slideshow, TheSlotsShowTheSelectedRowAndTheNextWrappingOnlyWhenLooping)
{
    struct Case {
        std::int64_t selected;
        std::int64_t loop;
        std::int64_t reachedEnd;
        std::int64_t slot0, slot1;
    };
    // The second slot takes the row after the selected one. From row 9 of 10 it wraps to 0 with
    // loop on and stays empty with loop off; with no row selected, -1 + 1 gives row 0. Once
    // reachedEnd is set both slots stay empty, even with loop on.
    const Case cases[] = {
        {3, 1, 0, 3, 4}, {9, 1, 0, 9, 0}, {9, 0, 0, 9, -1}, {-1, 1, 0, -1, 0}, {3, 1, 1, -1, -1},
    };
    const QList<Ref<plit>> entries = pictures(10);
    for (const Case& c : cases) {
        makeList(entries, c.selected);
        panel->Setup()->intv[4] = c.loop;
        const Ref<slideShowView> shown = makeView();
        // Must be set before Load, which reads it to decide whether to fill the slots.
        shown->reachedEnd = c.reachedEnd;
        // The first argument picks the slot: -1 fills both, 0 or 1 fills that one, and 2 fills
        // none.
        shown->Load(-1, 0);
        EXPECT_EQ(rowOf(shown, 0), c.slot0) << "selected " << c.selected << " loop " << c.loop;
        EXPECT_EQ(rowOf(shown, 1), c.slot1) << "selected " << c.selected << " loop " << c.loop;
    }
    makeList(entries, 3);
    // A new view starts with empty slots, so an entry in slot 0 after Load(1) could only come from
    // that call.
    const Ref<slideShowView> shown = makeView();
    shown->Load(1, 0);
    EXPECT_EQ(rowOf(shown, 0), -1) << "Load(1) leaves slot 0 alone";
    EXPECT_EQ(rowOf(shown, 1), 4);
    shown->Load(2, 0);
    EXPECT_EQ(rowOf(shown, 1), 4) << "Load(2) loads nothing";
}

TEST_F(Slideshow, APictureThatDoesNotOpenMovesTheSelectionOnAndGivesUpAfterTwentyRetries)
{
    // Row 4 has no file, so loading moves the selection to row 5 and shows that picture.
    makeList(pictures(10, {4}), 4);
    Ref<slideShowView> shown = makeView();
    shown->Load(0, 0);
    EXPECT_EQ(list->listn(), 5);
    EXPECT_EQ(rowOf(shown, 0), 5);

    QList<Ref<plit>> gone;
    // There are more rows than retries, so the search ends by its limit and not by coming round to
    // its start. From row 10, 20 steps give 30, and 30 - 25 is row 5; the wrap works because loop
    // is on by default.
    for (int i = 0; i < 25; ++i)
        gone << entryFor(folder.filePath(QStringLiteral("gone/%1.png").arg(i)));
    makeList(gone, 10);
    shown = makeView();
    shown->Load(0, 0);
    EXPECT_EQ(list->listn(), 5) << "20 rows on from 10, past the last row to the first";
    // The slot's picture holder must exist before the next line can look at the picture inside it.
    ASSERT_TRUE(shown->view[0]->picx.value(0));
    EXPECT_FALSE(shown->view[0]->picx.value(0)->p) << "the slot stays empty";
}

TEST_F(Slideshow, TheSongBandNamesTheNowPlayingTrackInATextColourForItsBackground)
{
    struct Brightness {
        double v, text;
    };
    // Backgrounds near the middle get text at an extreme: 0.4 gives 1 and 0.5 gives 0. Full black
    // and full white get the softer 0.6 and 0.4.
    for (const Brightness b : {Brightness{0, 0.6}, Brightness{1, 0.4}, Brightness{0.4, 1}, Brightness{0.5, 0},
                               Brightness{0.6, 0}, Brightness{0.3, 0.54}, Brightness{0.7, 0}})
        EXPECT_NEAR(slideShowView::hsvvrev(b.v), b.text, 1e-12) << b.v;

    makeList({entryFor(pictureFile(QStringLiteral("big.png"), qRgb(200, 30, 30), QSize(1024, 768)))}, 0);
    const Ref<imgListSetup> setup = panel->Setup();
    // Switches the song band on. The next two lines give it a colour of its own, which the pixel
    // checks can tell from the picture's red.
    setup->intv[6] = 1;
    setup->intv[0] = 1;
    setup->colorv = platform::Color{20, 40, 90, 0};
    const Ref<PositionedDeck> deck = makeDecks(0, 100, 8);
    deck->TheItem->Song()->titlevalue = QStringLiteral("Title");
    deck->TheItem->Artist(QStringLiteral("Artist"));
    const Ref<slideShowView> shown = makeView();
    shown->Load(-1, 0);
    auto target = New<Pocture>(1024, 768, 32);
    shown->DrawContent(New<GrophicsCustom>(target), false, 0);
    const QImage image = target->pv->image();
    guitest::saveScreen(grabs, QStringLiteral("slideshow"), image);
    const QRgb band = qRgb(20, 40, 90);
    // The picture is as large as the target, so row 744 still shows it and the band covers the
    // last 23 rows, 745 to 767. Setting the alpha bits makes the pixel comparable with qRgb, which
    // is always opaque.
    EXPECT_EQ(image.pixel(5, 744) | 0xFF000000, qRgb(200, 30, 30)) << "the picture ends above the band";
    for (const QPoint p : {QPoint(0, 745), QPoint(1023, 745), QPoint(5, 767), QPoint(1023, 767)})
        EXPECT_EQ(image.pixel(p) | 0xFF000000, band) << p.x() << "," << p.y();
    // Counts the pixels in the middle of the band that are not the band's colour. A count holds
    // for whatever font draws the text, where an exact image would not.
    int ink = 0;
    for (int x = 300; x < 724; ++x)
        for (int y = 746; y < 767; ++y)
            ink += (image.pixel(x, y) | 0xFF000000) != band ? 1 : 0;
    EXPECT_GT(ink, 30) << "the text in the middle of the band";
}

TEST_F(Slideshow, TheTimedModeSwitchesOnTheFirstTickPastTheLength)
{
    makeList(pictures(4), 0);
    const Ref<imgListSetup> setup = panel->Setup();
    setup->intv[5] = 0; // 2 sec
    setup->intv[2] = 0; // no fade
    const Ref<slideShowView> shown = makeView();
    shown->Load(-1, 0);
    // Starts the elapsed time e at the present clock value, so the advances below count from here.
    shown->Reset();
    clock.advance(2e6);
    shown->timer();
    EXPECT_EQ(list->listn(), 0) << "e equal to L: no switch";
    EXPECT_DOUBLE_EQ(shown->crossf, 0);
    // One microsecond more makes e greater than the 2-second length, and this pass moves the
    // selection on and refills both slots.
    clock.advance(1);
    shown->timer();
    EXPECT_EQ(list->listn(), 1);
    EXPECT_EQ(rowOf(shown, 0), 1);
    EXPECT_EQ(rowOf(shown, 1), 2) << "the next picture opened ahead";
    EXPECT_DOUBLE_EQ(shown->crossf, 0) << "no cross-fade without a fade length";

    setup->intv[2] = 2; // 1 sec
    // The elapsed time began again at the switch, so e is 2.5. The picture stands for 2 seconds
    // and then fades for 1, which gives (2.5 - 2) / 1 = 0.5; the row changes only when the fade is
    // over.
    clock.advance(2.5e6);
    shown->timer();
    EXPECT_DOUBLE_EQ(shown->crossf, 0.5);
    EXPECT_EQ(list->listn(), 1);
}

TEST_F(Slideshow, AudioTimesTwoCrossFadesAtTheSlotEndsOfTheTrack)
{
    makeList(pictures(6), 0);
    const Ref<imgListSetup> setup = panel->Setup();
    setup->intv[5] = 10; // "Audio x2"
    // This turns fading on, but the chosen 1 second is not used: the fades here last 4 and 8
    // seconds, taken from the other deck's fade-in of 8.
    setup->intv[2] = 2;  // fades on
    const Ref<PositionedDeck> deck = makeDecks(20, 120, 8); // the next fade-in 100 s after the start time
    const Ref<slideShowView> shown = makeView();
    shown->Load(-1, 0);
    shown->Reset();
    struct Step {
        double e;
        double crossf;
        std::int64_t row;
    };
    // Two pictures share 100 seconds, so the slots end at 50 and 100. At e 52 the fade is (52 -
    // 50) / 4 = 0.5, and at 104 it is (104 - 100) / 8 = 0.5. The row moves on just past the end of
    // a fade, at 54.01, not at 54 itself.
    const Step steps[] = {
        {30, 0, 0}, {50, 0, 0}, {52, 0.5, 0}, {54, 1, 0}, {54.01, 0, 1}, // the second picture over 50 to 54
        {60, 0, 1}, {100, 0, 1}, {104, 0.5, 1}, {108, 1, 1},            // the next one over the full 8 s
    };
    for (const Step& s : steps) {
        // In this mode time is the deck's position less the start time of 20; the test clock
        // stands still throughout.
        deck->position = 20 + s.e;
        shown->timer();
        EXPECT_NEAR(shown->crossf, s.crossf, 1e-9) << "at e " << s.e;
        EXPECT_EQ(list->listn(), s.row) << "at e " << s.e;
    }
    deck->position = 20 + 108.5;
    shown->timer();
    EXPECT_EQ(list->listn(), 2) << "past the fade-in: the next track's pictures";
}

TEST_F(Slideshow, TheEndOfAListThatDoesNotLoopStopsOrKeepsTheBackground)
{
    for (const std::int64_t keep : {0, 1}) {
        // The show starts on the last of three rows, so with loop off the first switch already
        // meets the end.
        makeList(pictures(3), 2);
        const Ref<imgListSetup> setup = panel->Setup();
        setup->intv[4] = 0;
        setup->intv[1] = keep;
        setup->intv[5] = 0;
        panel->StartStop(1);
        ASSERT_EQ(panel->running, 1);
        // Holding the view keeps it alive through the timer call, in which the window may close
        // and the panel let go of it.
        const Ref<slideShowView> shown = panel->runWin->slideshowviewp;
        clock.advance(2.1e6);
        shown->timer();
        if (keep == 0) {
            EXPECT_EQ(panel->running, 0) << "the show stops";
            EXPECT_FALSE(panel->runWin) << "its window closes";
        } else {
            EXPECT_EQ(shown->reachedEnd, 1);
            EXPECT_EQ(list->listn(), 0) << "back to the first row";
            EXPECT_EQ(rowOf(shown, 1), -1) << "no further pictures";
            EXPECT_EQ(panel->running, 1);
            // With the background kept, the window stays open and the test has to close it.
            // Clearing the panel's reference keeps TearDown from closing it a second time.
            panel->runWin->Closer();
            panel->runWin = nullptr;
        }
    }
}

TEST_F(Slideshow, TheWindowCoversTheChosenScreenTogglesOnEscapeAndKeepsTheDisplayAwake)
{
    windowmod::SetScreenSource([] {
        return std::vector<windowmod::Screen>{{0, 0, 1920, 1080, 0, 0, 1920, 1080}, {1920, 0, 1280, 1024, 1920, 0, 1280, 1024}};
    });
    makeList(pictures(3), 0);
    panel->Setup()->intv[3] = 1;
    panel->StartStop(1);
    // Keeps the window alive after Escape, when the panel has dropped its own reference.
    const Ref<slideshowwin> window = panel->runWin;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->geometry(), QRect(1920, 0, 1280, 1024)) << "the whole second screen";
    EXPECT_EQ(window->slideshowviewp->wid, 1280);
    EXPECT_EQ(window->slideshowviewp->hei, 1024);
    window->Timer1_Action();
    EXPECT_EQ(holds, std::vector<bool>{true}) << "awake while open";

    window->Event_KeyDown(QStringLiteral("a"));
    EXPECT_EQ(panel->running, 1) << "other keys do nothing";
    // Character 27 is Escape, passed as a one-character string like any other key.
    window->Event_KeyDown(QString(QChar(27)));
    EXPECT_EQ(panel->running, 0) << "Escape stops the show";
    EXPECT_FALSE(panel->runWin) << "without Keep Background the window closes";
    EXPECT_EQ(holds, (std::vector<bool>{true, false})) << "and lets the display sleep";
}

} // namespace
