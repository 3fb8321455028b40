// Decoded audio files (econv), shared by name among any number of readers
// (convs), each with its own read position; recordings are decoded files of
// kind 3. This form holds what the sound system calls.
#pragma once

#include <atomic>

#include "mallocsmallards.h"

struct SC;

extern bool multipleconversionthreads_enabled;

struct econv {
    int constructor(const char* name, int kind, const void* extra);
    void continueOpen();
    // Decoding step: 1 when it decoded and the file is not finished.
    int write(int frames, int unused = -1);

    // Recorder (kind 3).
    void recinit(int sampleRate, int channels);
    int recstore(float** frames, int count, int offset);
    bool rectofile(bool force);
    void recStopFinish();
    void recchecknofirsttrack(int handle);

    bool bpmEnabled = false;
    std::atomic<float> bpm{0};
    std::atomic<bool> skipLeadingSilence{false};
};

struct convs {
    void constructor(econv* file, int outChannels);

    int outputChannels = -1;
    econv* decodedFile = nullptr;
};

// The decode-ahead list of the application: readers to decode in list order.
struct convThread {
    // One decoding step for conversion thread `thread` (0-2) on the first
    // listed file that still decodes; its index, or -1 when none did work.
    int serve(int thread);

    convs** items = nullptr;
    int count = 0;
    mutex* locks[3] = {};
};

// Conversion thread 0 of sys serves the waiting callers' files; true when it
// served one.
bool conv_serveWaitSlots(SC* sys);
