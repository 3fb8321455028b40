// The cutting of a reviewed recording into track files: reads the recording
// from the first marker on through its decoder instance, fades the start of
// track 1 in, and writes each track as AAC (the engine's encoder), 16-bit
// big-endian AIFF or 16-bit little-endian WAVE (with the engine bridge's
// header writers), one file for one track or "File 1", "File 2", ... in a
// folder for several. The run reads only what its job gives it and reports
// through its post and yield hooks, so it can run on a worker thread; the
// caller hands the result back to the main thread.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class pconv;
class recsavedialogparams;

// The recording as the run reads it: its readable length in frames, a seek
// and sequential reads of interleaved 16-bit frames of the channel count.
class TrackSource {
public:
    virtual ~TrackSource() = default;
    virtual std::int64_t frames() = 0;
    virtual void seek(std::int64_t frame) = 0;
    virtual std::int64_t read(short* samples, std::int64_t frames, std::int64_t channels) = 0;

    // The window's decoder instance onto the recording.
    static std::shared_ptr<TrackSource> of(const platform::Ref<pconv>& reader);
};

// What one run works on, fixed when it starts.
struct TrackJob {
    // The markers' positions in seconds, the end marker's last.
    QList<double> positions;
    std::int64_t formatRow = 0;
    QString formatText;
    // 0, or 1 for the AIFF pass of "AAC & AIFF".
    std::int64_t pass = 0;
    std::int64_t bitRateRow = 5;
    double fadeKnob = 0;
    std::int64_t rate = 44100;
    std::int64_t channels = 2;
    // The file of one track, the folder of several.
    platform::Ref<platform::FolderItem> destination;
    platform::Ref<recsavedialogparams> params;
    std::shared_ptr<TrackSource> reader;
};

struct TrackRunResult {
    enum Outcome {
        Done,        // every track written (or the run stopped as a success)
        Failed,      // refused or not started; the window reloads the recording
        WriteFailed, // a write broke off; the window returns to reviewing
    };
    Outcome outcome = Done;
    QList<platform::Ref<platform::FolderItem>> files;
    // The one-track destination as written (the AIFF pass renames it).
    platform::Ref<platform::FolderItem> destination;
};

class TrackProcessing {
public:
    // The frames of one block; the run yields after each.
    static constexpr std::int64_t blockFrames = 44100;

    TrackRunResult Run(const TrackJob& job);

    // Messages and progress for the main thread: the interface queue's kind
    // (7 keyed message, 9 progress maximum, 10 progress value, 11 redraw,
    // 12 timed status message), a number and a text.
    std::function<void(std::int64_t kind, std::int64_t value, const QString& text)> post;
    // Lets the main thread run.
    std::function<void()> yield;

private:
    enum class Kind { AAC, AIFF, WAVE };
    void send(std::int64_t kind, std::int64_t value, const QString& text = {}) const;
    void pause() const;
    // The file of a run of one track; nothing when the run is to stop.
    platform::Ref<platform::FolderItem> singleTarget(const TrackJob& job, platform::Ref<platform::FolderItem>& destination,
                                                     bool& stop) const;
};
