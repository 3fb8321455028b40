// The slow pass's watch over the constructed window's sampler editor with
// the engine's clip preview, which plays on a sound system without a device
// stream (so a fading stop never ends): the play button and the marker
// follow the preview; a full replay waits at most 120 ticks for the engine
// to stop the preview and then drops the restart; a length-only replay with
// no clip marked ends the pass early, and with a clip hands the engine the
// new data.
#include "playerstest.h"

#include "model/bridge/amo.h"
#include "platform/clock.h"
#include "ui/controls/genbutra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"

using platform::New;
using platform::Ref;

namespace {

// Every read of this clock is one tick later than the one before.
class RunningClock : public platform::ClockSource {
public:
    double microseconds() const override { return now_ += 1e6 / 60; }

private:
    mutable double now_ = 0;
};

class SamplerEditor : public playerstest::Fixture {
protected:
    void SetUp() override
    {
        playerstest::Fixture::SetUp();
        editor = mawra::samplereditor;
        ASSERT_TRUE(editor && editor->samplersource && editor->samplerplaybutton);
    }
    void TearDown() override
    {
        if (system)
            amo::StopPlayingTransitionSamplePreview(false);
        playerstest::Fixture::TearDown();
    }
    // Starts the engine's clip preview with a second of a 16-bit tone.
    void startPreview()
    {
        clip = New<SamplerClipClass>();
        clip->data = New<platform::MemoryBlock>(rate * 4);
        for (int i = 0; i < rate; ++i) {
            const auto s = std::int16_t(6000 * std::sin(2 * M_PI * 330 * i / double(rate)));
            clip->data->SetInt16Value(i * 4, s);
            clip->data->SetInt16Value(i * 4 + 2, s);
        }
        clip->samplerate = rate;
        editor->samplepreviewdata = amo::UpdateTransitionSampleData(clip->data, 1.0, 0.0, 0.0, true);
        amo::StartPlayingTransitionSamplePreview(editor->samplepreviewdata, 0.33, clip, 1.0, 0.0);
        ASSERT_TRUE(amo::isPlayingTransitionSamplePreview());
    }
    bool buttonLit() const { return editor->samplerplaybutton->ToggleValue; }

    Ref<samplereditorsc> editor;
    Ref<SamplerClipClass> clip;
    static constexpr int rate = playerstest::rate;
};

TEST_F(SamplerEditor, TheButtonAndTheMarkerFollowTheClipPreview)
{
    passAfter(20);
    EXPECT_FALSE(buttonLit());
    EXPECT_EQ(editor->samplersource->playbackpositionval, -1.0);
    ASSERT_NO_FATAL_FAILURE(startPreview());
    passAfter(20);
    EXPECT_TRUE(buttonLit());
    EXPECT_EQ(editor->samplersource->playbackpositionval, amo::TransitionSamplePreviewPosition());
    EXPECT_FALSE(editor->samplersource->playbackpositionfile);
    EXPECT_EQ(editor->samplersource->ScrollPosition(), 0) << "the clip preview's marker does not scroll";
}

TEST_F(SamplerEditor, AReplayWithNoPreviewPlayingIsDropped)
{
    const Ref<platform::MemoryBlock> data = editor->samplepreviewdata;
    editor->replaypreview = true;
    passAfter(20);
    EXPECT_FALSE(editor->replaypreview);
    EXPECT_EQ(editor->samplepreviewdata, data);
    EXPECT_FALSE(amo::isPlayingTransitionSamplePreview());
}

TEST_F(SamplerEditor, AFullReplayWaitsAtMost120TicksForTheEngineToStop)
{
    ASSERT_NO_FATAL_FAILURE(startPreview());
    const Ref<platform::MemoryBlock> data = editor->samplepreviewdata;
    editor->replaypreview = true;
    editor->replaypreviewlengthonly = false;
    // Every read of this clock is a tick later: the wait counts its reads.
    RunningClock running;
    platform::ScopedClockSource runningInstalled{running};
    const std::int64_t from = platform::Ticks();
    EXPECT_TRUE(main->SlowTimer_SamplerEditor());
    const std::int64_t waited = platform::Ticks() - from;
    EXPECT_GE(waited, 120);
    EXPECT_LT(waited, 140);
    EXPECT_FALSE(editor->replaypreview);
    EXPECT_EQ(editor->samplepreviewdata, data) << "the restart was dropped";
}

TEST_F(SamplerEditor, ALengthOnlyReplayWithNoClipEndsThePassEarly)
{
    ASSERT_NO_FATAL_FAILURE(startPreview());
    ASSERT_FALSE(editor->samplersource->GetClip());
    passAfter(20);
    main->slowpass.cfticks = 0;
    editor->replaypreview = editor->replaypreviewlengthonly = true;
    passAfter(20);
    EXPECT_FALSE(editor->replaypreview);
    EXPECT_FALSE(editor->replaypreviewlengthonly);
    EXPECT_EQ(main->slowpass.cfticks, 0) << "the pass ended before the every-fourth-pass counter";
    passAfter(20);
    EXPECT_EQ(main->slowpass.cfticks, 1) << "the next pass runs in full";
}

TEST_F(SamplerEditor, ALengthOnlyReplayWithAClipHandsTheEngineItsData)
{
    SamplerSourceView& source = *editor->samplersource;
    // The loaded source goes to the current sampler's slot file.
    const Ref<SamplerClass> savedSampler = sampmo::maine;
    sampmo::maine = sampmo::Main[0];
    const Ref<plit> entry = playerstest::toneEntry(QStringLiteral("source"), 3);
    source.LoadFile(entry, 0, 0, nullptr);
    ASSERT_TRUE(source.LoadingMode);
    ASSERT_TRUE(guitest::waitUntil([&] { return !source.CheckLoadFileContinue(); }, 10000));
    ASSERT_TRUE(source.LoadSample(QString(), source.getname(0)));
    ASSERT_TRUE(source.GetClip());
    ASSERT_NO_FATAL_FAILURE(startPreview());
    const Ref<platform::MemoryBlock> data = editor->samplepreviewdata;
    editor->samplerplaybutton->Toggle(false);
    editor->replaypreview = editor->replaypreviewlengthonly = true;
    EXPECT_TRUE(main->SlowTimer_SamplerEditor());
    EXPECT_NE(editor->samplepreviewdata, data);
    EXPECT_TRUE(buttonLit());
    EXPECT_TRUE(amo::isPlayingTransitionSamplePreview());
    sampmo::maine = savedSampler;
}

} // namespace
