// The slow pass's watch over the sampler editor: newly recorded microphone
// samples into the source view, the play marker and the play button after
// whatever plays (the editor's own player for whole-file play, else the
// engine's clip preview), the replay the views asked for, and a redraw of
// the source view after a tempo change.
#include "ui/main/scheduler/slowpassparts.h"

#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/controls/genbutra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;
using slowpass::present;

namespace {

// The longest the pass waits for the engine to stop the clip preview before
// a full replay: 120 ticks, 2 s.
constexpr std::int64_t previewStopLimit = 120;

// Asks the engine to stop the clip preview and waits, letting the worker
// threads run, until it has stopped; false when it still plays after the
// limit.
bool stopPreview()
{
    amo::StopPlayingTransitionSamplePreview(true);
    const std::int64_t start = platform::Ticks();
    while (amo::isPlayingTransitionSamplePreview()) {
        if (platform::Ticks() - start >= previewStopLimit)
            return false;
        platform::YieldToNextThread();
    }
    return true;
}

} // namespace

bool maw::SlowTimer_SamplerEditor()
{
    const Ref<samplereditorsc> editor = mawra::samplereditor;
    if (!present(*this, editor))
        return true;
    SamplerSourceView& source = platform::need(editor->samplersource, "samplersource");
    genbutra& playButton = platform::need(editor->samplerplaybutton, "samplerplaybutton");
    if (source.IsRecording)
        source.PollRec();
    if (source.FilePlay()) {
        ppla& player = platform::need(editor->samplerpreviewplayer, "samplerpreviewplayer");
        playButton.Toggle(player.IsPlaying());
        source.PlaybackPosition(player.Position(0), player.IsPlaying(), true);
    } else {
        const bool previewing = amo::isPlayingTransitionSamplePreview();
        playButton.Toggle(previewing);
        if (previewing)
            source.PlaybackPosition(amo::TransitionSamplePreviewPosition(), false, false);
        else
            source.PlaybackPosition(-1.0, false, false);
    }
    if (editor->replaypreview) {
        editor->replaypreview = false;
        if (amo::isPlayingTransitionSamplePreview()) {
            if (!editor->replaypreviewlengthonly) {
                // A preview the engine does not stop in time is left
                // playing; the restart is dropped.
                if (stopPreview())
                    editor->PlaySamplePreview();
            } else {
                editor->replaypreviewlengthonly = false;
                const Ref<SamplerClipClass> clip = source.GetClip();
                // No clip marked: the rest of this pass waits for the next.
                if (!clip)
                    return false;
                const Ref<platform::MemoryBlock> data =
                    amo::UpdateTransitionSampleData(clip->data, 1.0, 0.0, 0.0, true);
                if (amo::UpdateTransitionSamplePreview(data, clip->samplerate)) {
                    editor->samplepreviewdata = data;
                    playButton.Toggle(true);
                }
            }
        }
    }
    if (editor->tempoupdated) {
        source.Draw(nullptr, false, false);
        editor->tempoupdated = false;
    }
    return true;
}
