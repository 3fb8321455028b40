// The engine bridge's module amo: the engine's sound systems and everything
// that serves them as a whole. The main system plays the master output
// device and, when the headphones share it (or the output is split), the
// headphone bus too; it owns the conversion threads. A headphone system runs
// only while the headphones have a device of their own: it plays the
// headphone bus alone and shares the main system's locks.
//
// Every operation runs on the main thread and reaches the engine through
// VORTA(name), bound at the call; a missing library or export raises
// FunctionNotFoundException, which propagates out of the operation at the
// step where it happened (the steps before stay done). An operation on a
// sound system skips a system that does not run; an operation on both serves
// the main system first; a query answers 0 or false without its system.
#pragma once

#include "platform/ref.h"
#include "vortalimits.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>

class Device;
class RecDoneWin;
class SamplerClipClass;
class compLayer;
class recsavedialogparams;
class ppla;
class recSettings;
class sc;
struct SC;
struct convs;

namespace platform {
class FolderItem;
class MemoryBlock;
} // namespace platform

namespace amo {

// ---- Sound systems, start-up and shut-down ----------------------------------

// 0 the main system, 1 the headphone system; an element is empty while its
// system does not run. A system that would not stop at the last shut-down
// stays here (see Shutdown).
inline std::array<SC*, 2> syshap{};

// The chosen master, headphone and input devices (from the settings, the
// set-up windows or the listing), nothing until chosen; and the channel pair
// of master and headphones on a four-channel device: 0 channels 1 and 2,
// 1 channels 3 and 4.
extern platform::Ref<Device> CurrentOutput;
extern platform::Ref<Device> CurrentCueOutput;
extern platform::Ref<Device> CurrentInput;
extern std::int64_t MainChannelAssignment;
extern std::int64_t CueChannelAssignment;
extern bool UseExternalMixer; // the external-mixer routing on one four-channel device
extern bool sysmonomix;       // the sound systems mix in mono
// The engine device index of the chosen devices (-1: no input device).
inline std::int64_t CurrentOutputIndexInternal = 0;
inline std::int64_t CurrentCueOutputIndexInternal = 0;
inline std::int64_t CurrentInputIndexInternal = 0;
// A headphone system runs.
inline bool CueSystemAvailable = false;
// UseExternalMixer as the last completed start took it.
inline bool initUseExternalMixer = false;
// The main system's sample rate, read back from the engine at the start.
inline std::int64_t OutputSampleRate = 44100;
// A start ran to its end.
inline bool audioStartupOK = false;
// The recording settings every review window shares; made by the first start.
extern platform::Ref<recSettings> precsetting;
// Set 1 or 2 by the playlist view for a pause row after the current song,
// read by the main window's transition check.
inline std::int64_t SetPauseAfterCurrentSongAutomated = 0;

// Prepares the engine's device layer and lists the devices; once, at start.
void PreparePA();
// Creates and starts the sound systems and brings them to the current
// settings. noWait skips the check that audio flows (the program start);
// attempt counts retries, 0 from outside. A failed check opens the audio
// set-up window and starts again, at most twice.
void Startup(bool noWait, std::int64_t attempt);
// Stops recording and microphone, closes the sound systems, waits until
// they no longer ask for output and ends them. A system that does not stop
// within 600 ticks is reported ("Issue with closing audio output") and kept
// in syshap, never ended: StillRunning tells, and a later Startup reports
// the device as still in use.
void Shutdown();
// The sound systems of an earlier run that would not stop: a running engine
// thread may still use them, so nothing frees them.
bool StillRunning();
// Ends the engine's device layer; at quit, after Shutdown. With a system
// still running the layer is left as it is (the process exits without it).
void Unprepare();

// One engine call each.
void SystemPAInit();
void SystemPAClose();
// The arguments in this order; the engine takes the mono flag
// (sysMonoMixb) before the main system.
SC* SoundSystemPAInit(std::int64_t output, std::int64_t input, std::int64_t channels, std::int64_t masterOffset,
                      std::int64_t headphoneOffset, bool split, bool externalMixer, std::int64_t frames,
                      std::int64_t rate, SC* mainSystem, bool conversionThreads);
void SoundSystemPADriverStart(SC* system);
void SoundSystemPAClose(SC* system);
SC* SoundSystemPACloseEnd(SC* system);
void soundsystemPASetOtherSystemPtr(SC* system, SC* other);

// ---- Devices and routing ------------------------------------------------------

// The usable output and input devices, in engine order, from the last listing.
extern QList<platform::Ref<Device>> OutputDevice;
extern QList<platform::Ref<Device>> InputDevice;
// The chosen devices' positions in those lists (0 when not found).
inline std::int64_t CurrentOutputIndex = 0;
inline std::int64_t CurrentCueOutputIndex = 0;
inline std::int64_t CurrentInputIndex = 0;

// Rebuild the lists and choose master and headphones (outputs) or the input.
// Devices::DeviceDict / InputDeviceDict must exist.
void GetOutputs();
void GetInputs();
// Lists the inputs again and reopens the main system's input stream.
void RestartInput();
// Output channels of the main system: 2, 4, or 0 for an assignment of 2 or
// more.
std::int64_t ChannelCount();
bool HeadphonesOK();
bool Multichannel();
bool sysMonoMixb();
std::int64_t sysMonoMixAsChans();
// The system a deck registers its player in for the master (always the
// main one) and for the headphones (nothing with the external mixer or
// without a headphone system); the deck number is not used.
SC* DeckSoundSystemHandleMainPA(std::int64_t deck);
SC* DeckSoundSystemHandleCuePA(std::int64_t deck);
// The system that plays previews: the headphone system when it runs.
SC* Previewsyshap();
// The main system's master multiband limiter 0 or 1.
void* pmbandhandle(std::int64_t number);
void CP_SC_setPtr(std::int64_t kind, std::int64_t extra, void* pointer);

// ---- Master dynamics and meters ---------------------------------------------

// The master compressor: on, and its five stored control positions (0..1).
extern bool SystemCompEnabled;
extern std::array<double, 5> SystemCompValue;

double GetLevel();
double GetCompressorValue();
double GetLimiterValue();
std::int64_t limiterMulti();
// The master limiter of every running sound system.
void SetLimiterActive(bool on);
// The value sent for a stored position: threshold, ratio, attack, release,
// gain; 0 for another index.
double SystemCompValueReal(std::int64_t index);
void UpdateSystemComp();
// The decks' read-ahead ("player buffering").
void playerBuffering();

// ---- Master equaliser and band split ----------------------------------------

// The master equaliser gains, knob positions with 0.5 neutral.
inline double systemlowvalue = 0;
inline double systemmidvalue = 0;
inline double systemmidhivalue = 0.5;
inline double systemhighvalue = 0;
// Tags each batch of the engine's global equaliser preferences.
inline std::int64_t seteqprefs_counter = 0;

// "equalizer mode" (0 bands, else parametric) and "equalizer count" (3 or 4
// knobs); setting either sends everything again.
std::int64_t equalizermode();
void equalizermode(std::int64_t mode);
std::int64_t equalizercount();
void equalizercount(std::int64_t count);
// The global preferences of the four bands; neutral 1 sends flat designs.
void cp_setEQPrefs(std::int64_t neutral);
void UpdateSystemEQPreferences();
void UpdateBandEQPreferences();
void UpdateSystemEq(bool immediate);
// -1 keeps the stored gain; the flag has no effect.
void UpdateSystemLow(double value, bool flag);
void UpdateSystemMiddle(double value, bool flag);
void UpdateSystemHigh(double value, bool flag);
void cp_bandsplit_init_global();

// ---- Output recording -----------------------------------------------------

extern bool IsRecording;
inline bool IsRecordingEditor = false;
// 1 blocks RecStart.
inline std::int64_t preventRec = 0;
// The review window RecStop opened, while it is open.
extern platform::Ref<RecDoneWin> recdonewin1;

// A bounce renders on the main system.
bool Bouncing();
// The record toggle: flag 0 starts a new series, 1 continues it; source is
// the clicked control or nothing.
void RecStart(std::int64_t flag, const platform::Ref<sc>& source);
void RecStop(bool quitOnClose, bool discard, std::int64_t mode, std::int64_t stopOpt);
void RecStopOpt(std::int64_t stopOpt);
void RecStopFormatBitRatedestName(std::int64_t format, std::int64_t bitRate,
                                  const platform::Ref<platform::FolderItem>& folder, const QString& name,
                                  const QString& afterMode);
// The review window takes the handle over; with one open already the handle
// is freed instead, so it is never lost.
void RecOpenEditor(convs* handle);
void RecDelete(convs* handle);
double GetRecPosition();

// ---- WAV and AIFF files of recordings -----------------------------------------

// The longest recording in frames, the engine's limit: a file of more frames
// is refused, since the 32-bit sizes of its header would wrap.
inline constexpr std::int64_t RecMaxFrames = VORTA_RECORD_MAX_FRAMES;

// Writes the 44-byte WAV header over the start of an existing file, its sizes
// from the file's length now: format 1 32-bit float, else 16-bit PCM;
// frames 0 lets the data size follow the file length. Nothing is written for
// nothing or a file that cannot be opened (false), nor for one whose sample
// data passes RecMaxFrames, which the user is told of (false).
bool WriteWaveHeader(const platform::Ref<platform::FolderItem>& file, std::int64_t sampleRate,
                     std::int64_t channels, std::int64_t format, std::uint32_t frames);
// The same for the 54-byte header of an AIFF file of 16-bit samples.
bool WriteAIFFHeader(const platform::Ref<platform::FolderItem>& file, std::int64_t sampleRate,
                     std::int64_t channels);
// Hands a recording or render to the review window for an uncompressed save
// (format 1 32-bit float WAV, else 16-bit WAV), under a free name in the
// folder. While a review window is open the recording is freed instead, so
// that it is never left without an owner.
void RecSaveUncompressed(convs* handle, const platform::Ref<platform::FolderItem>& folder, const QString& name,
                         const platform::Ref<compLayer>& composition, const QString& afterMode,
                         std::int64_t afterModeN, std::int64_t hidden, std::int64_t format);
void RecSaveUncompressed(const platform::Ref<recsavedialogparams>& params);

// ---- Unfinished recordings of an earlier run ---------------------------------

// The engine's recording files that an earlier run left in the audio cache
// folder, found at start.
extern QList<platform::Ref<platform::FolderItem>> recFilesPrevious;
// keep 0: saves them into a folder chosen now, as 32-bit float WAV or
// normalised 16-bit AIFF files; 1: keeps each in place as a WAV file
// ("unsavedrec_..."), which a start 42 hours later deletes.
void recFilesPreviousSave(std::int64_t keep);

// ---- Export render and effect tails ------------------------------------------

// The real-time playlist switch when the last render started.
inline bool RealtimePlaylistBeforeBounce = false;
inline std::array<std::int64_t, 2> bouncevalue{};

// Renders the automatic mix of the main playlist into a recording: mode 0
// mix export, 1 from the review window, 2 per-file export.
void StartBounce(std::int64_t mode);
// Leaves the render: reason 0 it reached its end, 1 cancelled; pauseKind the
// pause after the current song that ended it. True when it restarted the
// real-time playlist.
bool StopBounce(std::int64_t reason, std::int64_t pauseKind);
// Holds the render while on.
void BounceLock(bool on);
double BounceRate();
// Silences every effect tail still ringing after a transition.
void stopTails();

// ---- Microphone -----------------------------------------------------------

inline bool IsMic = false;
inline bool ismicnosound = false;
inline bool MicToFileStarted = false;
extern bool monomicval;

void MicStart(bool noSound);
void MicStop();
// block stays the caller's and unchanged until MicToFileStop returns.
void MicToFileStart(const platform::Ref<platform::MemoryBlock>& block, std::int64_t capacity);
std::int64_t MicToFilePosition();
std::int64_t MicToFileStop();
void SetMonoMic(bool value);

// ---- Transition state and transition-sample preview -------------------------

// The sample bytes the main system plays at transitions; kept unchanged while
// the engine holds a pointer into them.
extern platform::Ref<platform::MemoryBlock> TransitionSampleData;

void SetSoundSystemNowPlaying();
// Nothing or a main deck asks the engine; any other deck is never close.
bool IsCloseToTransition(const platform::Ref<ppla>& deck);
bool TransitionDone();
std::int64_t GetPauseAfterCurrentSong();
void SetPauseAfterCurrentSong(std::int64_t value);
// Offset play of pair 0 (main decks) or 1 (transition previews) on every
// system: cleared in the automatic modes, else set.
void SetOffsetPlayParametes(std::int64_t entry, std::int64_t deck, std::int64_t mark, std::int64_t start);
bool mauto();
void playSimpleSound(const QString& name, std::int64_t value, bool a, bool b);

// Clears the engine's sample first, then hands it a copy of the float data.
void LoadTransitionSample(const platform::Ref<platform::MemoryBlock>& data, double gain, double offset);
void CleatransiSample();
// 16-bit stereo data as float data, normalised, with the fades applied when
// asked; a new block the caller owns.
platform::Ref<platform::MemoryBlock> UpdateTransitionSampleData(const platform::Ref<platform::MemoryBlock>& data,
                                                                double unused, double fadeIn, double fadeOut,
                                                                bool applyFades);
// At least 128 frames, normalised in place; nothing for nothing.
platform::Ref<platform::MemoryBlock> NormalizeA(const platform::Ref<platform::MemoryBlock>& data);
// The data stays the caller's and unchanged while the preview plays it.
void StartPlayingTransitionSamplePreview(const platform::Ref<platform::MemoryBlock>& data, double gain,
                                         const platform::Ref<SamplerClipClass>& clip, double lengthFactor,
                                         double pitch);
void StopPlayingTransitionSamplePreview(bool keep);
// Which transition-preview place the preview system lets through: 0 both,
// 1 only place 1 (entry B), 2 only place 0 (entry A); nothing without a
// preview system.
void SetTransitionPreviewSoloMode(std::int64_t mode);
bool UpdateTransitionSamplePreview(const platform::Ref<platform::MemoryBlock>& data, std::int64_t rate);
void UpdateTransitionSamplePreviewGain(double gain);
void TransitionSamplePreviewClearLoop();
double TransitionSamplePreviewPosition();
bool isPlayingTransitionSamplePreview();

// ---- Samplers and reduced mode ------------------------------------------------

// The side-chain switch of each of the ten sampler banks.
extern std::array<bool, 10> samplersidechainval;
// Bank 0 to 9 (OutOfRangeException otherwise, before any engine call).
void SetSamplerSideChain(std::int64_t bank, bool on);
// Plays the bank on the headphones or on the main output.
void SetSamplerHeadphones(std::int64_t bank, bool on);
// Holds back the sample players of playlist entries during an export.
void smpPlayDis(bool disable);
// Hands the reduced mode to every running system.
void SCReduced();

// ---- Checks and reloads the user asks for ----------------------------------

// Asks "Stop and reload songs?" and reloads on "Yes".
void refreshloadedsongs_ask();
// Reopens the main decks' entries with fresh decoder instances: the window's
// players let go of their files, the decoder module is cleaned and
// initialised again, the main decks get their entries back, and a deck that
// played plays again from where it was. The mix mode is manual meanwhile.
void refreshloadedsongs();

} // namespace amo
