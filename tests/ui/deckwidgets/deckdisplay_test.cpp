// The deck display: its read-outs at each precision and tempo, the marker
// and title drawn on a 512 x 25 display on an offscreen canvas with the
// generated skin, the change test, and presses driven by QTest through the
// canvas (precision toggle, playlist menu, timeline seek, entry drag).
#include "../kit/host/inputtest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "tests/support/playlistfilessources.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/decks/display/wavedecknwtclasssc.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using platform::Ref;

namespace {

// The two colours differ in each channel, so a pixel can be told apart as background or highlight,
// and their half mix equals neither of them.
const platform::Color displayColour{0x10, 0x20, 0x30};
const platform::Color selectColour{0xF0, 0xD0, 0x20};

// The alpha of the pixel is not compared, so an image with or without an alpha channel gives the
// same answer.
bool isColour(QRgb p, platform::Color c) { return qRed(p) == c.red && qGreen(p) == c.green && qBlue(p) == c.blue; }

// A decoder instance of a fixed length, without an engine reader.
class FixedLength : public pconv {
public:
    // The base gets two null pointers; the tests rely on the length given here and on nothing the
    // base would read from a stream.
    explicit FixedLength(double seconds) : pconv(nullptr, nullptr), length(seconds) {}
    double Duration() override { return length; }
    double length;
};

// A deck whose output tempo is a plain field, so a case can set 1.25 directly without running an
// engine.
class Deck : public ppla {
public:
    double OutputTempo() override { return tempo; }
    double tempo = 1;
};

// The display with its owner's answers: the duration, and the events written
// down as they come.
class Shown : public WaveDecknwtClasssc {
public:
    // This answer comes from the field and not from the deck's converter. A test that changes the
    // length has to change it in both places if the two are to agree.
    double Duration() override { return duration; }
    void ToggleTime() override { events.push_back("toggle"); }
    // Shown positions and seeks get different prefixes, so one list proves both the kind and the
    // order of the calls. QString::number writes whole values without decimals, as in "display
    // 150".
    void DisplayPosition(double s) override { events.push_back("display " + QString::number(s)); }
    void SetPosition(double s) override { events.push_back("set " + QString::number(s)); }
    double duration = 300;
    QStringList events;
};

// Holds the display and writes down the drags it starts.
class Holder : public scContainer {
public:
    // The item is kept and no drag loop is started, so the mouse events after it still reach the
    // display and the number of starts can be counted.
    void StartDrag(const Ref<InternalDragItem>& item, std::int64_t, std::int64_t) override { drags.push_back(item); }
    std::vector<Ref<InternalDragItem>> drags;
};

class DeckDisplay : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        // The globals are saved before they are overwritten, and after the fresh skin is set up,
        // so TearDown gives back the values in force at this point.
        savedColours = {Colormods::getdisplaycolor, Colormods::getdisplaycolorselect};
        Colormods::getdisplaycolor = displayColour;
        Colormods::getdisplaycolorselect = selectColour;
        // The digit pictures take the display highlight colour.
        ProGrophics::LoadDigits();
        savedPrecision = Globals::isLongTimeval;
        savedHide = prefmo::decktimeshide;
        // The tests start from one decimal in the elapsed time and with no part of the display
        // hidden. Those that need something else set it before they build their display.
        Globals::isLongTimeval = 1;
        prefmo::decktimeshide.fill(0);
        deck = platform::New<Deck>();
        // The same 300 seconds as the default of Shown::duration, so the deck and the display
        // agree unless a test changes one of them.
        deck->inspconv = platform::New<FixedLength>(300);
        entry = platform::New<plit>(platform::New<Song>());
        entry->Artist(QStringLiteral("Artist"));
        entry->SetTitle(QStringLiteral("Title"));
        deck->TheItem = entry;
    }
    void TearDown() override
    {
        Colormods::getdisplaycolor = savedColours[0];
        Colormods::getdisplaycolorselect = savedColours[1];
        Globals::isLongTimeval = savedPrecision;
        prefmo::decktimeshide = savedHide;
        inputtest::Fixture::TearDown();
    }
    // A display of the deck panel's size, bound to the deck, with its entry.
    Ref<Shown> display()
    {
        // The display is on no canvas yet. A test that reads its pictures calls
        // CreateWaveBackground itself, and one that needs mouse events uses onCanvas().
        auto d = platform::New<Shown>();
        d->wid = 512;
        d->hei = 25;
        // The number comes back in the origin of a dragged item, which the drag test expects as
        // "wavdisp1".
        d->index_for_events = 1;
        d->pla = deck;
        d->SongItem = entry;
        d->SetLocalTitleArtist(entry);
        return d;
    }
    // The display in a holder on a canvas at the origin, switched on.
    Ref<Shown> onCanvas()
    {
        makeCanvas(512, 25);
        holder = platform::New<Holder>();
        holder->wid = 512;
        holder->hei = 25;
        // The holder stands between the canvas and the display because a drag the display starts
        // is received by its container.
        auto d = display();
        holder->adder(0, d, 0, 0, false);
        canvas->adder(0, holder, 0, 0, false, false);
        d->CreateWaveBackground();
        // A new display is off, and while off it paints the plain display colour and takes no
        // press on the timeline, so it is switched on here.
        d->SetOff(false, 0);
        return d;
    }
    QImage shown()
    {
        // Draws the whole canvas first, then copies the pixels out. The copy is independent, so a
        // later call does not alter an image a test still holds.
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image().copy(0, 0, 512, 25);
    }
    // The centre x of the marker: the middle of its widest row (y 12) in
    // the highlight colour inside the timeline (x 304 to 304 + width).
    static int markerCentre(const QImage& image, int timelineWidth = 110)
    {
        // Keeps the first and the last matching column, so a gap between them does no harm. A
        // marker over x 304 to 314 gives (304 + 314) / 2 = 309. Without a match the answer is -1,
        // which no expected centre equals.
        int lo = -1, hi = -1;
        for (int x = 304; x < 304 + timelineWidth; ++x)
            if (isColour(image.pixel(x, 12), selectColour)) {
                if (lo < 0)
                    lo = x;
                hi = x;
            }
        return lo < 0 ? -1 : (lo + hi) / 2;
    }

    std::array<platform::Color, 2> savedColours{};
    std::int64_t savedPrecision = 1;
    std::array<std::int64_t, 5> savedHide{};
    Ref<Deck> deck;
    Ref<plit> entry;
    Ref<Holder> holder;
};

TEST_F(DeckDisplay, ReadOutsFollowPositionPrecisionDurationAndTempo)
{
    // The elapsed time ignores the tempo; the remaining time is divided by it.
    struct Case {
        double position;
        std::int64_t precision;
        double duration, tempo;
        QString elapsed, remaining;
    };
    // Elapsed decimals are cut: 7.25 s shows as 07.2 at one decimal. Remaining time is rounded up
    // to whole seconds: (300 - 187.25) / 1.25 = 90.2 gives 1:31, and 300 + 3.25 = 303.25 gives
    // 5:04. From 100 minutes on there is less room: the elapsed time keeps one decimal even at
    // precision 2, and the remaining 6005 s shrink to "100". Past the end the remaining time stays
    // at 0:00 while the elapsed time runs on.
    const std::vector<Case> cases{
        {187.25, 0, 300, 1.0, " 3:07", " 1:53"},
        {187.25, 1, 300, 1.25, " 3:07.2", " 1:31"},
        {187.25, 2, 300, 1.0, " 3:07.25", " 1:53"},
        {-3.25, 1, 300, 1.0, "-0:03.2", " 5:04"},
        {6000.5, 2, 6200, 1.0, "100:00.5", " 3:20"},
        {195, 1, 6200, 1.0, " 3:15.0", "100"},
        {310, 1, 300, 1.0, " 5:10.0", " 0:00"},
    };
    for (const Case& c : cases) {
        Globals::isLongTimeval = c.precision;
        // The length goes to the deck's converter and, below, to the display's own answer, so both
        // sources give the same number for the case.
        deck->inspconv = platform::New<FixedLength>(c.duration);
        deck->tempo = c.tempo;
        auto d = display();
        d->duration = c.duration;
        d->Position(c.position);
        EXPECT_EQ(d->elapsedText(), c.elapsed) << c.position << " at " << c.precision;
        EXPECT_EQ(d->remainingText(), c.remaining) << c.position << " of " << c.duration << " at " << c.tempo;
        // The texts show the raw position, such as -3.25 or 310, while the stored value is held
        // between 0 and the duration.
        EXPECT_GE(d->positionvalue, 0);
        EXPECT_LE(d->positionvalue, c.duration);
    }
}

TEST_F(DeckDisplay, TheMarkerRunsAlongTheTimelineAndTheDisplayIsGrabbed)
{
    auto d = onCanvas();
    struct Case {
        double position;
        int centre;
    };
    // The ends lie 5 pixels inside the timeline: 304 + 5 = 309 and 413 - 5 = 408. Halfway is
    // 358.5, cut to 358. Positions past the end or before the start stop at the ends.
    for (const Case& c : std::vector<Case>{{0, 309}, {150, 358}, {300, 408}, {400, 408}, {-20, 309}}) {
        d->Position(c.position);
        EXPECT_EQ(markerCentre(shown()), c.centre) << c.position;
    }
    d->Position(187.25);
    const QImage image = shown();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "deck-display", image.scaled(image.size() * 2)));
    // The background is the display colour; the outline is the half mix.
    EXPECT_TRUE(isColour(image.pixel(2, 1), displayColour));
    // Row 7 is the upper edge of the timeline, one row above the first that takes a press.
    EXPECT_TRUE(isColour(image.pixel(360, 7), Colormods::Mix2Colors(selectColour, displayColour, 0.5)));
    // The title stands between the elapsed time and the timeline.
    QRect text;
    // Unites every pixel that differs from the background into one rectangle. The scan begins 2
    // pixels before the text's start at 94, so a title drawn too far left would be noticed, and it
    // stops before the timeline at 304.
    for (int y = 0; y < 25; ++y)
        for (int x = 92; x < 300; ++x)
            if (!isColour(image.pixel(x, y), displayColour))
                text |= QRect(x, y, 1, 1);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_GE(text.left(), 94);
    // The title has 204 pixels, so its last column is at most 298.
    EXPECT_LE(text.right(), 94 + 204);

    // A deck that reports no duration: the marker stands at the start.
    d->duration = 0;
    // A position of 120 over a length of 0 must not be divided; the offset is 0 instead.
    d->Position(120);
    EXPECT_EQ(d->markerOffset(), 0);
    EXPECT_EQ(markerCentre(shown()), 309);
}

TEST_F(DeckDisplay, TextIsArtistAndTitleAndAWideOneIsCutWithoutEllipsis)
{
    auto d = display();
    EXPECT_EQ(d->LocalTitleArtist, "Artist - Title");
    auto bare = platform::New<plit>(platform::New<Song>());
    bare->SetTitle(QStringLiteral("Only"));
    // With no artist the separator is left out as well.
    d->SetLocalTitleArtist(bare);
    EXPECT_EQ(d->LocalTitleArtist, "Only");
    d->SetLocalTitleArtist(nullptr);
    EXPECT_EQ(d->LocalTitleArtist, "Only") << "no entry leaves the text";

    // The wide text drawn is exactly its longest prefix within 204 pixels.
    const QString wide = QStringLiteral("A very long artist name - and an even longer title that cannot fit");
    auto long_ = display();
    long_->LocalTitleArtist = wide;
    // The layer is drawn by direct calls, background first and then the content, so midpic can be
    // compared without a canvas.
    long_->OffMode = false;
    long_->CreateWaveBackground();
    long_->DrawMidPoctureContent();
    auto g = platform::New<GrophicsCustom>(long_->midpic);
    // Weight, size and font have to match those the display draws the title with. With other
    // settings the prefix measured here would end at another letter and the two images would
    // differ.
    g->Bold(true);
    g->TextSize(Globals::Grophicsize(12));
    g->TextFont(prefmo::devicefont);
    QString prefix = wide;
    // One character goes at a time until the width is 204 or less; a text of exactly 204 pixels
    // fits.
    while (g->strWid(prefix, 1) > 204)
        prefix.chop(1);
    // Guards the comparison: if the wide text fitted uncut, both displays would draw the same
    // string and the test would prove nothing.
    ASSERT_LT(prefix.size(), wide.size());
    auto fitted = display();
    fitted->LocalTitleArtist = prefix;
    fitted->OffMode = false;
    fitted->CreateWaveBackground();
    fitted->DrawMidPoctureContent();
    EXPECT_EQ(long_->midpic->pv->image(), fitted->midpic->pv->image());
    auto shorter = display();
    // A space at the end of the prefix leaves no pixels, so it is trimmed before one more
    // character is dropped. The missing letter must then be visible, which shows that the image
    // comparison notices a cut one letter too short.
    shorter->LocalTitleArtist = prefix.trimmed().chopped(1);
    shorter->OffMode = false;
    shorter->CreateWaveBackground();
    shorter->DrawMidPoctureContent();
    EXPECT_NE(long_->midpic->pv->image(), shorter->midpic->pv->image());
    guitest::saveScreen("ui-deck-widgets", "deck-display-cut-title", long_->midpic->pv->image().scaled(1024, 50));
}

TEST_F(DeckDisplay, TheChangeTestAsksForAPaintOnlyWhenSomethingShownChanged)
{
    // Off any canvas, so that only the test paints.
    auto d = display();
    d->CreateWaveBackground();
    // Painting is what Changed() measures against: it compares the present state with what the
    // last paint showed. The lambda paints onto a new picture and returns the image.
    const auto paint = [&] {
        const Ref<Pocture> target = Globals::DNewPocture(512, 25);
        d->DrawContent(platform::New<GrophicsCustom>(target), false, -1);
        return target->pv->image();
    };
    EXPECT_TRUE(d->Changed()) << "nothing painted yet";
    // A new display, off, shows the display colour alone.
    const QImage image = paint();
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_TRUE(isColour(image.pixel(x, y), displayColour)) << x << "," << y;
    EXPECT_FALSE(d->Changed());
    d->SetOff(false, 0);
    EXPECT_TRUE(d->Changed());
    // With one decimal the elapsed time reads 0:10.0 here and the remaining 289.99 s round up to
    // 4:50. At 10.05 both texts are the same. At 10.1 the elapsed tenth changes while the
    // remaining time still reads 4:50, so that tenth alone asks for the paint.
    d->Position(10.01);
    paint();
    EXPECT_FALSE(d->Changed());
    d->Position(10.05); // the same tenth and marker pixel
    EXPECT_FALSE(d->Changed());
    d->Position(10.1);
    EXPECT_TRUE(d->Changed());
    // UpdateInfo tells a change of the title layer from one of the times alone, so a running clock
    // does not rebuild the title with each step.
    EXPECT_FALSE(d->UpdateInfo) << "a time change keeps the title layer";
    paint();
    deck->IsRepeatOneval = true;
    EXPECT_TRUE(d->Changed());
    EXPECT_TRUE(d->UpdateInfo) << "the repeat state rebuilds the title layer";
    paint();
    EXPECT_FALSE(d->Changed());
    d->LocalTitleArtist = QStringLiteral("Other");
    EXPECT_TRUE(d->Changed());
    paint();
    // While off, only the off number matters.
    d->SetOff(true, 0);
    paint();
    d->OffTextindex = 3;
    EXPECT_TRUE(d->Changed());
    paint();
    // Back on and painted before the duration goes to 0, so the switch itself cannot be what
    // Changed() reports below.
    d->SetOff(false, 0);
    paint();
    // With no duration the positions alone decide.
    d->duration = 0;
    d->Position(20);
    EXPECT_TRUE(d->Changed());
    paint();
    EXPECT_FALSE(d->Changed());
    // The marker position remembered by the paint is the start, although the position is 20.
    EXPECT_EQ(d->LastTimlinePosition, 0);
}

TEST_F(DeckDisplay, PressesToggleTheTimeOpenTheMenuOrStartAGesture)
{
    auto d = onCanvas();
    // The deck's playlist-files menu, shown for this deck.
    guitest::PlaylistFilesSources menuSources;
    // Answers 1 if the deck's menu is open and 0 if not, and closes whatever menu is open, so the
    // next case starts without one. The object the menu carries must be this deck.
    const auto menus = [this] {
        const Ref<DMenu> menu = canvas->CurrentMenu;
        const bool shown = menu && menu->name == "viewplaylistfiles" && menu->extra.ObjectValue() == Ref<ppla>(deck);
        canvas->StopMenu(false, true);
        return shown ? 1 : 0;
    };
    QWidget* view = canvas->canvas();
    struct Case {
        QPoint at;
        Qt::MouseButton button;
        bool toggles;
        bool timeline;
        int menus;
    };
    // The time area ends at x 91 and takes either button. Right of it the secondary button opens
    // the menu. The timeline takes a press from x 305 and y 8 on; x 304 and the rows 7 and 17 are
    // outside.
    const std::vector<Case> cases{
        {{91, 12}, Qt::LeftButton, true, false, 0},  {{92, 12}, Qt::LeftButton, false, false, 0},
        {{50, 12}, Qt::RightButton, true, false, 0}, {{200, 12}, Qt::RightButton, false, false, 1},
        {{305, 8}, Qt::LeftButton, false, true, 0},  {{304, 8}, Qt::LeftButton, false, false, 0},
        {{305, 7}, Qt::LeftButton, false, false, 0}, {{305, 17}, Qt::LeftButton, false, false, 0},
    };
    for (const Case& c : cases) {
        d->events.clear();
        // Put back so that a case does not see the value the previous press left.
        d->mode1 = -1;
        QTest::mousePress(view, c.button, {}, c.at);
        EXPECT_EQ(d->events.contains("toggle"), c.toggles) << c.at.x() << "," << c.at.y();
        // Read between press and release, because the release clears it.
        EXPECT_EQ(d->isDown, c.timeline) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(menus(), c.menus) << c.at.x() << "," << c.at.y();
        QTest::mouseRelease(view, c.button, {}, c.at);
        EXPECT_FALSE(d->isDown);
        clock.advanceTicks(100);
    }
    // Off, the timeline takes no press.
    d->SetOff(true, 0);
    // This point lies inside the timeline when the display is on. The press is still received, as
    // mode1 shows, but no seek gesture begins.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(330, 12));
    EXPECT_FALSE(d->isDown);
    EXPECT_EQ(d->mode1, 1);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(330, 12));
}

TEST_F(DeckDisplay, ATimelineGestureShowsPositionsAndSeeksOnceAtTheRelease)
{
    auto d = onCanvas();
    QWidget* view = canvas->canvas();
    // x 309 is the start of the pointer's range, 309 + 100 its end.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(359, 12));
    QTest::mouseMove(view, QPoint(334, 12));
    QTest::mouseMove(view, QPoint(200, 12));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(200, 12));
    // The press and both moves show a position; the release alone seeks. The overrides merely
    // write the calls down, so the display itself keeps positionvalue.
    EXPECT_EQ(d->events, QStringList({"display 150", "display 75", "display 0", "set 0"}));
    EXPECT_EQ(d->positionvalue, 0);
    clock.advanceTicks(100);
    d->events.clear();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(310, 12));
    // Released far away with no move before it: the seek takes the release's own x, held at the
    // end of the range, and not the last position shown.
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(500, 12));
    EXPECT_EQ(d->events, QStringList({"display 3", "set 300"}));
    EXPECT_EQ(d->positionvalue, 300);
}

TEST_F(DeckDisplay, AnEntryDragStartsOnceAfterThreePixels)
{
    auto d = onCanvas();
    QWidget* view = canvas->canvas();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(150, 12));
    QTest::mouseMove(view, QPoint(152, 14));
    EXPECT_TRUE(holder->drags.empty()) << "2 pixels in both directions";
    // The distance counts from the press, not from the last move: 0 across and 3 down from (150,
    // 12) is enough, in one direction alone.
    QTest::mouseMove(view, QPoint(150, 15));
    ASSERT_EQ(holder->drags.size(), 1u);
    QTest::mouseMove(view, QPoint(170, 20));
    EXPECT_EQ(holder->drags.size(), 1u) << "once per press";
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(170, 20));
    const Ref<InternalDragItem>& item = holder->drags[0];
    EXPECT_EQ(item->Origin, "wavdisp1");
    EXPECT_TRUE(item->ShowPoctureAlways);
    ASSERT_EQ(item->plit.size(), 1u);
    EXPECT_EQ(item->plit[0], entry);
    // A press on the title neither toggles the time nor seeks.
    EXPECT_TRUE(d->events.isEmpty());

    // Without an entry on the deck no drag starts.
    clock.advanceTicks(100);
    // The display was still given the entry in SongItem, but without TheItem on the deck a move of
    // 10 pixels starts nothing.
    deck->TheItem = nullptr;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(150, 12));
    QTest::mouseMove(view, QPoint(160, 12));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(160, 12));
    EXPECT_EQ(holder->drags.size(), 1u);
}

TEST_F(DeckDisplay, HiddenTimesMoveTheTextWidenTheTimelineAndMoveTheIcon)
{
    // Set before the display is built, so its background is made for the hidden layout. Index 2
    // hides the remaining time and index 1 the elapsed one.
    prefmo::decktimeshide[1] = 1;
    prefmo::decktimeshide[2] = 1;
    auto d = onCanvas();
    // The timeline gains 64 pixels over its usual 110.
    EXPECT_EQ(d->Ktimelinewidth(), 174);
    d->Position(300);
    // The last column is 304 + 174 - 1 = 477, and the marker's centre stops 5 pixels before it at
    // 472.
    EXPECT_EQ(markerCentre(shown(), 174), 298 + 174);
    const QImage image = shown();
    // Neither read-out is drawn: nothing left of the text's start.
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 6; ++x)
            ASSERT_TRUE(isColour(image.pixel(x, y), displayColour)) << x << "," << y;
    QRect text;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 300; ++x)
            if (!isColour(image.pixel(x, y), displayColour))
                text |= QRect(x, y, 1, 1);
    // The text's area now starts at 6 instead of 94. The first letter may leave a few blank
    // columns, so a small range is accepted.
    EXPECT_GE(text.left(), 6);
    EXPECT_LT(text.left(), 20);
    guitest::saveScreen("ui-deck-widgets", "deck-display-times-hidden", image.scaled(image.size() * 2));
}

TEST_F(DeckDisplay, TheRepeatOneIconStandsBeforeTheRemainingTimeOrAtTheEnd)
{
    // Unlike the display's colours, so a search for it finds the icon and nothing else.
    const platform::Color iconColour{0x20, 0xE0, 0x40};
    // The icon is shared by the whole program; it is put back after the loop.
    const Ref<Pocture> saved = Globals::dprepeatoneicon;
    Globals::dprepeatoneicon = Globals::DNewPocture(14, 12);
    Globals::dprepeatoneicon->pv->ModifiableImage().fill(qRgb(iconColour.red, iconColour.green, iconColour.blue));
    struct Case {
        bool remainingHidden;
        bool repeat;
        QRect icon;
    };
    // The icon starts at x 425 before the remaining time, or at 489 when that is hidden, 64 pixels
    // further right. Without repeat nothing is found and the rectangle stays the null one.
    for (const Case& c : std::vector<Case>{{false, true, QRect(512 - 87, 4, 14, 12)},
                                           {true, true, QRect(512 - 23, 4, 14, 12)},
                                           {false, false, QRect()}}) {
        prefmo::decktimeshide[2] = c.remainingHidden ? 1 : 0;
        deck->IsRepeatOneval = c.repeat;
        auto d = display();
        d->OffMode = false;
        d->CreateWaveBackground();
        d->DrawMidPoctureContent();
        const QImage image = d->midpic->pv->image();
        QRect found;
        for (int y = 0; y < 25; ++y)
            for (int x = 0; x < 512; ++x)
                if (isColour(image.pixel(x, y), iconColour))
                    found |= QRect(x, y, 1, 1);
        // Equality with the whole rectangle checks the place and also that the picture is drawn at
        // its own 14 by 12 size.
        EXPECT_EQ(found, c.icon) << c.remainingHidden << c.repeat;
    }
    Globals::dprepeatoneicon = saved;
}

} // namespace

namespace {

TEST_F(DeckDisplay, ThePanelsDisplayAnswersFromItsDeckAndCyclesThePrecision)
{
    // This is the class used on the panel, without the answers Shown replaces, so its duration
    // comes from the deck's converter.
    auto d = platform::New<wavedeckdisplaysc>();
    EXPECT_EQ(d->Duration(), 0) << "no deck yet";
    d->pla = deck;
    EXPECT_EQ(d->Duration(), 300);
    Globals::isLongTimeval = 0;
    // Precision runs 0, 1, 2 and then back to 0.
    for (std::int64_t expected : {1, 2, 0}) {
        d->ToggleTime();
        EXPECT_EQ(Globals::isLongTimeval, expected);
    }
}

} // namespace
