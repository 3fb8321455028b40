// The deck artwork view as the deck panel holds it (98 x 98) on an
// offscreen canvas with the generated skin: the blank artwork, the
// cross-fade in twentieths and its end, a new picture in the middle of a
// fade, the immediate mode, a hidden view, a new width and a view narrower
// than a pixel, the contextual click, and the fast pass's fade steps for
// the tab's artwork places.
#include "panelstest.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "pictures/artworkmodule.h"
#include "model/library/zembrioartworkitem.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/fills.h"
#include "ui/library/artwork/largeartworkwin.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::New;
using platform::Ref;

namespace {

using panelstest::near;

// The two colours differ in every channel, so a half blend, about (0x78, 0x30, 0x78), can be told
// from either end.
const platform::Color red{0xD0, 0x20, 0x20};
const platform::Color blue{0x20, 0x40, 0xD0};

// The picture is smaller than the view and gets stretched, but a uniform colour survives scaling
// unchanged, so tests can compare single pixels exactly.
Ref<Pocture> solid(platform::Color colour)
{
    const Ref<Pocture> picture = New<Pocture>(16, 16, 32);
    Globals::FillEntire(picture->Grophics(), colour);
    return picture;
}

// Tests drive the view by hand: SetNewPic hands over a picture, with -1 starting a cross-fade and
// the other modes used here showing it at once; steps() moves the fade on and shown() reads a
// pixel of the rendered result. Fade holds the number of steps taken, or noFade when none is
// running.
class DeckArtView : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        panelstest::Fixture::SetUp();
        // The large artwork window keeps its place in the settings.
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
        art = New<DeckArt>();
        art->Constructor();
        art->ssname(QStringLiteral("miniartwork"));
        art->wid = 98;
        art->hei = 98;
        place(art, 98, 98);
    }
    void TearDown() override
    {
        // The window is deleted while the test's own settings are still installed, so nothing it
        // stores on closing reaches the saved ones, which come back last. The open flag is static
        // and would otherwise carry over into the next test.
        if (largeartworkwin* window = largeartworkwin::existing())
            delete window;
        ArtworkModule::largeartworkwin_open = false;
        art = nullptr;
        panelstest::Fixture::TearDown();
        Globals::Prefs = savedPrefs;
    }
    // A pixel inside the view, where the blank artwork is not uniform.
    QRgb shown(int x = 49, int y = 49) { return frame().pixel(x, y); }
    // The skin's blank artwork stretched over the view, as it must show.
    static QImage blank()
    {
        const Ref<Pocture> picture = New<Pocture>(98, 98, 32);
        picture->Grophics()->DrawPicture(imageModul::giffe(QStringLiteral("cdeckartblank")), 0, 0, 98, 98, 0, 0,
                                         -10000, -10000);
        return picture->pv->image();
    }
    // Progress depends on the number of calls and not on time, so no clock has to be advanced.
    void steps(int n)
    {
        for (int i = 0; i < n; ++i)
            art->IncreaseFade();
    }

    Ref<DeckArt> art;
    Ref<pprefs> savedPrefs;
};

TEST_F(DeckArtView, ABlankViewFadesToTheNewPictureInTwentiethsAndEndsAtTheTwentyFirstStep)
{
    EXPECT_EQ(art->Fade, DeckArt::noFade) << "opened";
    const QImage empty = frame(QRect(0, 0, 98, 98));
    // Both sides are converted to one format without alpha, so only the visible colours decide.
    ASSERT_EQ(empty.convertToFormat(QImage::Format_RGB32), blank().convertToFormat(QImage::Format_RGB32))
        << "an empty view shows the blank artwork";
    const QRgb before = empty.pixel(49, 49);
    // Room for three views side by side: blank at 0, half-way at 98 and finished at 196.
    QImage grab(3 * 98, 98, QImage::Format_RGB32);

    const Ref<zembrioartworkitem> item = New<zembrioartworkitem>();
    art->SetNewPic(solid(red), item, -1);
    EXPECT_EQ(art->theitem, item);
    EXPECT_TRUE(art->ContentChanged());
    EXPECT_EQ(shown(), before) << "the fade starts with the new picture transparent";

    struct Step {
        int steps;  // IncreaseFade calls so far
        QRgb colour;
        bool fading;
    };
    // After n steps a channel is (old * (20 - n) + new * n) / 20; an old red of 100 becomes (1900
    // + 208) / 20 = 105 after one. Step 20 already shows the full colour but still counts as
    // fading; the 21st ends the fade, and later steps change nothing.
    const Step table[] = {
        {1, qRgb((qRed(before) * 19 + 0xD0) / 20, (qGreen(before) * 19 + 0x20) / 20, (qBlue(before) * 19 + 0x20) / 20),
         true},
        {10, panelstest::halfway(before, panelstest::rgb(red)), true},
        {20, panelstest::rgb(red), true},
        {21, panelstest::rgb(red), false},
        {30, panelstest::rgb(red), false},
    };
    int done = 0;
    for (const Step& s : table) {
        SCOPED_TRACE(s.steps);
        // The counts in the table are totals, so only the difference is run: 1, 9, 10, 1 and 9
        // steps.
        steps(s.steps - done);
        done = s.steps;
        // Blending rounds each channel, hence the tolerance of 2.
        EXPECT_TRUE(near(shown(), s.colour, 2)) << std::hex << shown() << " " << s.colour;
        EXPECT_EQ(art->ContentChanged(), s.fading);
        if (s.steps == 10)
            QPainter(&grab).drawImage(98, 0, frame(QRect(0, 0, 98, 98)));
    }
    EXPECT_EQ(art->Fade, DeckArt::noFade);
    EXPECT_EQ(art->CurrentPic->pv->image().pixel(10, 10), panelstest::rgb(red)) << "the new artwork became current";

    QPainter(&grab).drawImage(0, 0, empty);
    QPainter(&grab).drawImage(196, 0, frame(QRect(0, 0, 98, 98)));
    EXPECT_TRUE(save(QStringLiteral("deckart-blank-halfway-new"), grab));
}

TEST_F(DeckArtView, ANewPictureInTheMiddleOfAFadeStartsFromTheVisibleBlend)
{
    // Red is put up without a fade, giving the fade to blue a known start; ten of twenty steps
    // later the view shows the even mix.
    art->SetNewPic(solid(red), nullptr, 20);
    art->SetNewPic(solid(blue), nullptr, -1);
    steps(10);
    const QRgb blend = shown();
    ASSERT_TRUE(near(blend, panelstest::halfway(panelstest::rgb(red), panelstest::rgb(blue)), 2));

    // Restarting from red or from blue would make the view jump. The visible mix has to become the
    // old picture of the new fade, with the counter back at 0.
    art->SetNewPic(nullptr, nullptr, -1);
    EXPECT_EQ(art->Fade, 0);
    EXPECT_TRUE(near(shown(), blend, 1)) << "the half blend is where the next fade starts";
    steps(21);
    EXPECT_EQ(frame(QRect(0, 0, 98, 98)).convertToFormat(QImage::Format_RGB32),
              blank().convertToFormat(QImage::Format_RGB32))
        << "no picture fades to the blank artwork";
}

TEST_F(DeckArtView, OtherModesShowAtOnceAndAHiddenViewIgnoresCallsAndPausesItsFade)
{
    for (const std::int64_t mode : {20, 0, 5}) {
        SCOPED_TRACE(mode);
        // Colours alternate red, blue, red, so a mode that did nothing would leave the previous
        // colour and fail.
        art->SetNewPic(solid(mode == 0 ? blue : red), nullptr, mode);
        EXPECT_EQ(art->Fade, DeckArt::noFade);
        EXPECT_EQ(shown(), panelstest::rgb(mode == 0 ? blue : red));
    }

    art->SetNewPic(solid(blue), nullptr, -1);
    steps(5);
    // Hidden after 5 steps. The picture and item offered now must be dropped, not queued, and 30
    // calls, enough to finish a running fade, must leave the counter at 5.
    art->s_visible(false, false);
    const Ref<Pocture> shownPicture = art->lastsetnewpic;
    art->SetNewPic(solid(red), New<zembrioartworkitem>(), -1);
    EXPECT_EQ(art->lastsetnewpic, shownPicture) << "a hidden view takes nothing";
    EXPECT_FALSE(art->theitem);
    steps(30);
    EXPECT_EQ(art->Fade, 5) << "and its fade pauses";

    art->s_visible(false, true);
    // 5 + 16 = 21, just enough to end the interrupted fade. Blue shows that the red picture
    // offered meanwhile was not taken.
    steps(16);
    EXPECT_EQ(shown(), panelstest::rgb(blue)) << "shown again, it goes on with what it had";
}

TEST_F(DeckArtView, ANewWidthRendersTheLastArtworkAtOnceAndAViewUnderAPixelWideRendersOnce)
{
    art->SetNewPic(solid(red), nullptr, 20);
    // Drawing after the resize is what renders both pictures again at 60, from the last artwork
    // handed over. The far corner is read too, to show that the artwork fills the narrower view.
    art->bounder(0, 0, 60, 98);
    const QImage narrower = frame(QRect(0, 0, 60, 98));
    EXPECT_EQ(art->CurrentPic->width(), 60);
    EXPECT_EQ(art->NewPic->width(), 60);
    EXPECT_EQ(art->Fade, DeckArt::noFade) << "no fade for a new width";
    EXPECT_EQ(narrower.pixel(30, 49), panelstest::rgb(red));
    EXPECT_EQ(narrower.pixel(59, 97), panelstest::rgb(red));

    // Only the width counts: a new height keeps the pictures.
    const Ref<Pocture> current = art->CurrentPic;
    // The same picture object is expected, not merely an equal one, which proves that nothing was
    // rendered again.
    art->hei = 50;
    art->Checkpics(false);
    EXPECT_EQ(art->CurrentPic, current);

    // Pictures are at least one pixel wide, so their width can never equal a view width of 0 or
    // -3. A plain comparison would see a change on every check and render endlessly; the identity
    // checks below rule that out.
    for (const std::int64_t width : {0, -3}) {
        SCOPED_TRACE(width);
        art->wid = width;
        art->SetNewPic(solid(blue), nullptr, 20);
        const Ref<Pocture> made = art->CurrentPic;
        const Ref<Pocture> incoming = art->NewPic;
        ASSERT_EQ(made->width(), 1);
        art->SetNewPic(solid(red), nullptr, -1);
        art->Checkpics(false);
        EXPECT_EQ(art->CurrentPic, made) << "made once, then kept";
        EXPECT_EQ(art->NewPic, incoming);
        // Back to the normal width, so the next row shrinks a full-size view again.
        art->wid = 98;
        art->Checkpics(true);
    }
}

TEST_F(DeckArtView, AContextClickWithAnItemOpensTheLargeArtworkWindowAndThePressIsNeverKept)
{
    art->SetNewPic(solid(red), nullptr, 20);
    // The item decides, not the picture: artwork is showing here, yet without an item there is
    // nothing to open.
    click(QPoint(40, 40), Qt::RightButton);
    EXPECT_FALSE(largeartworkwin::existing()) << "no item, no window";

    const Ref<zembrioartworkitem> item = New<zembrioartworkitem>();
    art->SetNewPic(solid(blue), item, 20);
    click(QPoint(40, 40));
    EXPECT_FALSE(largeartworkwin::existing()) << "a plain click opens nothing";
    // The view answers false to a press, even at a point where it has both artwork and an item.
    EXPECT_FALSE(art->MouseDownAction(40, 40)) << "presses are not kept";

    click(QPoint(40, 40), Qt::RightButton);
    ASSERT_TRUE(largeartworkwin::existing());
    EXPECT_TRUE(ArtworkModule::largeartworkwin_open);
    EXPECT_TRUE(largeartworkwin::existing()->isVisible());
}

TEST_F(DeckArtView, TheFastPassStepsTheFadesOfTheViewsTheTabShows)
{
    const Ref<maw> window = New<maw>();
    const Ref<TabClass> savedTab = Globals::ctab;
    const Ref<DeckArt> side = New<DeckArt>();
    // This view is never placed on a canvas, so its size and visibility are set by hand; a hidden
    // view would not step its fade.
    side->wid = side->hei = 98;
    side->s_Visibleget(true);
    window->DeckArtDrop[0] = side;
    const Ref<PlayerContainer> panel = New<PlayerContainer>();
    panel->miniartwork = art;
    // A copy of the static panel list, as the pass finds the deck's view through it and slot 0 is
    // replaced for the test.
    const auto savedPanels = mawra::plaview;
    mawra::plaview[0] = panel;

    struct Case {
        bool within, sides;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::to_string(c.within) + std::to_string(c.sides));
        Globals::ctab = New<TabClass>();
        Globals::ctab->ShowArtworkWithinDeck = c.within;
        Globals::ctab->ShowArtworkAtSides = c.sides;
        // Starting a new fade sets both counters to 0 in each round, so a single pass leaves 1
        // where the tab shows that place and 0 where it does not.
        art->SetNewPic(solid(red), nullptr, -1);
        side->SetNewPic(solid(red), nullptr, -1);
        window->FastTimer_DeckArtworkFades();
        EXPECT_EQ(art->Fade, c.within ? 1 : 0);
        EXPECT_EQ(side->Fade, c.sides ? 1 : 0);
    }
    // The pass can run before a tab is chosen and must then do nothing but return.
    Globals::ctab = nullptr;
    EXPECT_NO_THROW(window->FastTimer_DeckArtworkFades()) << "before the first tab";

    // Both are globals that outlive the test. The checks above do not abort on failure, so these
    // lines are still reached after a failed one.
    mawra::plaview = savedPanels;
    Globals::ctab = savedTab;
}

} // namespace
