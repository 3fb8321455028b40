// Decoded audio files (econv), shared by name among any number of readers
// (convs), each with its own read position.
//
// A decoded file opens its source (an audio file through the platform's
// reader, an uncompressed WAV file read directly, silence, or a recording
// made by the engine), is decoded ahead in steps of at most 8192 frames into
// 16-bit interleaved storage (RAM blocks or a temporary file), and feeds its
// waveform overviews, level analysis and BPM analysis on the way.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "core/mallocsmallards.h"
#include "core/relaxed.h"

class AudioFileReader;
class BandSplit;
class dbpmmulti;
class dispresample;
struct allocBlocks;
struct SC;

// Source kinds.
enum : int {
    kConvFile = 0,         // any audio file the platform's reader opens (a URL or path)
    kConvRecording = 3,    // a recording made by the engine
    kConvFloatWav = 7,     // 32-bit float WAV with the 44-byte canonical header
    kConvShortWav = 8,     // 16-bit WAV with the 44-byte canonical header
    kConvSilence = 10,     // 44100 Hz stereo zeros of a given length
};

constexpr int kConvStep = 8192;          // frames per decoding or reading step
// Sample rates a decoded file may have: above 1000 Hz, up to the highest
// rate audio files are made at (384 kHz), so that the analysis windows
// sized by the rate stay within their counts.
constexpr int kConvMinRate = 1001;
constexpr int kConvMaxRate = 384000;
constexpr int kConvSlots = 10000;        // reader slots of one decoded file
constexpr int kConvRefListSize = 99000;  // entries of the shared list
constexpr int kRecRingFrames = 220500;   // recorder ring per channel
constexpr int kRecHeaderBytes = 44;      // room for a WAV header in a recording file
constexpr int kRecTrackMarks = 500;

// Process-wide settings of the decoded-file module.
extern int tripledisplay_enabled;
extern bool conv_unloadrightaway;
extern int settings_loaduncompressedfilestomemory;
extern int settings_mono_autogain;
extern bool multipleconversionthreads_enabled;
// Readers alive (created minus deleted), on any thread.
extern std::atomic<int> debug_convs_created;
// The longest recording in frames. A recording's float file then stays below
// 4 GiB, so the 32-bit sizes of a WAV header can describe it.
extern const int recmaxlength;
// The application's name: the folder of the temporary files.
const char* conv_appname();

struct econv {
    econv();
    ~econv();
    econv(const econv&) = delete;
    econv& operator=(const econv&) = delete;

    int constructor(const char* name, int kind, const void* extra);

    // Opening, in two stages, under openMutex (taken by the callers).
    void open();
    void continueOpen();

    // Reading through reader slot `slot` into planar rings of ringSize frames.
    int read(float** out, int outPos, int slot, int frames, int ringSize, bool untilReadable, int outChannels);
    // Reading 16-bit interleaved frames; decodes on the caller's thread when needed.
    int read2(int slot, int frames, dbpmmulti* analyser, int16_t* out16, int outChannels);
    bool seek(int slot, int frame);
    bool enough(int frame) const;
    bool eof(int slot) const;
    int duration() const;
    // The length as far as it is known: 0 while the source gave none and
    // decoding has not reached its end. duration() plays such a file on.
    int knownDuration() const;

    // Reader references. addref answers the reader's slot, or -1 when all are taken.
    int addref();
    // Releases a reader's slot; true when the object was destroyed.
    bool removeref(int slot);
    bool noref() const;

    // Decoding step: 1 when it decoded and the file is not finished.
    int write(int frames, int unused = -1);
    void fendt();
    void closeconvhandle();
    void settings(int index, int value, double x);
    void bpmsettings(bool on, int low, int high);
    // Blocks until conversion thread 0 of the attached sound system has served
    // this file (mode 2: decoded to its end; 3: until a BPM is known; else:
    // opened and its first frames decoded). Returns at once without one.
    void waitForWrite(int mode);

    // Recorder (kind 3).
    static econv* newRecorder(int sampleRate, int channels);
    void recinit(int sampleRate, int channels);
    int recstore(float** frames, int count, int offset);
    bool rectofile(bool force);
    void recStopFinish();
    double recPositionSecs() const;
    void recaddtrack(int offset, int handle);
    void recchecknofirsttrack(int handle);

    // Waveform overviews.
    dispresample* mdispresamplemain() const { return overviews[0]; }
    dispresample* overview(int band) const;
    float dispbuf_writepos() const;
    float getstart(float fraction, float window) const;
    float getend(float fraction, float window) const;
    float correlateend(const econv* other, float at, float halfWidth, float length, float otherAt) const;

    // ---- source and decoding ----
    AudioFileReader* audioFile = nullptr;
    int sourceChannels = 0;
    int lastStatus = 0;
    int16_t* decodeBuffer = nullptr;
    int16_t* readBuffer = nullptr;
    float* floatReadBuffer = nullptr;
    float* floatDecodeBuffer = nullptr;
    // Level analysis.
    double gainWindowSum = 0;
    int gainWindowLength = 0;
    int gainWindowCount = 0;
    // Slot + 1 of the reader that last positioned the storage; 0 = the writer.
    int filePositionOwner = 0;
    std::atomic<double> peakLevel{0};
    mutex* fileMutex = nullptr;
    mutex* writeMutex = nullptr;
    mutex* openMutex = nullptr;
    bool ownsTempFile = false;
    bool keepTempFile = false;
    std::atomic<int> starved{0};
    FILE* tempFile = nullptr;
    // The temporary file's path: its reference for the application.
    char tempFileRef[1024] = {};
    FILE* floatSourceFile = nullptr;
    FILE* shortSourceFile = nullptr;
    // Each slot's reader moves its position; the audio thread asks whether it
    // reached the end meanwhile.
    Relaxed<int> readPositions[kConvSlots] = {};
    bool bpmEnabled = false;
    int bpmLow = 0, bpmHigh = 0;
    dbpmmulti* bpmAnalyser = nullptr;
    std::atomic<float> bpm{0};
    int callerHandle = 0;
    int channels = 0;
    bool threeBandDisplay = false;
    std::atomic<int> state{0}; // 0 not opened, 1 opening or failed, 2 ready
    int sampleRate = 0;
    std::atomic<float> autogainFactor{1};
    char* name = nullptr;
    int lastReleased = 0;
    std::atomic<int> framesDecoded{0};
    std::atomic<int> framesReadable{0};
    std::atomic<bool> finished{false};
    dispresample* overviews[4] = {};
    int lengthFrames = 0;
    bool lengthUnknown = false; // the source announced no length
    int sourceKind = 0;
    int uncompressedSource = 0;
    int readsSource = 0;
    std::atomic<int> usesRam{0};
    allocBlocks* ramBlocks = nullptr;
    double silenceSeconds = 0;
    float settingValues[10] = {};
    float settingFloats[10] = {};
    BandSplit* splitter = nullptr;
    int allowRam = 1;
    int noBandOverviews = 0;
    int bandOverviews = 1;

    // ---- references ----
    int references = 0;
    mutex* refMutex = nullptr;
    // Slots of live readers, so that no two readers share a position.
    bool slotTaken[kConvSlots] = {};

    // ---- recorder ----
    float* recInterleaveBuffer = nullptr;
    float* recRing[2] = {};
    std::atomic<int> recStored{0};
    std::atomic<int> recWritten{0};
    // Frames the audio threads could not store because the writer had
    // fallen a whole ring behind.
    std::atomic<int> recDropped{0};
    int recRingRead = 0;
    double rawPeak = 0;
    std::atomic<bool> skipLeadingSilence{false};
    std::atomic<int> recPaused{0};
    int* trackPositions = nullptr;
    int* trackHandles = nullptr;
    int trackCount = -1;
    float recStartValue = 0;
    int exportDeckStarted = 0;
    double loopSilentSince = 0;

private:
    FILE* storageFile() const;
    void positionStorage(int frame);
    int transfer(int frames, int frame);
    bool storeDecoded(const int16_t* frames, int count);
    bool moveRamToFile();
    void analyseLevels(const int16_t* in16, const float* inFloat, int frames);
    void destroyStorage();
};

struct convs {
    convs();
    ~convs();
    convs(const convs&) = delete;
    convs& operator=(const convs&) = delete;

    // Binds the reader to file (a reference and a slot of its own).
    void constructor(econv* file, int outChannels);
    int read(float** out, int outPos, int frames, int ringSize, bool untilReadable);
    bool seek(int frame);
    bool eof() const;
    // Drops the reference; true when that destroyed the file.
    bool removeReference();
    float autogain_get() const;
    int samplerate() const;

    int outputChannels = -1;
    int slot = 0;
    econv* decodedFile = nullptr;
    int createAllowRam = 0;
    int createNoBands = 0;
};

// The shared list of decoded files, guarded by convrefmutex.
void convref_lock();
void convref_unlock();
econv* conv_exists(const char* name);
void conv_add(econv* file);
// True when file is an entry of the list (caller holds the list's lock).
bool conv_listed(const econv* file);
// Clears every entry that points at file (caller holds the list's lock).
void conv_unlist(econv* file);

// The decode-ahead list of the application: readers to decode in list order.
struct convThread {
    convThread();
    ~convThread();
    convThread(const convThread&) = delete;
    convThread& operator=(const convThread&) = delete;

    void setItems(convs** list, int count);
    // One decoding step for conversion thread `thread` (0-2): under the
    // thread's list lock, walks the entries (with several conversion threads
    // only those whose index modulo 3 is `thread`) and gives one step of
    // 8192 frames to the first whose file still decodes. Returns that
    // entry's index, or -1 when none did work.
    int serve(int thread);

    convs** items = nullptr;
    int count = 0;
    mutex* locks[3] = {};
};

// Conversion thread 0 of sound system sys serves the two wait slots with one
// decoding step each (two for modes 2 and 3) and releases the waiters whose
// file is done. Does nothing unless sys is the attached system. Returns true
// when it served a slot.
bool conv_serveWaitSlots(SC* sys);
