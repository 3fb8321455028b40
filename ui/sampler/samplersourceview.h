// The sampler's source waveform view, as far as the program has it yet: the
// two operations the loading of a sample file ends with, which the loader
// asks for through the interface task queue. The view itself comes with the
// sampler.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

class plit;

class SamplerSourceView : public sc {
public:
    // Loads the sample kept under the file name in the sampler's data folder
    // (or, with a source path, from that audio file) into the view.
    virtual bool LoadSample(const QString& sourcePath, const QString& sampleFileName)
    {
        (void)sourcePath, (void)sampleFileName;
        return false;
    }
    // Applies the view's fades to its first clip's data and refreshes the
    // sampler's main view.
    virtual void Eject() {}
    // Makes the wave picture again from the current skin; the drawing comes
    // with the view, until then the requests are counted.
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;

    // Stops a recording from the microphone into the view and keeps what was
    // recorded; the view records nothing until the sampler editor exists, so
    // the requests are counted.
    virtual void StopRecording() { ++recordingStops; }
    std::int64_t recordingStops = 0;

    // Loads the entry's file into the view from the start (mode, position
    // and clip as given); until the sampler editor loads files the requests
    // are recorded: the count and the last entry.
    virtual void LoadFile(const platform::Ref<plit>& entry, std::int64_t mode, std::int64_t position,
                          const platform::Ref<platform::Object>& clip)
    {
        (void)mode, (void)position, (void)clip;
        ++fileLoads;
        lastFileLoaded = entry;
    }
    std::int64_t fileLoads = 0;
    platform::Ref<plit> lastFileLoaded;

    // Set when the view's window takes its controls down.
    bool closed = false;

    // Empties the view: "No Sample", no length, clip, rate, wave data or
    // file, and missingText as its missing-file text; redrawn unless
    // noRedraw. With deleteFile the sample's file in "SamplerData" goes too;
    // the view holds no sample file until the sampler editor loads one.
    virtual void ClearSample(bool noRedraw, bool deleteFile, const QString& missingText)
    {
        (void)deleteFile;
        name = QStringLiteral("No Sample");
        length = 0;
        missingfiletext = missingText;
        if (!noRedraw)
            Refresh();
    }
    QString name = QStringLiteral("No Sample");
    double length = 0;
    QString missingfiletext;
    // The running file-loading job, which holds a decoder instance; nothing
    // while no file loads.
    platform::Ref<platform::Object> loadingfile;
    // Set while a sample file loads into the view; a failure during the load
    // leaves it set, so the crash handler clears it.
    bool LoadingMode = false;
};
