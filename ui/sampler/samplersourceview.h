// The sampler's source view: the control on which clips are cut from a
// source. A source is always a source cache file in "SamplerData"
// (ui/sampler/samplersourcefile.h): a track decoded into one (LoadFile, in
// chunks through LoadFileContinue), or a microphone recording written as
// one (StopRecording); LoadSample opens such a file, keeps it open and
// reads clips from its frames in place. The view draws the file's overview
// with the clip selection, the preview position and the title, and reaches
// its owner only through the events it declares (the block "Events").
#pragma once

#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class Pocture;
class SamplerClipClass;
class Song;
class pconv;
class plit;
class ppla;

// The state of one decode into a cache file.
class SamplerLoadingClass : public platform::Object {
public:
    platform::Ref<pconv> AudioConverter;
    platform::Ref<platform::MemoryBlock> buff;
    QString name;
    platform::Ref<platform::BinaryStream> outstream;
    std::int64_t written = 0;
    platform::Ref<platform::MemoryBlock> zoomblock;
    std::int64_t zoompos = 0;
    std::int64_t zoominc = 0;
    double zoomadd = 0;
    double zoomtemp = 0;
    double zoommaxamp = 0;
    // The replaced cache file goes once the new one has been written.
    platform::Ref<platform::FolderItem> target;
};

class SamplerSourceView : public sc {
public:
    ~SamplerSourceView() override;

    // ---- Loading (samplersourceload.cpp) -------------------------------
    // Decodes the entry (or the deck's track, from its position or loop)
    // into the cache file getname names; wait 1 decodes it all before
    // returning, else CheckLoadFileContinue does. lengthrule 1 cuts the
    // first clip to 15 s only for tracks over 60 s (0: over 15 s). Nothing
    // while busy; failures end the load silently.
    virtual void LoadFile(const platform::Ref<plit>& entry, std::int64_t wait, std::int64_t lengthrule,
                          const platform::Ref<ppla>& deck);
    // One chunk of 7,680 frames; false when no load runs or it just ended.
    bool LoadFileContinue();
    // Up to three chunks, unless a waiting LoadFile pulls them itself.
    virtual bool CheckLoadFileContinue();
    bool IsBusy() const { return IsRecording || LoadingMode; }
    bool IsLoadingFile() const { return bool(loadingfile); }
    bool Loading() const { return LoadingVal; }
    void Loading(bool value);

    // ---- The cached source (samplersourceopen.cpp) ---------------------
    // Opens the cache file of that name as the source; when it cannot be
    // opened and the path's song is known, decodes the song again in the
    // background. True when the file was opened.
    virtual bool LoadSample(const QString& path, const QString& name);
    void Reopenstream();
    bool CurrentSourceOk() const { return bool(SourceBinaryStream) || IsRecording; }
    // Writes the clip selection into the open file's header and closes it.
    void Savesample();
    // Empties the view; deleteFile deletes the cache file shown.
    virtual void ClearSample(bool noRedraw, bool deleteFile, const QString& missingText);

    // ---- The clip (samplersourceclip.cpp) ------------------------------
    // The selected clip as 16-bit stereo read from the file (with its loop
    // tail), or none while busy, without a source or audio.
    platform::Ref<SamplerClipClass> GetClip();
    // The clip, as float audio with the fades, into the selected slot of
    // the editor's sampler; without a clip that slot is emptied.
    virtual void Eject();
    void Copy();
    void Paste();
    // The preview marker: seconds of the source (filePosition) or a
    // fraction of the clip; -1 hides it.
    void PlaybackPosition(double position, bool follow, bool filePosition);
    void Destruct() override;
    void ClosePreset() {}
    void Construct() {}

    // ---- Recording (samplersourcerecord.cpp) ---------------------------
    void StartRecording();
    void PollRec();
    virtual void StopRecording();

    // ---- Clip properties -----------------------------------------------
    std::int64_t ClipStart() const { return ClipStartval; }
    void ClipStart(std::int64_t frames);
    std::int64_t ClipLength() const { return ClipLengthval; }
    void ClipLength(std::int64_t frames);
    double Clipstartsec() const;
    double FadeIn() const { return fadeinval; }
    void FadeIn(double value);
    double FadeOut() const { return fadeoutval; }
    void FadeOut(double value);
    double LoopFade() const { return loopfadeval; }
    void LoopFade(double value);
    bool IsLoop() const { return isloopval; }
    void IsLoop(bool value);
    bool FilePlay() const { return Fileplayval; }
    void FilePlay(bool value);
    std::int64_t SourceLength() const { return SourceLengthval; }
    std::int64_t SampleRate() const { return SampleRateval; }
    void SampleRate(std::int64_t hz) { SampleRateval = hz; }

    // ---- Positions, zoom and scrolling ---------------------------------
    std::int64_t SamplePositionToWavePosition(std::int64_t frames) const;
    std::int64_t WavePositionToSamplePosition(std::int64_t column) const
    {
        return column * 80 * (InternalZoomValue + 1);
    }
    std::int64_t ScrollPosition() const;
    void ScrollPosition(double frames);
    void ScrollToClipStart();
    void ZoomIn();
    void ZoomOut();
    void UpdateTimeline()
    {
        if (!noupdatetimeline)
            UpdateTimelinee();
    }
    static std::int64_t waveheight() { return 44; }
    static std::int64_t wavehalf() { return 22; }
    static std::int64_t wavehalfpoint() { return 22; }

    // ---- Events for the owner ------------------------------------------
    virtual void ChangePosition(double) {}
    virtual void ReplayPreview(bool) {}
    virtual void SwitchToFilePlay(bool) {}
    virtual void SetTimelineWaveform() {}
    virtual void ClearAndStopPreview() {}
    virtual QString getname(std::int64_t) { return QString(); }
    virtual std::int64_t CurrentSample() { return 0; }
    virtual void StartedRecording() {}
    virtual void StoppedRecording() {}
    virtual void UpdateTimelinee() {}

    // ---- Drawing and the mouse -----------------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override { AcceptRepeatMouseDrag = true; }
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    void openPlitev(const platform::Ref<plit>& entry) override;
    // The owner makes the wave picture once it has sized the view; the
    // view draws its waveform itself, so the requests are counted.
    // The skin changed: the wave picture is made again at the next draw.
    virtual void CreateWavePocture()
    {
        ++skinRebuilds;
        WavePocture = nullptr;
    }
    // The wave's tiles shown through the outline's mask, 44 pixels high.
    static constexpr std::int64_t kWaveHeight = 44;
    platform::Ref<Pocture> WavePocture;
    std::int64_t skinRebuilds = 0;

    // ---- Fields --------------------------------------------------------
    std::int64_t ClipStartval = 0;
    std::int64_t ClipLengthval = 0;
    double fadeinval = 0;
    double fadeoutval = 0;
    double loopfadeval = 0;
    bool isloopval = false;
    bool Fileplayval = false;
    double playbackpositionval = -1;
    bool playbackpositionfile = false;
    std::int64_t SourceLengthval = 0;
    std::int64_t SampleRateval = 0;
    QString SourceName = QStringLiteral("No Sample");
    QString missingt;
    // Float32 values, one per 80 frames.
    platform::Ref<platform::MemoryBlock> SourceWaveformData;
    platform::Ref<platform::BinaryStream> SourceBinaryStream;
    platform::Ref<platform::FolderItem> SourceFilestore;
    platform::Ref<platform::FolderItem> currentfile;
    QString filename;
    QString spath;
    std::int64_t sampledatastart = 0;
    platform::Ref<Song> currentsong;
    bool noupdatetimeline = false;
    std::int64_t InternalZoomValue = 0;
    // The press in progress: 0 the clip start's handle, 1 the clip end's,
    // 2 the waveform (scrolling); the value and x it started from; the last
    // single click in the handle strip.
    std::int64_t GrophicsAdjustIndex = 0;
    std::int64_t GrophicsAdjustInitialValue = 0;
    std::int64_t GrophicsLastX = 0;
    std::int64_t lastclickticks = 0;
    std::int64_t lastdoubleclickx = 0;
    std::int64_t ScrollPositionval = 0;
    platform::Ref<SamplerLoadingClass> loadingfile;
    bool LoadingMode = false;
    double LoadingProgress = 0;
    bool LoadingVal = false;
    std::int64_t lf1 = 0;
    std::int64_t clipped1 = 0;
    bool IsRecording = false;
    platform::Ref<platform::MemoryBlock> RecordBuffer;
    std::int64_t LastRecPosition = 0;
    std::int64_t LastPollTicks = 0;
    std::int64_t PollRecWavePosition = 0;
    std::int64_t PollRecWaveWritePosition = 0;
    double PollRecWaveAdd = 0;
    double PollRecWaveLastMaxAmp = 0;
    double PollRecWaveMaxAmp = 0;
    // The loads started and the entry of the last one.
    std::int64_t fileLoads = 0;
    platform::Ref<plit> lastFileLoaded;
    // Set when the view's window takes its controls down.
    bool closed = false;

private:
    // Takes the frames up to `end` of the recording into the overview.
    void takeRecorded(std::int64_t end);
};
