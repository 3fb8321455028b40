/*
 * Ties the sampler editor's source view, timeline and preview player to one another and to the
 * panel. The source view counts in samples and the other two in seconds, so going from one to the
 * other multiplies or divides by the view's SampleRate, and the divisions are skipped at a rate of
 * zero. UpdateTimelinee carries the view's place to the timeline, and DisplayPositionChange
 * carries the timeline's place back. The panel is fetched from the registry whenever it is needed,
 * so no pointer to it is kept here. A wish to restart the clip preview is only noted in the
 * panel's flags, not carried out.
 */
#include "ui/sampler/samplereditorviews.h"

#include "app/appobject.h"
#include "model/files/filelookup.h"
#include "model/bridge/amo.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/sampler/samplereditorsc.h"

#include <algorithm>

using platform::Ref;

namespace {

samplereditorsc& editor() { return platform::need(mawra::samplereditor, "mawra.samplereditor"); }

ppla& editorPreview() { return platform::need(editor().samplerpreviewplayer, "samplerpreviewplayer"); }

} // namespace

// ---- The source view ----------------------------------------------------------------------

void samplersourceviewmaw::ChangePosition(double seconds)
{
    if (app().Quitting)
        return;
    // Handing the player its own paused state back keeps a paused preview paused and a running one
    // running across the move.
    ppla& player = editorPreview();
    player.Position(player.IsPaused(false), false, 0, seconds);
}

QString samplersourceviewmaw::getname(std::int64_t)
{
    // Called for its effect on the folder; the name itself carries no path. With ind 0, bank 2 and
    // position 3 the name is mainsample1_13.zirw, since 2 * 5 + 3 = 13. SamplerClass::CacheName
    // builds the same pattern and clearing a slot deletes by that name, so the two must change
    // together.
    sampmo::dataFolder();
    const SamplerClass& sampler = platform::need(sampmo::maine, "sampmo.maine");
    return QStringLiteral("mainsample") + QString::number(sampler.ind + 1) + QLatin1Char('_')
           + QString::number(sampler.Bank() * 5 + sampler.Selected()) + QStringLiteral(".zirw");
}

void samplersourceviewmaw::ReplayPreview(bool lengthOnly)
{
    samplereditorsc& panel = editor();
    panel.tempoupdated = true;
    if (!amo::isPlayingTransitionSamplePreview())
        return;
    // A pending length-only restart may still grow into a full one, but a full one is not weakened
    // to length-only.
    if (panel.replaypreview && !panel.replaypreviewlengthonly)
        return; // a full restart is pending already
    panel.replaypreview = true;
    panel.replaypreviewlengthonly = lengthOnly;
}

void samplersourceviewmaw::SetTimelineWaveform()
{
    samplereditorsc& panel = editor();
    platform::need(panel.samplerloopbutton, "samplerloopbutton").Toggle(IsLoop());
    // The knob keeps no value of its own: redrawn, it shows the view's.
    platform::need(panel.loopfade, "loopfade").Refresh();
    platform::need(panel.samplertimeline, "samplertimeline").SetWaveform(SourceWaveformData);
    panel.tempoupdated = true;
}

void samplersourceviewmaw::StartedRecording()
{
    platform::need(editor().samplermicbutton, "samplermicbutton").Toggle(true);
}

void samplersourceviewmaw::StoppedRecording()
{
    platform::need(editor().samplermicbutton, "samplermicbutton").Toggle(false);
}

void samplersourceviewmaw::SwitchToFilePlay(bool on)
{
    samplereditorsc& panel = editor();
    platform::need(panel.samplerfileplaybutton, "samplerfileplaybutton").Toggle(on);
    ppla& player = editorPreview();
    if (!on) {
        player.Reset(false);
        return;
    }
    // The engine fades the preview out from its output thread; an engine
    // that never reports the end (no stream running) is not waited for
    // longer than this.
    amo::StopPlayingTransitionSamplePreview(true);
    const std::int64_t started = platform::Ticks();
    while (amo::isPlayingTransitionSamplePreview() && platform::Ticks() - started < kPreviewStopTicks)
        platform::YieldToNextThread();
    player.Reset(false);
    // A song whose file cannot be resolved leaves the player reset, with nothing opened.
    if (currentsong) {
        const auto entry = platform::New<plit>(currentsong);
        if (const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0))
            player.OpenFile(file, entry, nullptr);
    }
    // Positioned, still stopped: the play button starts it.
    if (SampleRate() > 0)
        player.Position(true, false, 0, double(ScrollPosition()) / double(SampleRate()));
}

void samplersourceviewmaw::UpdateTimelinee()
{
    samplertimelinemaw& timeline = platform::need(samplertimeline.Get(), "samplertimeline");
    const auto rate = double(SampleRate());
    if (rate <= 0)
        return;
    timeline.WindowLength = double(WavePositionToSamplePosition(Diwid())) / rate;
    // Not shorter than the visible window: one second of audio in a window two seconds wide gives
    // a Duration of 2.
    timeline.Duration = std::max(timeline.WindowLength, double(SourceLength()) / rate);
    timeline.Position = double(ScrollPosition()) / rate;
    timeline.DrawDirt();
}

// ---- The timeline -------------------------------------------------------------------------

double samplertimelinemaw::StartPosition()
{
    const SamplerSourceView& view = platform::need(samplersource.Get(), "samplersource");
    return view.SampleRate() > 0 ? double(view.ScrollPosition()) / double(view.SampleRate()) : 0;
}

void samplertimelinemaw::DisplayPositionChange(double seconds)
{
    // The inverse of StartPosition: at a rate of 44100, 2 seconds scroll the view to sample 88200.
    SamplerSourceView& view = platform::need(samplersource.Get(), "samplersource");
    view.ScrollPosition(seconds * double(view.SampleRate()));
    view.DrawDirt();
}

void samplertimelinemaw::Positionchanged(double seconds) { DisplayPositionChange(seconds); }

// ---- The preview player -------------------------------------------------------------------

samplerpreviewplayerppla::samplerpreviewplayerppla()
{
    // The panel is looked up when the event fires, not here, so the player can be built before the
    // panel is registered.
    events.PrePlayEvent = [] { platform::need(editor().samplerplaybutton, "samplerplaybutton").Toggle(true); };
}
