/*
 * Holds a whole source in memory as 16-bit stereo frames and cuts clips from it. A source arrives
 * either by decoding, where LoadFile opens it, repeated CheckLoadFileContinue calls read it and
 * finishLoad installs it, or from a slot file through LoadSample or Paste. These ways meet in
 * setSource, which builds the drawn peaks and selects the whole source. The mouse and the clip
 * setters then move the selection, counted in frames and kept inside the source, and tell the
 * owner through its event methods. GetClip copies the selected frames out, and Eject hands them to
 * a sampler slot.
 */
#include "ui/sampler/samplersourceview.h"

#include "model/songs/songfromfile.h"
#include "model/bridge/amo.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/thread.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdatafile.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdlib>

using platform::MemoryBlock;
using platform::Ref;

namespace {

constexpr std::int64_t kFrameBytes = 4;  // 16-bit stereo
constexpr std::int64_t kWaveFrames = 80; // frames per waveform byte
// A load goes on in steps of this many frames, up to three a call.
constexpr std::int64_t kStepFrames = 7680;
constexpr int kLoadSteps = 3;
// Copy writes and Paste reads the slot file of this name; Paste also shows it as the source's
// name.
const QString kCopyName = QStringLiteral("tempcopy");

double clampFade(double value) { return std::clamp(value, 0.0, 1.0); }

// One byte per 80 frames: the largest magnitude of either channel there.
Ref<MemoryBlock> peaksOf(const MemoryBlock& frames)
{
    const std::int64_t count = frames.Size() / kFrameBytes;
    // Rounds up so that a last, partly filled block gets its own byte: 200 frames make 3 blocks,
    // the third covering frames 160 to 199.
    auto peaks = platform::New<MemoryBlock>((count + kWaveFrames - 1) / kWaveFrames);
    const auto* samples = reinterpret_cast<const std::int16_t*>(frames.Data());
    for (std::int64_t block = 0; block < peaks->Size(); ++block) {
        int peak = 0;
        const std::int64_t end = std::min(count, (block + 1) * kWaveFrames);
        for (std::int64_t i = block * kWaveFrames * 2; i < end * 2; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        // A magnitude of 12800 gives 100. The cap is needed for -32768, whose 32768 / 128 = 256
        // would wrap to 0 in a byte.
        peaks->SetUInt8Value(block, quint8(std::min(255, peak / 128)));
    }
    return peaks;
}

} // namespace

// ---- The source -------------------------------------------------------------------------

void SamplerSourceView::LoadFile(const Ref<plit>& entry, std::int64_t, std::int64_t, const Ref<ppla>& player)
{
    if (IsBusy())
        return;
    // The player's item counts just when no entry is given.
    const Ref<plit> source = entry ? entry : player ? player->GetItem() : nullptr;
    if (!source || !source->Song())
        return;
    ++fileLoads;
    lastFileLoaded = source;
    // Opened before this returns; the frames are read (and decoded as they
    // are read) by CheckLoadFileContinue.
    auto settings = platform::New<converterSettings>();
    settings->finishonload = 1;
    const Ref<pconv> decoder = filemod::Getpconv(source, settings);
    if (!decoder)
        return;
    loadingfile = decoder;
    LoadingMode = true;
    finishPosted = false;
    // The new song and path are set while the old frames are still in the view. IsBusy keeps those
    // from being clipped or copied until finishLoad replaces them.
    currentsong = source->Song();
    sourcePath = currentsong->path();
    loadRate = decoder->samplerate();
    // Sized from the duration the decoder reports and cut to whole frames before the
    // multiplication: 44100 Hz for 10.5 s is 463,050 frames, or 1,852,200 bytes. Reading stops at
    // this size, and finishLoad trims what was not filled.
    loadData = platform::New<MemoryBlock>(std::int64_t(double(loadRate) * decoder->Duration()) * kFrameBytes);
    loadDone = 0;
    decoder->seek(0);
}

// True means that more is left to read, so the caller should call again. False covers no load, a
// finished one and one whose finish is posted.
bool SamplerSourceView::CheckLoadFileContinue()
{
    for (int step = 0; step < kLoadSteps; ++step)
        if (!LoadFileContinue())
            return false;
    return true;
}

// Reads one step and returns true just when the step came in full and frames remain. A short or
// failed read, or a full block, falls through to the finish, so a broken track keeps what was
// read. For 20000 frames the steps are 7680, 7680 and 4640, and the third one finishes.
bool SamplerSourceView::LoadFileContinue()
{
    if (!LoadingMode || !loadingfile || finishPosted)
        return false;
    const std::int64_t total = loadData->Size() / kFrameBytes;
    const std::int64_t wanted = std::min(total - loadDone, kStepFrames);
    if (wanted > 0) {
        auto block = platform::New<MemoryBlock>(wanted * kFrameBytes);
        const std::int64_t got = loadingfile->readtobuffer(block, wanted, 2);
        if (got > 0) {
            std::copy_n(block->Data(), got * kFrameBytes, loadData->Data() + loadDone * kFrameBytes);
            loadDone += got;
            if (got == wanted && loadDone < total)
                return true;
        }
    }
    // No current thread object means that this is the main thread, where the controls may be
    // touched directly.
    if (!platform::Thread::Current()) {
        finishLoad();
        return false;
    }
    // A worker thread's body touches no control: the main thread finishes
    // the load, unless the view has let go of it by then.
    finishPosted = true;
    // The block identifies the load: if loadData is another one by then, the finish is for a load
    // that is over. The closure holds its own reference, so the block's address cannot be reused
    // meanwhile.
    platform::PostToMainThread([view = platform::WeakRef<SamplerSourceView>(platform::Self(this)), data = loadData] {
        if (const Ref<SamplerSourceView> v = view.Get(); v && v->LoadingMode && v->loadingfile && v->loadData == data)
            v->finishLoad();
    });
    return false;
}

// Installs the frames read and saves them as this view's slot file. The load state is taken into
// locals and reset first, so the view is no longer busy when the owner's event methods run.
void SamplerSourceView::finishLoad()
{
    finishPosted = false;
    loadData->SetSize(loadDone * kFrameBytes);
    const Ref<MemoryBlock> data = loadData;
    loadData = nullptr;
    loadingfile = nullptr;
    LoadingMode = false;
    // ClearSample empties the song and path, so they are carried across it; the name is set
    // afterwards for the same reason.
    const Ref<Song> song = currentsong;
    const QString path = sourcePath;
    ClearSample(true, false, QString());
    currentsong = song;
    sourcePath = path;
    name = song && !song->titlevalue.isEmpty() ? song->titlevalue : QFileInfo(path).completeBaseName();
    setSource(data, loadRate);
    writeSlotFile(getname(GetMyIndex()));
}

bool SamplerSourceView::LoadSample(const QString& path, const QString& sampleFileName)
{
    std::int64_t rate = 0;
    // Read before anything is cleared, so a missing or unreadable file leaves the present source
    // in place.
    const Ref<MemoryBlock> frames = sampmo::readSlotFile(sampleFileName, rate);
    if (!frames)
        return false;
    ClearSample(true, false, QString());
    sourcePath = path;
    name = path.isEmpty() ? sampleFileName : QFileInfo(path).completeBaseName();
    setSource(frames, rate);
    return true;
}

// Resets the source, selection, scroll and marker; FadeIn, FadeOut and the zoom keep their values.
// The file deleted is the one getname gives for this view's index, not the one last loaded.
void SamplerSourceView::ClearSample(bool noRedraw, bool deleteFile, const QString& missingText)
{
    if (deleteFile) {
        const Ref<platform::FolderItem> folder = sampmo::dataFolder();
        const QString file = getname(GetMyIndex());
        if (folder && !file.isEmpty())
            if (const Ref<platform::FolderItem> item = folder->Child(file); item && item->Exists())
                item->Delete();
    }
    name = QStringLiteral("No Sample");
    length = 0;
    missingfiletext = missingText;
    SourceData = nullptr;
    SourceLength = 0;
    // An empty block, not null, because DrawContent dereferences it even without a source.
    SourceWaveformData = platform::New<MemoryBlock>();
    currentsong = nullptr;
    sourcePath.clear();
    clipStart = clipLength = 0;
    scroll = 0;
    isLoop = false;
    loopFade = 0;
    playPosition = -1;
    // The owner is told just when file play was on, so clearing an idle view does not call it.
    if (filePlay) {
        filePlay = false;
        SwitchToFilePlay(false);
    }
    SetTimelineWaveform();
    if (!noRedraw)
        DrawDirt();
}

// Copies the whole source, not the selection, and saves this view's own slot file along with it.
void SamplerSourceView::Copy()
{
    if (IsBusy() || !SourceData)
        return;
    writeSlotFile(getname(GetMyIndex()));
    sampmo::writeSlotFile(kCopyName, *SourceData, SampleRate);
}

void SamplerSourceView::Paste()
{
    if (IsBusy())
        return;
    std::int64_t rate = 0;
    // As in LoadSample, reading comes first, so a paste with nothing copied changes nothing.
    const Ref<MemoryBlock> frames = sampmo::readSlotFile(kCopyName, rate);
    if (!frames)
        return;
    ClearSample(true, false, QString());
    name = kCopyName;
    setSource(frames, rate);
    writeSlotFile(getname(GetMyIndex()));
}

// Takes over the block by reference, without copying the frames. Callers clear the view and set
// the name beforehand. The selection fields are set directly, so the owner gets no position or
// preview events for them.
void SamplerSourceView::setSource(const Ref<MemoryBlock>& frames, std::int64_t rate)
{
    SourceData = frames;
    SampleRate = rate;
    SourceLength = frames->Size() / kFrameBytes;
    length = rate > 0 ? double(SourceLength) / double(rate) : 0;
    SourceWaveformData = peaksOf(*frames);
    clipStart = 0;
    clipLength = SourceLength;
    scroll = 0;
    isLoop = false;
    loopFade = 0;
    SetTimelineWaveform();
    UpdateTimeline();
    DrawDirt();
}

void SamplerSourceView::writeSlotFile(const QString& fileName) const
{
    // getname returns an empty name unless the owner overrides it; then there is no slot to save
    // to and nothing is written.
    if (SourceData && !fileName.isEmpty())
        sampmo::writeSlotFile(fileName, *SourceData, SampleRate);
}

// ---- The clip ---------------------------------------------------------------------------

Ref<SamplerClipClass> SamplerSourceView::GetClip(bool)
{
    if (IsBusy() || !SourceData || clipLength <= 0)
        return nullptr;
    auto clip = platform::New<SamplerClipClass>();
    // Frames become byte offsets here: start 100 and length 50 take 200 bytes from byte 400. The
    // clip gets its own copy, so later changes to the source do not reach it.
    clip->data = platform::New<MemoryBlock>(SourceData->Bytes().mid(qsizetype(clipStart * kFrameBytes),
                                                                    qsizetype(clipLength * kFrameBytes)));
    clip->samplerate = SampleRate;
    clip->isloop = isLoop;
    clip->loopfade = loopFade;
    clip->loopfadesecs = loopFade;
    clip->fadein = fadeIn;
    clip->fadeout = fadeOut;
    clip->name = name;
    clip->path = sourcePath;
    return clip;
}

void SamplerSourceView::Eject()
{
    SamplerClass& sampler = platform::need(sampmo::maine, "sampmo.maine");
    // Slots are numbered through the banks, five to a bank: the selected slot 3 of bank 2 is slot
    // 13.
    const std::int64_t slot = sampler.Selected() + 5 * sampler.Bank();
    const Ref<SamplerClipClass> clip = GetClip(false);
    // GetClip also gives none while the view is busy, so ejecting during a load empties the slot.
    if (!clip) {
        sampler.Clear(slot);
        return;
    }
    sampler.Load(slot, clip, amo::UpdateTransitionSampleData(clip->data, 1.0, fadeIn, fadeOut, true));
}

// Moves the start and keeps the length, cutting it where it would pass the end. In a source of
// 1000 frames with length 500, a start of 700 leaves a length of 300.
void SamplerSourceView::ClipStart(std::int64_t samples)
{
    clipStart = std::clamp<std::int64_t>(samples, 0, SourceLength);
    clipLength = std::min(clipLength, SourceLength - clipStart);
    ChangePosition(Clipstartsec());
    ReplayPreview(false);
    DrawDirt();
}

// The limit depends on the start, so when both change the start has to be set first.
void SamplerSourceView::ClipLength(std::int64_t samples)
{
    clipLength = std::clamp<std::int64_t>(samples, 0, SourceLength - clipStart);
    ReplayPreview(true);
    DrawDirt();
}

double SamplerSourceView::Clipstartsec() const
{
    return SampleRate > 0 ? double(clipStart) / double(SampleRate) : 0;
}

// Fades are kept from 0 to 1. They are not drawn, so just the preview is refreshed.
void SamplerSourceView::FadeIn(double value)
{
    fadeIn = clampFade(value);
    ReplayPreview(false);
}

void SamplerSourceView::FadeOut(double value)
{
    fadeOut = clampFade(value);
    ReplayPreview(false);
}

void SamplerSourceView::LoopFade(double value)
{
    loopFade = clampFade(value);
    ReplayPreview(false);
}

void SamplerSourceView::IsLoop(bool value)
{
    isLoop = value;
    ReplayPreview(false);
}

void SamplerSourceView::FilePlay(bool value)
{
    filePlay = value;
    SwitchToFilePlay(value);
}

// ---- Scrolling, zoom and the play position ----------------------------------------------

void SamplerSourceView::ScrollPosition(double samples)
{
    // Limited at 0 but not at the source's end; past the end DrawContent simply finds no peaks to
    // draw. Scrolling also moves the owner's position to the left edge.
    scroll = std::max<std::int64_t>(0, std::int64_t(samples));
    if (SampleRate > 0)
        ChangePosition(double(scroll) / double(SampleRate));
    DrawDirt();
}

void SamplerSourceView::ZoomIn()
{
    // The zoom runs from 0 to 7 and a column covers 80 * (zoom + 1) frames, so from 80 frames at
    // the closest to 640 at the widest.
    InternalZoomValue = std::max<std::int64_t>(0, InternalZoomValue - 1);
    UpdateTimeline();
    DrawDirt();
}

void SamplerSourceView::ZoomOut()
{
    InternalZoomValue = std::min<std::int64_t>(7, InternalZoomValue + 1);
    UpdateTimeline();
    DrawDirt();
}

void SamplerSourceView::PlaybackPosition(double position, bool follow, bool fileMode)
{
    // Every negative position becomes -1, so repeated requests to hide the marker compare equal
    // and cause no redraw.
    const double shown = position < 0 ? -1 : position;
    if (shown == playPosition && fileMode == playFileMode)
        return;
    playPosition = shown;
    playFileMode = fileMode;
    // Following, a marker outside the view scrolls the view to it.
    if (follow && shown >= 0 && SampleRate > 0) {
        // Seconds count from the clip start, or from the source's start in file mode. At 44100 Hz
        // with the clip at frame 44100, 0.5 s is frame 66150, or 22050 in file mode. DrawContent
        // works out the same frame, so the two have to stay in step.
        const auto at = std::int64_t(shown * double(SampleRate)) + (fileMode ? 0 : clipStart);
        const std::int64_t visible = WavePositionToSamplePosition(Diwid());
        // Scrolling puts the marker at the left edge, so the view turns page by page instead of
        // moving with each update.
        if (at < scroll || at >= scroll + visible)
            ScrollPosition(double(at));
    }
    DrawDirt();
}

// ---- Drawing and the mouse --------------------------------------------------------------

void SamplerSourceView::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const std::int64_t w = Diwid(), h = Dihei();
    g->ForeColor(platform::Color{0x1c, 0x1f, 0x24});
    g->FillRect(0, 0, w, h);
    const std::int64_t perPixel = WavePositionToSamplePosition(1);
    // The clip, lighter behind the wave.
    if (clipLength > 0) {
        const std::int64_t x1 = (clipStart - scroll) / perPixel;
        const std::int64_t x2 = (clipStart + clipLength - scroll) / perPixel;
        const std::int64_t left = std::clamp<std::int64_t>(x1, 0, w), right = std::clamp<std::int64_t>(x2, 0, w);
        g->ForeColor(platform::Color{0x33, 0x45, 0x5a});
        // At least one pixel wide, so a clip shorter than a column can still be seen.
        g->FillRect(left, 0, std::max<std::int64_t>(1, right - left), h);
    }
    const MemoryBlock& peaks = *SourceWaveformData;
    // Divides evenly, since a column is a multiple of 80 frames: one block at zoom 0, eight at
    // zoom 7.
    const std::int64_t blocksPerPixel = perPixel / kWaveFrames;
    g->ForeColor(platform::Color{0xb4, 0xbe, 0xc8});
    for (std::int64_t x = 0; x < w; ++x) {
        const std::int64_t first = (scroll / kWaveFrames) + x * blocksPerPixel;
        if (first >= peaks.Size())
            break;
        int peak = 0;
        for (std::int64_t b = first; b < std::min<std::int64_t>(peaks.Size(), first + blocksPerPixel); ++b)
            peak = std::max(peak, int(peaks.UInt8Value(b)));
        // Scales a peak to half the height less one pixel: with a height of 100, 255 gives 49 and
        // 128 gives 24. Silence still draws the middle line.
        const std::int64_t half = peak * (h / 2 - 1) / 255;
        g->DrawLine(x, h / 2 - half, x, h / 2 + half);
    }
    if (playPosition >= 0 && SampleRate > 0) {
        const auto at = std::int64_t(playPosition * double(SampleRate)) + (playFileMode ? 0 : clipStart);
        const std::int64_t x = (at - scroll) / perPixel;
        g->ForeColor(platform::Color{0xe8, 0x6a, 0x3c});
        if (x >= 0 && x < w)
            g->DrawLine(x, 0, x, h);
    }
}

bool SamplerSourceView::MouseDown(std::int64_t x, std::int64_t, bool)
{
    if (IsBusy() || !SourceData)
        return false;
    pressSample = scroll + WavePositionToSamplePosition(std::max<std::int64_t>(0, x));
    // Widened first so that ClipStart trims it to the rest of the source: pressing at 300 of 1000
    // selects 700 frames. Otherwise the previous clip's length would carry over.
    clipLength = SourceLength;
    ClipStart(pressSample);
    return true;
}

void SamplerSourceView::MouseDrag(std::int64_t x, std::int64_t)
{
    if (IsBusy() || !SourceData)
        return;
    const std::int64_t at = std::clamp<std::int64_t>(scroll + WavePositionToSamplePosition(x), 0, SourceLength);
    if (at < pressSample) {
        // Set directly and before the start moves, because ClipLength would limit it by the old
        // start: with the press at 900 of 1000 and the mouse at 200, it would allow 100 instead of
        // 700.
        clipLength = pressSample - at;
        ClipStart(at);
    } else {
        // An earlier drag to the left may have moved the start, so it goes back to the press
        // point. With the press at 500, dragging to 200 selects 200 to 500, and going on to 800
        // selects 500 to 800. The test spares the owner a position event on each move.
        if (clipStart != pressSample)
            ClipStart(pressSample);
        ClipLength(at - pressSample);
    }
}
