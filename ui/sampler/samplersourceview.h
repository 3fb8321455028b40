// The sampler's source view: the audio a sample is cut from, held as 16-bit
// stereo data, drawn as a waveform with the clip selected in it. The clip
// has a start and a length in samples, fades in and out (fractions of its
// length), a loop switch and a loop cross-fade. A source comes from an
// audio file through the deck decoder (LoadFile, finished by
// CheckLoadFileContinue), from a slot file of the sampler's data folder
// (LoadSample) or from the copy that Copy keeps (Paste); Eject puts the clip
// into the selected slot of the current sampler. The view raises events for
// what depends on where it is used (the block "Events" below); without a
// subclass they do nothing. Recording from the microphone is not part of
// the program yet: StartRecording starts nothing.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class SamplerClipClass;
class Song;
class pconv;
class plit;
class ppla;

class SamplerSourceView : public sc {
public:
    // ---- The source ----------------------------------------------------
    // Starts loading the entry's file (or, with no entry, the track of the
    // player) through the deck decoder; CheckLoadFileContinue finishes the
    // load once the file is decoded. Nothing while the view is busy, for no
    // entry, and when the decoder cannot open the file. The two numbers are
    // where the load comes from (0: a file or a drop, 1: a player) and play
    // no part in the load itself.
    virtual void LoadFile(const platform::Ref<plit>& entry, std::int64_t mode, std::int64_t position,
                          const platform::Ref<ppla>& player);
    // Goes on with a running load, up to three steps of 7680 frames, and
    // answers whether frames remain: true only when all three steps left
    // more to read; false when the load ended here and when no load runs.
    // At the end the whole file becomes the source (16-bit stereo), the clip
    // covers it, the data goes to the slot file getname names in
    // "SamplerData", and the timeline follows. Called from a worker thread's
    // body, that end is posted to the main thread, and the view stays busy
    // until it has run there.
    virtual bool CheckLoadFileContinue();
    // Loads the slot file of that name in "SamplerData" as the source; the
    // source path, when given, is the audio file the slot was made from and
    // is kept as the clip's path. False when the file cannot be read.
    virtual bool LoadSample(const QString& sourcePath, const QString& sampleFileName);
    // Empties the view: "No Sample", no source, clip or waveform, the loop
    // off and its fade 0, and missingText as its missing-file text; redrawn
    // unless noRedraw. With deleteFile the slot file getname names goes too.
    // Whole-file play ends (SwitchToFilePlay(false) when it was on), and
    // the timeline is given the empty waveform (SetTimelineWaveform).
    virtual void ClearSample(bool noRedraw, bool deleteFile, const QString& missingText);
    // Unless busy: writes the source to its slot file and keeps a copy of it
    // as "tempcopy" in "SamplerData". Nothing without a source.
    void Copy();
    // Unless busy: the copy kept by the last Copy becomes the source and is
    // written to the slot file getname names. Nothing without a copy.
    void Paste();
    // Recording or loading a file.
    bool IsBusy() const { return LoadingMode || recording; }

    // ---- The clip ------------------------------------------------------
    // A copy of the clip: its 16-bit stereo samples with its rate, loop and
    // fades; none while busy or without a source or clip. The preview asks
    // with true, Eject with false; both get the samples.
    platform::Ref<SamplerClipClass> GetClip(bool withData);
    // Puts the clip, as float data with the fades, into the selected slot of
    // the current sampler; without a clip that slot is cleared.
    virtual void Eject();
    std::int64_t ClipStart() const { return clipStart; }
    // Clamped to the source; raises ChangePosition and ReplayPreview(false).
    void ClipStart(std::int64_t samples);
    std::int64_t ClipLength() const { return clipLength; }
    // Clamped to the source after the start; raises ReplayPreview(true).
    void ClipLength(std::int64_t samples);
    double Clipstartsec() const;
    // The fades, fractions (0 to 1) of the clip's length, and the loop
    // fade; setting one raises ReplayPreview(false).
    double FadeIn() const { return fadeIn; }
    void FadeIn(double value);
    double FadeOut() const { return fadeOut; }
    void FadeOut(double value);
    double LoopFade() const { return loopFade; }
    void LoopFade(double value);
    bool IsLoop() const { return isLoop; }
    void IsLoop(bool value);
    // Whole-file play (true) or clip preview; setting raises
    // SwitchToFilePlay with the new value.
    bool FilePlay() const { return filePlay; }
    void FilePlay(bool value);

    // ---- Scrolling, zoom and the play position -------------------------
    // The sample at the left edge; setting it (never below 0) redraws and
    // raises ChangePosition with its time.
    std::int64_t ScrollPosition() const { return scroll; }
    void ScrollPosition(double samples);
    void ScrollToClipStart() { ScrollPosition(double(clipStart)); }
    // One zoom step in (not below 0) or out (not above 7).
    void ZoomIn();
    void ZoomOut();
    // Pixels of the view as samples: pixels x 80 x (zoom + 1).
    std::int64_t WavePositionToSamplePosition(std::int64_t pixels) const
    {
        return pixels * 80 * (InternalZoomValue + 1);
    }
    // Raises UpdateTimelinee.
    void UpdateTimeline() { UpdateTimelinee(); }
    // Where the preview plays (seconds of file, or of clip when not
    // fileMode; -1 when nothing plays), shown as a line; with follow a
    // marker outside the view scrolls the view to it. Redrawn only when the
    // position changed.
    void PlaybackPosition(double position, bool follow, bool fileMode);

    // ---- Recording -----------------------------------------------------
    void StartRecording() {}
    // Stops a recording into the view and keeps what was recorded; nothing
    // records yet, so the requests are counted.
    virtual void StopRecording() { ++recordingStops; }
    void PollRec() {}
    std::int64_t recordingStops = 0;

    // ---- Events for the subclasses -------------------------------------
    virtual void ChangePosition(double) {}
    // The name of the slot file a newly loaded or pasted source replaces;
    // empty writes none.
    virtual QString getname(std::int64_t) { return QString(); }
    virtual std::int64_t GetMyIndex() { return 0; }
    virtual void ReplayPreview(bool) {}
    virtual void SetTimelineWaveform() {}
    virtual void StartedRecording() {}
    virtual void StoppedRecording() {}
    virtual void SwitchToFilePlay(bool) {}
    virtual void UpdateTimelinee() {}

    // ---- Drawing and the mouse -----------------------------------------
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A press sets the clip start at the sample under the pointer; a drag
    // sets the clip's length to the pointer.
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Makes the wave picture again from the current skin; the view draws
    // its waveform itself, so the requests are counted.
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;

    // ---- State ---------------------------------------------------------
    // 16-bit stereo frames of the source; nothing without one.
    platform::Ref<platform::MemoryBlock> SourceData;
    std::int64_t SampleRate = 44100;
    // Frames of the source.
    std::int64_t SourceLength = 0;
    // One byte (0 to 255) per 80 frames: the source's peak there.
    platform::Ref<platform::MemoryBlock> SourceWaveformData = platform::New<platform::MemoryBlock>();
    platform::Ref<Song> currentsong;
    std::int64_t InternalZoomValue = 0;
    // The loads started and the entry of the last one.
    std::int64_t fileLoads = 0;
    platform::Ref<plit> lastFileLoaded;
    // Set when the view's window takes its controls down.
    bool closed = false;
    QString name = QStringLiteral("No Sample");
    // Seconds of source.
    double length = 0;
    QString missingfiletext;
    // The decoder of the file being loaded; nothing while no file loads.
    platform::Ref<pconv> loadingfile;
    // Set while a file loads into the view; a failure during the load leaves
    // it set, so the crash handler clears it.
    bool LoadingMode = false;
    bool recording = false;
    double playPosition = -1;
    bool playFileMode = false;

protected:
    // The source from 16-bit stereo frames: clip over all of it, scrolled
    // to its start, waveform made, loop off; the timeline follows.
    void setSource(const platform::Ref<platform::MemoryBlock>& frames, std::int64_t rate);
    // Writes the source to the file of that name in "SamplerData"
    // (created when missing); nothing for an empty name or no source.
    void writeSlotFile(const QString& fileName) const;

private:
    // One step of the load: true while frames remain after it.
    bool LoadFileContinue();
    // The end of a load: the frames read become the source.
    void finishLoad();

    std::int64_t clipStart = 0;
    std::int64_t clipLength = 0;
    double fadeIn = 0;
    double fadeOut = 0;
    double loopFade = 0;
    bool isLoop = false;
    bool filePlay = false;
    std::int64_t scroll = 0;
    std::int64_t pressSample = 0;
    QString sourcePath;
    // The load under way: its frames so far, how many, and their rate.
    platform::Ref<platform::MemoryBlock> loadData;
    std::int64_t loadDone = 0;
    std::int64_t loadRate = 44100;
    // The end of the load is posted to the main thread.
    bool finishPosted = false;
};
