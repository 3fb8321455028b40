// The sampler editor's views on the real engine: the slot file a loaded
// source is written to, the timeline following the source view and
// scrolling it by a drag, the preview flags a clip change leaves for the
// slow pass, and the switch between clip preview and whole-file play,
// which waits a bounded time for an engine that never ends the preview.
#include "samplereditortest.h"

#include "platform/clock.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/sampler/samplerdatafile.h"

#include <QElapsedTimer>

using platform::Ref;

namespace {

class SamplerViews : public samplertest::Fixture {};

TEST_F(SamplerViews, ALoadedSourceIsWrittenToTheSelectedSlotsFile)
{
    sampler->Bank(1);
    sampler->Selected(4);
    EXPECT_EQ(view().getname(7), QStringLiteral("mainsample1_9.zirw")) << "whatever index the caller passes";
    ASSERT_NO_FATAL_FAILURE(loadTone());
    EXPECT_TRUE(sampmo::dataFolder()->Child(QStringLiteral("mainsample1_9.zirw"))->Exists());
    EXPECT_EQ(view().filename, QStringLiteral("mainsample1_9.zirw"));
    // The loaded song is the view's, the timeline got its waveform.
    ASSERT_TRUE(view().currentsong);
    EXPECT_EQ(panel->samplertimeline->points.size(), std::size_t((panel->samplertimeline->wid + 1) / 2)) << "a point every two columns";
}

TEST_F(SamplerViews, TheTimelineCoversTheSourceOrTheWindowWhicheverIsLonger)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    struct Case {
        std::int64_t zoom;
        double window, duration, position;
    } cases[] = {
        {0, 1024.0 * 80 / samplertest::kRate, 3.0, 0.5},
        // A source shorter than the view does not scroll: it starts at the
        // left edge.
        {5, 1024.0 * 80 * 6 / samplertest::kRate, 1024.0 * 80 * 6 / samplertest::kRate, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        view().InternalZoomValue = c.zoom;
        view().ScrollPosition(samplertest::kRate / 2);
        view().UpdateTimeline();
        EXPECT_NEAR(panel->samplertimeline->WindowLength, c.window, 1e-9);
        EXPECT_NEAR(panel->samplertimeline->Duration, c.duration, 1e-9);
        EXPECT_NEAR(panel->samplertimeline->Position, c.position, 1e-9);
    }
    // The zoom buttons step the zoom and bring the timeline along.
    click(panel->samplerzoominbutton);
    EXPECT_EQ(view().InternalZoomValue, 4);
    EXPECT_NEAR(panel->samplertimeline->WindowLength, 1024.0 * 80 * 5 / samplertest::kRate, 1e-9);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-deck-extras"), QStringLiteral("samplereditor-zoomed"), grab()));
}

TEST_F(SamplerViews, DraggingTheTimelineMarkerScrollsTheSourceView)
{
    // A source of 845 s at a rate of 100: the 1014 pixels of the timeline
    // stand for 845 s, so 3 pixels are 2.5 s.
    view().SampleRateval = 100;
    view().SourceLengthval = 84500;
    view().UpdateTimeline();
    ASSERT_NEAR(panel->samplertimeline->Duration, 845.0, 1e-9);
    const QPoint from(int(panel->samplertimeline->RealLeft()) + 10, int(panel->samplertimeline->RealTop()) + 13);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas->canvas(), from + QPoint(3, 0));
    EXPECT_EQ(view().ScrollPosition(), 250) << "while dragging";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from + QPoint(3, 0));
    EXPECT_EQ(view().ScrollPosition(), 250);
    EXPECT_DOUBLE_EQ(panel->samplertimeline->StartPosition(), 2.5);
    // A drag to the left stops at the start.
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, from + QPoint(3, 0));
    QTest::mouseMove(canvas->canvas(), from + QPoint(-40, 0));
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, from + QPoint(-40, 0));
    EXPECT_EQ(view().ScrollPosition(), 0);
}

TEST_F(SamplerViews, AClipChangeWhilePreviewingLeavesTheRightRestartPending)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    // Not previewing: only the redraw is asked for.
    view().ClipLength(samplertest::kRate);
    EXPECT_TRUE(panel->tempoupdated);
    EXPECT_FALSE(panel->replaypreview);

    panel->PlaySamplePreview();
    ASSERT_TRUE(amo::isPlayingTransitionSamplePreview());
    struct Step {
        const char* change;
        bool pending, lengthOnly;
    } steps[] = {
        {"length", true, true},    // a length-only update
        {"fade in", true, false},  // a full restart replaces it
        {"length", true, false},   // and stays full
        {"loop", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.change);
        panel->tempoupdated = false;
        const QString change = QString::fromLatin1(s.change);
        if (change == "length")
            view().ClipLength(view().ClipLength() - 100);
        else if (change == "fade in")
            panel->fadein->value(0.3);
        else
            view().IsLoop(!view().IsLoop());
        EXPECT_TRUE(panel->tempoupdated);
        EXPECT_EQ(panel->replaypreview, s.pending);
        EXPECT_EQ(panel->replaypreviewlengthonly, s.lengthOnly);
    }
}

TEST_F(SamplerViews, WholeFilePlayWaitsABoundedTimeForThePreviewAndOpensTheSource)
{
    ASSERT_NO_FATAL_FAILURE(loadTone());
    view().ScrollPosition(samplertest::kRate);
    panel->PlaySamplePreview();
    ASSERT_TRUE(amo::isPlayingTransitionSamplePreview());

    // The wait runs on the system clock: the mixer of this sound system
    // never runs, so the preview never reports its end.
    platform::ClockSource* manual = platform::SetClockSource(nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    click(panel->samplerfileplaybutton);
    const qint64 took = elapsed.elapsed();
    platform::SetClockSource(manual);
    EXPECT_GE(took, 1900);
    EXPECT_LT(took, 2200);

    EXPECT_TRUE(view().FilePlay());
    EXPECT_TRUE(panel->samplerfileplaybutton->ToggleValue);
    ppla& player = *panel->samplerpreviewplayer;
    ASSERT_TRUE(player.HasContent()) << "the source's file opened in the preview player";
    EXPECT_EQ(player.GetItem()->Song(), view().currentsong);
    EXPECT_NEAR(player.Position(0), 1.0, 0.01) << "at the view's left edge";
    EXPECT_FALSE(player.IsPlaying()) << "the play button starts it";

    // Play in whole-file mode plays the player and lights the button.
    panel->samplerplaybutton->Toggle(false);
    click(panel->samplerplaybutton);
    EXPECT_TRUE(panel->samplerplaybutton->ToggleValue);

    click(panel->samplerfileplaybutton);
    EXPECT_FALSE(view().FilePlay());
    EXPECT_FALSE(panel->samplerfileplaybutton->ToggleValue);
    EXPECT_FALSE(player.HasContent()) << "back in clip preview the player is reset";
}

} // namespace
