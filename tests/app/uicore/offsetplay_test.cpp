// The transition offset view on an offscreen host canvas, driven by QTest
// drags: strip 1 moves the offset within plus and minus the current entry's
// duration and the release hands the clamped trigger time to the host once;
// strip 0 scrolls and never below time 0; the zoom steps and the nearest
// value; the picture sizes and where the strips are copied; the time left.
#include "tests/support/deckslots.h"
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "tests/support/vorta_standin.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/transitions/mixsettings.h"
#include "ui/main/offsetplay/mawoffsetplay.h"
#include "ui/registry/mawra.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/transitions/offsetplaysc.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace {

const platform::Color displayColour{0x20, 0x30, 0x40};
const platform::Color selectColour{0xd0, 0xc0, 0x30};

class OffsetView : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        standin.emplace();
        saved = {Globals::wavezoommin, Globals::wavezoommax};
        // Zoom fraction 1 is 2205 points a pixel: 2 seconds a pixel.
        Globals::wavezoommin = 100;
        Globals::wavezoommax = 2205;
        savedColours = {Colormods::getdisplaycolor, Colormods::getdisplaycolorselect};
        Colormods::getdisplaycolor = displayColour;
        Colormods::getdisplaycolorselect = selectColour;
        makeCanvas(700, 200);
        view = New<OffsetPlaysc>();
        view->wid = 300;
        view->hei = 142;
        view->s_name = QStringLiteral("OffsetPlay");
        for (auto& d : decks) {
            d = New<ppla>();
            d->TheItem = New<plit>(New<Song>());
        }
        view->GetDeck = [this](std::int64_t i) { return decks[std::size_t(i)]; };
        view->Offset0 = [this] { return current; };
        view->Offset1 = [this] { return 1 - current; };
        view->NowPlayingDuration = [](std::int64_t) { return 100.0; };
        view->Changed = [this](std::int64_t k, double t) { changed.push_back({double(k), t}); };
        view->GetPconv = [](const Ref<plit>&) { return New<pconv>(nullptr, nullptr); };
        view->ManualMode = [] { return true; };
        canvas->adder(0, view, 0, 0, false, false);
        view->Construct();
        view->CreateWaveBackground();
        view->ContentOK(0, 0);
        view->Reset();
        view->Enabled(true);
        changed.clear();
    }
    void TearDown() override
    {
        view = nullptr;
        decks = {};
        standin.reset();
        Globals::wavezoommin = saved[0];
        Globals::wavezoommax = saved[1];
        Colormods::getdisplaycolor = savedColours[0];
        Colormods::getdisplaycolorselect = savedColours[1];
        listdialogs::Fixture::TearDown();
    }
    void drag(int y, int fromX, int toX)
    {
        QWidget* w = canvas->canvas();
        clock.advanceTicks(60);
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(fromX, y));
        QTest::mouseMove(w, QPoint((fromX + toX) / 2, y));
        QTest::mouseMove(w, QPoint(toX, y));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(toX, y));
    }
    QImage back() const { return canvas->dbpv->pv->image(); }

    // After the skin is loaded: it moves where the program looks for its
    // bundle.
    std::optional<VortaStandin> standin;
    Ref<OffsetPlaysc> view;
    std::array<Ref<ppla>, 2> decks;
    std::int64_t current = 0;
    std::vector<std::pair<double, double>> changed;
    std::array<std::int64_t, 2> saved{};
    std::array<platform::Color, 2> savedColours{};
};

} // namespace

TEST_F(OffsetView, DraggingTheComingStripClampsTheOffsetAndTheReleaseArmsOnce)
{
    ASSERT_DOUBLE_EQ(view->SecondsPerPixel(0, 0), 2.0);
    struct Case {
        int toX;
        double offset;
    };
    // From x 150: 2 seconds a pixel, within minus and plus the duration 100.
    const Case cases[] = {{160, 20}, {101, -98}, {210, 100}, {90, -100}, {699, 100}, {0, -100}};
    for (const Case& c : cases) {
        view->Offset(true, 0, 0);
        changed.clear();
        drag(100, 150, c.toX);
        EXPECT_DOUBLE_EQ(view->Offset(0), c.offset) << c.toX;
        ASSERT_EQ(changed.size(), 1u) << "the host hears of the drag once, on release; " << c.toX;
        EXPECT_EQ(changed[0].first, 1) << "the coming deck";
        EXPECT_DOUBLE_EQ(changed[0].second, 100 + c.offset) << "the trigger on the current deck's timeline";
        EXPECT_EQ(view->CaptionViewMode, 0);
    }
    guitest::saveScreen("app-uicore", "offsetplay-dragged", back().copy(0, 0, 320, 150).scaled(640, 300));

    // Switched off, the release disarms; the preview pair stays armed.
    std::vector<double> preview;
    view->ChangedPreview = [&](std::int64_t, double t) { preview.push_back(t); };
    view->Enabled(false);
    changed.clear();
    drag(100, 150, 160);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].second, -1);
    ASSERT_FALSE(preview.empty());
    EXPECT_DOUBLE_EQ(preview.back(), 100 + view->Offset(0));
}

TEST_F(OffsetView, DraggingTheCurrentStripScrollsButNeverBeforeTimeZero)
{
    // The hand-over at 100 s centred in 300 pixels of 2 s would need -200 s.
    EXPECT_EQ(view->ScrollPosition(0), 0);
    drag(30, 150, 200);
    EXPECT_EQ(view->ScrollPosition(0), 0) << "a drag to the right stops at time 0";
    EXPECT_EQ(view->Offset(0), 0) << "strip 0 does not move the offset";
    drag(30, 150, 120);
    EXPECT_DOUBLE_EQ(view->ScrollPosition(0), 60);
    drag(30, 150, 170);
    EXPECT_DOUBLE_EQ(view->ScrollPosition(0), 20);
    EXPECT_EQ(view->Offset(0), 0);

    // A press on the preview bar left of the start sets the start to 0, not
    // below; its release redraws nothing but still arms.
    view->Scrollposition(0, 0);
    changed.clear();
    drag(137, 3, 40);
    EXPECT_DOUBLE_EQ(view->PreviewStart[0], 6);
    EXPECT_EQ(view->Offset(0), 0) << "drags from the bar are ignored";
    EXPECT_EQ(changed.size(), 1u);

    // Not ready: presses are refused and the host is told to disarm.
    view->ContentOK(0, 1);
    changed.clear();
    drag(100, 150, 160);
    EXPECT_EQ(view->Offset(0), 0);
    ASSERT_EQ(changed.size(), 0u) << "no press, no release";
    view->UpdateChange();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].second, -1);
}

TEST_F(OffsetView, AResetStartsOverOnlyForANewPairOfEntries)
{
    const Ref<plit> first = decks[0]->TheItem;
    view->Offset(true, 0, 30);
    view->Scrollposition(0, 40);
    // Nothing changed: nothing happens.
    view->Reset();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(view->Offset(0), 30);
    // The decks swap roles: deck 1 now plays the current entry, which moves to
    // side 0; offset and scroll stay and the engine is armed again for deck 0.
    current = 1;
    view->Reset();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first, 0);
    EXPECT_EQ(view->Offset(0), 30);
    EXPECT_EQ(view->ScrollPosition(0), 40);
    EXPECT_EQ(view->item[0][0], decks[1]->TheItem);
    EXPECT_EQ(view->item[0][1], first);
    // A new entry on a deck: offset 0, the hand-over centred, the preview two
    // seconds before it.
    changed.clear();
    decks[0]->TheItem = New<plit>(New<Song>());
    view->Reset();
    EXPECT_EQ(view->Offset(0), 0);
    EXPECT_EQ(view->ScrollPosition(0), 0);
    EXPECT_EQ(view->PreviewStart[0], 98);
    EXPECT_EQ(view->item[0][1], decks[0]->TheItem);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].second, 100);

    // The decoding progress is kept in whole percent.
    view->SetProgress(0.505);
    EXPECT_EQ(view->progress, 50);
    view->SetProgress(0.509);
    EXPECT_EQ(view->progress, 50);
}

TEST_F(OffsetView, ZoomStepsAndTheNearestValue)
{
    struct Step {
        std::int64_t from;
        double direction;
        bool extreme;
        std::int64_t to;
    };
    const Step steps[] = {
        {24, -1, false, 48}, {24, 1, false, 12}, {1, 1, false, 1},    {96, -1, false, 96}, {24, -1, true, 96},
        {24, 1, true, 1},    {3, 1, false, 1},   {48, -1, false, 96}, {10, -1, false, 10}, {10, 1, true, 10},
    };
    EXPECT_EQ(view->zoomvalue[0], 24) << "after Construct";
    for (const Step& s : steps) {
        view->zoomvalue[0] = s.from;
        view->SetZoom(s.direction, s.extreme);
        EXPECT_EQ(view->zoomvalue[0], s.to) << s.from << " " << s.direction << " " << s.extreme;
    }

    struct Near {
        std::vector<double> values;
        double x;
        double closest;
    };
    const Near nears[] = {{{}, 5, 5}, {{3, 7}, 5, 3}, {{10000}, 0, 0}, {{1, 4, 9}, 8, 9}, {{-2, 2}, -1.5, -2}};
    for (const Near& n : nears)
        EXPECT_EQ(OffsetPlaysc::FindClosest(n.values, n.x), n.closest) << n.x;

    // The zoom setter: fraction 0 is "wavezoommin", and the hand-over is
    // centred again.
    view->Offset(true, 0, 50);
    view->zoom(0);
    EXPECT_DOUBLE_EQ(view->SecondsPerPixel(0, 0), 100 / 1102.5);
    EXPECT_DOUBLE_EQ(view->ScrollPosition(0), 150 - 150 * 100 / 1102.5);

    // Exactly six seconds past the hand-over is not finished yet.
    EXPECT_FALSE(view->CheckTransitionPreviewFinished(156));
    EXPECT_TRUE(view->CheckTransitionPreviewFinished(156.001));
}

TEST_F(OffsetView, DrawsBothStripsFromColumnTwoOverTheWidthLessFour)
{
    canvas->DrawAll(nullptr, false, 0);
    ASSERT_TRUE(view->wavePocture[0] && view->wavePocture[1]);
    for (const auto& p : view->wavePocture) {
        EXPECT_EQ(p->width(), 331);
        EXPECT_EQ(p->height(), 62);
        EXPECT_EQ(p->outw, 296);
    }
    ASSERT_TRUE(view->holdPic);
    EXPECT_EQ(view->holdPic->width(), 300);
    EXPECT_EQ(view->holdPic->height(), 142);
    const QImage image = back();
    const auto isSelect = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return qRed(p) == selectColour.red && qGreen(p) == selectColour.green && qBlue(p) == selectColour.blue;
    };
    // The first column and the number of columns in the wave colour on a row.
    const auto span = [&](const QImage& im, int y) {
        int first = -1, count = 0;
        for (int x = 0; x < 300; ++x) {
            const QRgb p = im.pixel(x, y);
            if (qRed(p) == selectColour.red && qGreen(p) == selectColour.green && qBlue(p) == selectColour.blue) {
                if (first < 0)
                    first = x;
                ++count;
            }
        }
        return std::pair<int, int>(first, count);
    };
    for (const int y : {1, 30, 60})
        EXPECT_EQ(span(image, y), std::pair(2, 296)) << y;
    // The coming entry starts under the trigger time: 100 s at 2 s a pixel
    // is column 50 of the strips, x 52.
    for (const int y : {72, 100, 131})
        EXPECT_EQ(span(image, y), std::pair(52, 246)) << y;
    view->Scrollposition(0, 100);
    canvas->DrawAll(nullptr, false, 0);
    for (const int y : {1, 72, 131})
        EXPECT_EQ(span(back(), y), std::pair(2, 296)) << "trigger at the left edge " << y;
    view->Offset(true, 0, 20);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_EQ(span(back(), 100), std::pair(12, 286)) << "an offset of 20 s starts it 10 pixels later";
    view->Scrollposition(0, 0);
    view->Offset(true, 0, 0);
    canvas->DrawAll(nullptr, false, 0);
    for (const int y : {62, 66, 70, 133, 141})
        EXPECT_FALSE(isSelect(150, y)) << "separator rows " << y;

    // With a decoder whose overview reads 0.6 everywhere, the waveform band
    // fills the middle rows of strip 0 and of strip 1 from the coming
    // entry's start on.
    // Two stand-in readers: the stand-in engine only logs the handles.
    alignas(8) static char readers[2][16];
    for (std::size_t s = 0; s < 2; ++s) {
        view->converter[0][s]->handle = reinterpret_cast<convs*>(readers[s]);
        view->converter[0][s]->nodelet = 1;
    }
    VortaStandin::result("convs_dispbuf_value", 0.6);
    canvas->DrawAll(nullptr, false, 0);
    const auto isWave = [&](int x, int y) {
        const QRgb p = back().pixel(x, y);
        return qRed(p) == displayColour.red && qGreen(p) == displayColour.green && qBlue(p) == displayColour.blue;
    };
    EXPECT_TRUE(isWave(150, 31) && isWave(150, 14) && isWave(2, 31));
    EXPECT_FALSE(isWave(150, 5)) << "0.6 of the half height, 19 rows each way";
    EXPECT_TRUE(isWave(52, 102));
    EXPECT_EQ(span(back(), 75), std::pair(52, 246)) << "outside the band the coming entry still starts at x 52";
    // The hover caption over strip 0. The pointer comes from another point,
    // since a move to where an earlier test left it is no move at all.
    QTest::mouseMove(canvas->canvas(), QPoint(45, 25));
    QTest::mouseMove(canvas->canvas(), QPoint(40, 20));
    EXPECT_EQ(view->CaptionViewMode, 2);
    EXPECT_EQ(view->nowposition, 40);
    guitest::saveScreen("app-uicore", "offsetplay-caption", back().copy(0, 0, 320, 150).scaled(640, 300));

    for (std::size_t s = 0; s < 2; ++s)
        view->converter[0][s]->handle = nullptr;
    // Not ready: the plain background only.
    view->ContentOK(0, 3);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_FALSE(isSelect(150, 30) && back().pixel(150, 30) == image.pixel(150, 30));
    const QRgb plain = back().pixel(150, 30);
    EXPECT_EQ(plain & 0xFFFFFF, qRgb(displayColour.red, displayColour.green, displayColour.blue) & 0xFFFFFF);
}

TEST_F(OffsetView, ThePlayLineInvertsOneColumnAndFollowsThePreviewPlayer)
{
    double deck = 40;
    double preview = 0;
    view->DisplayNowPlayingPosition = [&](std::int64_t) { return deck; };
    view->DisplayNowPlayingPositionPreview = [&](std::int64_t) { return preview; };
    canvas->DrawAll(nullptr, false, 0);
    // 40 s at 2 s a pixel: column 20, every row in the grey of the inverse
    // brightness.
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 20);
    const QImage image = back();
    const QRgb line = image.pixel(20, 5);
    EXPECT_EQ(qRed(line), qGreen(line));
    EXPECT_EQ(qGreen(line), qBlue(line));
    EXPECT_NEAR(qRed(line), 255 - selectColour.red, 2) << "the inverse of the wave picture's background";
    EXPECT_EQ(image.pixel(21, 5) & 0xFFFFFF, qRgb(selectColour.red, selectColour.green, selectColour.blue) & 0xFFFFFF);
    EXPECT_EQ(qRed(image.pixel(20, 66)), qGreen(image.pixel(20, 66))) << "across the separator too";

    // The fast pass moves it; not while the button is held on the view.
    deck = 60;
    view->UpdateTime(false, false, false);
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 30);
    EXPECT_EQ(qRed(back().pixel(30, 5)), qGreen(back().pixel(30, 5)));
    EXPECT_NE(qRed(back().pixel(20, 5)), qGreen(back().pixel(20, 5))) << "the old column is restored";
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, QPoint(150, 100));
    deck = 80;
    view->UpdateTime(false, false, false);
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 30);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 40) << "a full drawing measures anyway";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, QPoint(150, 100));

    // A preview player ahead of the deck leads; once the deck is out of view,
    // the recorded preview position keeps the line.
    preview = 120;
    view->UpdateTime(false, true, false);
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 60);
    deck = 1000;
    preview = 0;
    view->UpdateTime(false, false, false);
    EXPECT_EQ(view->DrawNowPlayingPositionTime, 60);
}

TEST_F(OffsetView, TheTimeLeftIsEmptyOnceTheHandOverHasPassed)
{
    EXPECT_EQ(OffsetPlaysc::FormatRemaining(-0.01), QString());
    EXPECT_EQ(OffsetPlaysc::FormatRemaining(75.5), Globals::FormatTimeWithMS(75.5));
    EXPECT_FALSE(OffsetPlaysc::FormatRemaining(75.5).isEmpty());
    QStringList shown;
    view->UpdateRemaininge = [&](const QString& t) { shown.append(t); };
    double position = 90;
    view->NowPlayingPosition = [&](std::int64_t) { return position; };
    view->updateremaining();
    position = 100.5;
    view->updateremaining();
    view->Enabled(false);
    view->updateremaining();
    EXPECT_EQ(shown, QStringList({Globals::FormatTimeWithMS(10), QString(), QString()}));
}

TEST_F(OffsetView, DecksWithoutADecodedFileAreNotReadyAndTheSlowPassAsksOnlyOnAChange)
{
    const QList<Ref<ppla>> savedDecks = mawra::pla;
    mawra::pla = {decks[0], decks[1]};
    guitest::showDecks(0, 1);
    view->ContentState = &mawoffsetplay::ContentState;
    // A Reset drops the decoders; the slow pass asks again only when the
    // state changes.
    EXPECT_EQ(mawoffsetplay::ContentState(decks[0], decks[1]), 1);
    view->Reset();
    EXPECT_EQ(view->contentOKv, 1);
    EXPECT_FALSE(view->converter[0][0]);
    VortaStandin::clear();
    mawoffsetplay::SlowPass(view);
    EXPECT_EQ(view->contentOKv, 1);
    mawra::pla = savedDecks;
}
