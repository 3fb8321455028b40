// The source view's clip: cut from the open cache file, ejected into the
// editor's sampler as float audio with the fades, copied and pasted through
// "tempcopy"; its setters with their clamps and events, scrolling, zoom and
// the preview marker.
#include "model/bridge/amo.h"
#include "model/bridge/samplerclipclass.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdatafile.h"
#include "ui/sampler/samplersourceview.h"

#include <algorithm>
#include <cmath>

using platform::FolderItem;
using platform::MemoryBlock;
using platform::Ref;

namespace sampmo {
Ref<Song> librarySong(const QString& path, bool& known);
}

namespace {

// Copy and Paste share this one file, so a new copy replaces the last.
const QString kCopyName = QStringLiteral("tempcopy");

} // namespace

// Cuts the clip out of the open cache file together with its title, rate and loop settings.
// Returns null when the view is busy, has no usable source or stream, or when no frames remain
// after the limits.
Ref<SamplerClipClass> SamplerSourceView::GetClip()
{
    if (IsBusy() || !CurrentSourceOk() || !SourceBinaryStream)
        return nullptr;
    auto clip = platform::New<SamplerClipClass>();
    std::int64_t start = ClipStart();
    std::int64_t length = ClipLength();
    if (IsLoop()) {
        // A loop needs extra audio after its end to fade over. The tail is the loop fade's share
        // of the clip, counted on at most 88200 frames: a clip of 100000 frames with a fade of 0.5
        // gets 44100 more, which is one second at a rate of 44100.
        const auto tail = std::int64_t(std::trunc(double(std::min<std::int64_t>(ClipLength(), 88200)) * LoopFade()));
        clip->loopfadesecs = SampleRate() > 0 ? double(tail) / double(SampleRate()) : 0;
        length += tail;
    }
    // The start is limited first because the room left for the length depends on it. In a source
    // of 120000 frames, a start of 10000 cuts a length of 144100 down to 110000.
    start = std::min(start, SourceLength());
    length = std::min(length, SourceLength() - start);
    if (length <= 0)
        return nullptr;
    auto block = platform::New<MemoryBlock>(4 * length);
    // A frame in the cache file takes 4 bytes, and the audio begins at sampledatastart.
    SourceBinaryStream->SetPosition(start * 4 + sampledatastart);
    const QByteArray bytes = SourceBinaryStream->Read(4 * length);
    // A read may return fewer bytes than asked for, so only what arrived is copied.
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(block->Size())), block->Data());
    clip->name = SourceName;
    bool known = false;
    const Ref<Song> song = sampmo::librarySong(spath, known);
    // The title is artist and title, else parameter 0 and title, else the title alone. Without a
    // library song the source's name stays.
    QString title = SourceName;
    if (song) {
        const QString t = song->Title(0);
        if (!song->artist().isEmpty() && !t.isEmpty())
            title = song->artist() + QStringLiteral(" - ") + t;
        else if (!song->par(0).isEmpty() && !t.isEmpty())
            title = song->par(0) + QStringLiteral(" - ") + t;
        else
            title = t;
    }
    clip->fid = title;
    clip->path = spath;
    clip->samplerate = SampleRate();
    clip->data = block;
    clip->isloop = IsLoop();
    clip->loopfade = LoopFade();
    return clip;
}

void SamplerSourceView::Eject()
{
    // The clip goes to the sampler the editor currently works for, which
    // SamplerDisplayClass::LoadFile may have set just before.
    SamplerClass& sampler = platform::need(sampmo::maine, "sampmo.maine");
    const Ref<SamplerClipClass> clip = GetClip();
    if (!clip) {
        // No clip means the sampler's content is cleared, not left as it was.
        sampler.Clear();
        return;
    }
    // The fades are worked into the audio here, before Load, so the sampler receives the finished
    // data.
    clip->data = amo::UpdateTransitionSampleData(clip->data, 1.0, FadeIn(), FadeOut(), true);
    sampler.Load(clip);
}

void SamplerSourceView::Copy()
{
    if (IsBusy() || !currentfile)
        return;
    Savesample();
    const Ref<FolderItem> folder = sampmo::dataFolder();
    if (!folder)
        return;
    const Ref<FolderItem> copy = folder->Child(kCopyName);
    if (copy->Exists())
        copy->Delete();
    currentfile->CopyFileTo(*copy);
    Reopenstream();
}

void SamplerSourceView::Paste()
{
    if (IsBusy())
        return;
    // The view lets go of its sample before the file work, since the file replaced below is the
    // cache file of the current sample.
    ClearSample(false, false, QString());
    const Ref<FolderItem> folder = sampmo::dataFolder();
    if (!folder)
        return;
    const Ref<FolderItem> copy = folder->Child(kCopyName);
    if (!copy->Exists())
        return;
    const QString name = getname(CurrentSample());
    // Without the owner's cache name there is nothing to paste into.
    if (name.isEmpty())
        return;
    // The old cache file is removed first, then the copy takes its name and is loaded like any
    // cached source.
    const Ref<FolderItem> target = folder->Child(name);
    if (target->Exists())
        target->Delete();
    copy->CopyFileTo(*target);
    LoadSample(QString(), name);
}

void SamplerSourceView::PlaybackPosition(double position, bool follow, bool filePosition)
{
    // An unchanged position returns at once, so the marker causes no needless redraws.
    if (position == playbackpositionval)
        return;
    playbackpositionval = position;
    playbackpositionfile = filePosition;
    if (follow) {
        // Following begins 30 pixels before the right edge. Once the marker passes that point, the
        // view jumps so that the marker stands at its left. The field is set directly, so the
        // scroll setter's ChangePosition call does not run during playback.
        const std::int64_t reach = WavePositionToSamplePosition(Diwid() - 30);
        if (double(ScrollPositionval + reach) < position * double(SampleRate()))
            ScrollPositionval = std::int64_t(position * double(SampleRate()));
    }
    Draw(nullptr, false, false);
}

void SamplerSourceView::Destruct()
{
    if (SourceBinaryStream)
        SourceBinaryStream->Close();
}

// ---- Clip setters -----------------------------------------------------------------------

void SamplerSourceView::ClipStart(std::int64_t v)
{
    ClipStartval = v;
    // A start left of the view scrolls the view back to it.
    if (ClipStart() < ScrollPosition())
        ScrollPosition(double(ClipStart()));
    const std::int64_t width = WavePositionToSamplePosition(Diwid());
    if (ClipStart() - WavePositionToSamplePosition(20) >= ScrollPosition() + width)
        ScrollPosition(double(ClipStart() - WavePositionToSamplePosition(20) - width));
    // The play position moves to the new start before the preview is played again.
    ChangePosition(Clipstartsec());
    ReplayPreview(false);
}

void SamplerSourceView::ClipLength(std::int64_t v)
{
    // A clip has at least one frame, so 0 or a negative value becomes 1.
    ClipLengthval = std::max<std::int64_t>(1, v);
    const std::int64_t width = WavePositionToSamplePosition(Diwid());
    // When the clip's end lies at or beyond the right edge, the view scrolls until the end meets
    // that edge.
    if (ClipStart() + ClipLength() >= ScrollPosition() + width)
        ScrollPosition(double(ClipStart() + ClipLength() - width));
    ReplayPreview(true);
}

double SamplerSourceView::Clipstartsec() const
{
    // Without a known rate the answer is 0, which avoids a division by zero.
    return SampleRate() > 0 ? double(ClipStart()) / double(SampleRate()) : 0;
}

void SamplerSourceView::FadeIn(double value)
{
    fadeinval = value;
    ReplayPreview(false);
}

void SamplerSourceView::FadeOut(double value)
{
    fadeoutval = value;
    ReplayPreview(false);
}

void SamplerSourceView::LoopFade(double value)
{
    loopfadeval = value;
    ReplayPreview(false);
}

void SamplerSourceView::IsLoop(bool value)
{
    isloopval = value;
    // Switching the loop off removes it from the preview, while switching it on plays the preview
    // again.
    if (!value)
        amo::TransitionSamplePreviewClearLoop();
    else
        ReplayPreview(false);
}

void SamplerSourceView::FilePlay(bool value)
{
    Fileplayval = value;
    SwitchToFilePlay(value);
}

// ---- Positions, zoom and scrolling --------------------------------------------------------

std::int64_t SamplerSourceView::SamplePositionToWavePosition(std::int64_t frames) const
{
    // One pixel stands for 80 frames at zoom value 0 and for 80 more with each step. At zoom value
    // 3 that is 320, so 32000 frames are 100 pixels.
    return std::int64_t(std::trunc(double(frames) / 80.0 / double(InternalZoomValue + 1)));
}

std::int64_t SamplerSourceView::ScrollPosition() const
{
    // The stored value may lie outside the source, so it is limited on each read. The outer limit
    // of 0 wins when the source is shorter than the view.
    return std::max<std::int64_t>(
        0, std::min<std::int64_t>(ScrollPositionval, SourceLength() - WavePositionToSamplePosition(Diwid())));
}

void SamplerSourceView::ScrollPosition(double x)
{
    if (IsBusy())
        return;
    x = std::max(0.0, std::min(x, double(SourceLength() - WavePositionToSamplePosition(Diwid()))));
    ScrollPositionval = std::int64_t(x);
    if (SampleRate() > 0) {
        const double left = double(ScrollPosition()) / double(SampleRate());
        const double right = double(ScrollPosition() + WavePositionToSamplePosition(Diwid())) / double(SampleRate());
        // If the playback position, in seconds, has fallen outside the visible part, it is moved
        // to the left edge.
        if (playbackpositionval > right || left > playbackpositionval)
            ChangePosition(std::max(0.0, left));
    }
    UpdateTimeline();
}

void SamplerSourceView::ScrollToClipStart()
{
    // Scrolls only when the clip lies wholly outside the view, and then leaves up to 44100 frames
    // before it: a start of 100000 scrolls to 55900, a start of 20000 to 0.
    if (ScrollPositionval + WavePositionToSamplePosition(Diwid()) < ClipStartval ||
        ClipStartval + ClipLengthval < ScrollPositionval)
        ScrollPosition(double(std::max<std::int64_t>(0, ClipStartval - 44100)));
}

void SamplerSourceView::ZoomIn()
{
    // A lower value shows more detail, and 0 is the closest view.
    InternalZoomValue = std::max<std::int64_t>(0, InternalZoomValue - 1);
    UpdateTimeline();
    Draw(nullptr, false, false);
}

void SamplerSourceView::ZoomOut()
{
    // The widest view is 15, where a pixel covers 80 * 16 = 1280 frames.
    InternalZoomValue = std::min<std::int64_t>(15, InternalZoomValue + 1);
    UpdateTimeline();
    Draw(nullptr, false, false);
}
