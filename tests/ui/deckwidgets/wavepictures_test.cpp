// Wave pictures of a generated WAV (2 s of silence, a 1 s burst, 2 s of
// silence) opened on a deck over the real engine library, with a sound
// system whose conversion threads decode the file (it has no device
// stream): the outline covers the burst's columns and leaves the silent
// ones clear, zoomed and whole; the redraw test; the change test's
// whole-wave rule on the real duration. Grabs to
// build/screens/ui-deck-widgets/.

#include "engineburst.h"
#include "wavetest.h"

#include "base/globals/globalobjects.h"
#include "model/bridge/pconv.h"
#include "model/songs/bookmarks.h"
#include "platform/gui/picture.h"
#include "platform/softlib.h"
#include "tests/model/bridgetest.h"
#include "tests/support/guiapp.h"
#include "tests/support/wavefile.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"
#include "vorta.h"

#include <QPainter>

#include <cmath>
#include <cstdlib>

using platform::New;
using platform::Ref;
using wavetest::CountingWave;

namespace {

class WavePictures : public wavetest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        freshBridge();
        wavetest::Fixture::SetUp();
        songsOfWaveFiles();
        ASSERT_NO_FATAL_FAILURE(engine.start("zembrio-wave-test"));
        deck = New<wavetest::Deck>();
        ASSERT_NO_FATAL_FAILURE(engine.open(*deck, "burst.wav"));
    }
    void TearDown() override
    {
        engine.stop(deck.get());
        deck = nullptr;
        wavetest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // Whether the mask is opaque (the outline) at that pixel.
    static bool drawn(const Ref<wavecpic>& picture, int x, int y)
    {
        return qGray(picture->mask()->pv->image().pixel(x, y)) < 128;
    }
    // The columns of the first width pixels with any part of the outline.
    static std::vector<int> columns(const Ref<wavecpic>& picture, int width)
    {
        std::vector<int> found;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < picture->height(); ++y) {
                if (drawn(picture, x, y)) {
                    found.push_back(x);
                    break;
                }
            }
        }
        return found;
    }
    // The first width columns of the picture as the view would show them: its
    // black pixels through its mask over a light background.
    static QImage shown(const Ref<wavecpic>& picture, int width)
    {
        QImage image(width, int(picture->height()), QImage::Format_RGB32);
        image.fill(qRgb(230, 230, 220));
        QPainter painter(&image);
        painter.drawImage(0, 0, picture->pv->Composed(), 0, 0, width, int(picture->height()));
        return image;
    }

    wavetest::EngineBurst engine;
    Ref<wavetest::Deck> deck;
};

TEST_F(WavePictures, AZoomedPictureOutlinesTheBurstAndLeavesTheSilenceClear)
{
    const Ref<CountingWave> v = view(404, 104);
    v->plass(deck);
    // 0.01 s a pixel: the burst from 2 s to 3 s is columns 200 to 300.
    Globals::wavezoommin = Globals::wavezoommax = 11;
    v->Zoom(0, true, 0);
    const Ref<wavecpic> main = v->wavePocturemain();
    ASSERT_TRUE(main);
    main->nzoom(11.025);
    ASSERT_TRUE(main->NeedsDraw(0, -1)) << "a new picture renders";
    main->Draw(0, deck->inspconv, 1);
    EXPECT_EQ(main->position, 0);
    EXPECT_DOUBLE_EQ(main->uc_sectopixel(), 100);
    EXPECT_FALSE(main->clearb);
    EXPECT_EQ(main->curwrite, -1);

    const std::vector<int> found = columns(main, 500);
    ASSERT_FALSE(found.empty()) << "the burst is drawn";
    EXPECT_NEAR(found.front(), 200, 3);
    EXPECT_NEAR(found.back(), 300, 3);
    const int middle = int(main->heightmiddlepoint);
    EXPECT_TRUE(drawn(main, 250, middle - 10) && drawn(main, 250, middle + 10)) << "mirrored about the middle";
    EXPECT_FALSE(drawn(main, 100, middle - 2) || drawn(main, 400, middle + 2)) << "silence stays clear";
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavepicture-zoomed"), shown(main, 500));

    // Scrolling within the covered stretch needs no new rendering; leaving
    // it, or a new zoom, does.
    EXPECT_FALSE(main->NeedsDraw(10, -1));
    EXPECT_TRUE(main->NeedsDraw(-1, -1)) << "left of the rendering";
    EXPECT_TRUE(main->NeedsDraw(40, -1)) << "within a view width of its end";
    main->nzoom(22.05);
    EXPECT_TRUE(main->NeedsDraw(10, -1));
}

TEST_F(WavePictures, TheWholeWavePictureFitsTheFileIntoTheViewsWidth)
{
    const Ref<CountingWave> v = view(404, 104);
    v->plass(deck);
    deck->wholewave = 1;
    v->updateWhole();
    const Ref<wavecpic> main = v->wavePocturemain();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->nzoom(), -1);
    ASSERT_EQ(main->kbuffersize, 400);
    main->Draw(0, deck->inspconv, 1);
    EXPECT_EQ(main->lt, 0) << "decoding had finished";
    EXPECT_FALSE(main->NeedsDraw(0, -1)) << "a finished whole wave renders once";

    // The file spreads over the first 200 values, 400 columns: the burst
    // over 2/5 to 3/5 of them; the rest reads 0.
    const std::vector<int> found = columns(main, 800);
    ASSERT_FALSE(found.empty());
    EXPECT_NEAR(found.front(), 160, 3);
    EXPECT_NEAR(found.back(), 240, 3);
    const int middle = int(main->heightmiddlepoint);
    EXPECT_TRUE(drawn(main, 200, middle - int(0.7 * main->heighthalf))) << "the loudest value reaches 80 %";
    EXPECT_FALSE(drawn(main, 200, middle - int(0.9 * main->heighthalf)));
    EXPECT_FALSE(drawn(main, 100, middle - 2) || drawn(main, 300, middle + 2));
    guitest::saveScreen(QStringLiteral("ui-deck-widgets"), QStringLiteral("wavepicture-whole"), shown(main, 404));

    // The played part of the whole-wave view: 2.5 s of 5 s over 400 pixels.
    v->lasthascontent = true;
    v->lastplaitem = deck->TheItem;
    v->Changed_locators();
    v->silentlastl1 = v->l1;
    v->silentlastl2 = v->l2;
    v->looplastl1 = deck->LoopInstance->loopin;
    v->looplastl2 = deck->LoopInstance->loopout;
    deck->position = 2.5;
    v->lastaposi = 200;
    EXPECT_FALSE(v->Changed());
    deck->position = 2.51;
    EXPECT_FALSE(v->Changed()) << "trunc(200.8) is still 200";
    deck->position = 2.52;
    EXPECT_TRUE(v->Changed());
}

TEST_F(WavePictures, AResetMarksThePicturesOrRebuildsThemForTheOtherMode)
{
    const Ref<CountingWave> v = view(404, 104);
    v->plass(deck);
    const Ref<wavecpic> zoomed = v->wavePocturemain();
    ASSERT_TRUE(zoomed);
    zoomed->Draw(0, deck->inspconv, 1);
    ASSERT_FALSE(zoomed->clearb);
    v->ClearWave(true);
    EXPECT_EQ(v->WavePocture[0], zoomed);
    EXPECT_TRUE(zoomed->clearb);

    v->entirec = 1;
    v->ClearWave(true);
    ASSERT_TRUE(v->WavePocture[0]);
    EXPECT_NE(v->WavePocture[0], zoomed) << "made again for the whole wave";
    EXPECT_EQ(v->WavePocture[0]->nzoomv, -1);
}

} // namespace
