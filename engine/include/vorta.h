/* The C interface of libvorta, the Zembrio audio engine.
 *
 * Every function reports failure by its result (0, 0.0, false, an empty text
 * or a null handle); none throws. Handles are opaque and are freed only by the
 * matching export. Texts are UTF-8.
 */
#ifndef VORTA_H
#define VORTA_H

#include <stdbool.h>
#include <stdint.h>

#include "vortalimits.h"

#ifdef __cplusplus
#define VORTA_EXTERN_C extern "C"
#else
#define VORTA_EXTERN_C
#endif

#ifdef VORTA_BUILDING
#define VORTA_API VORTA_EXTERN_C __attribute__((visibility("default")))
#else
#define VORTA_API VORTA_EXTERN_C
#endif

/* ---- Device layer --------------------------------------------------------
 * System_Init must come before any device query and System_Close after the
 * last sound system has ended. Device texts stay valid until System_Close. */

/* Starts the audio device layer; returns its error code (0 = success). */
VORTA_API int System_Init(void);
/* Ends the audio device layer; returns its error code (0 = success). */
VORTA_API int System_Close(void);
/* Number of audio devices (negative: the device layer's error code). */
VORTA_API int System_GetNumDevices(void);
/* Name of the device when it has at least 2 output channels, else "". */
VORTA_API const char* System_GetOutputDeviceName(int device);
/* Largest number of output channels of the device (0 when unknown). */
VORTA_API int System_GetOutputDeviceChannelCount(int device);
/* Name of the device when it has at least 1 input channel, else "". */
VORTA_API const char* System_GetInputDeviceName(int device);
/* Whether the device belongs to an ASIO host interface. */
VORTA_API bool System_GetOutputDeviceIsAsio(int device);

/* ---- Buffer helpers ------------------------------------------------------ */

/* out[i] = in[i] / 32767, clamped to [-1, +1]. */
VORTA_API void Short2Float(short* in, float* out, int count);

/* ---- Effect chains and effects -------------------------------------------
 * A chain runs up to 50 effects in order over a stream. The application fills
 * it only between UpdateEffectChainStart and UpdateEffectChainStop, which hold
 * the chain's lock, so an audio thread never sees a half-built chain.
 * Effects are reference counted: the handle from CreateEffect holds one
 * reference and every chain slot one more; DestroyEffect releases the
 * handle's. An effect or chain released while the chain plays a tail lives
 * until the tail is over. Setters store single values; the audio thread takes
 * them up at its next block. Indices out of range (parameters 0..99, integer
 * sets 0..4, automation rows 0..1) are ignored. */

typedef struct VortaEffChain VortaEffChain;
typedef struct VortaEffect VortaEffect;

/* A new empty chain. */
VORTA_API VortaEffChain* effChain_new(void);
/* Releases the chain's effects and destroys it; while its tail plays the
 * deletion is deferred to the end of the tail. Returns 0. */
VORTA_API int effChain_del(VortaEffChain* chain);
/* Clears the history of every effect; mode 1 then keeps the chain silent
 * (passing the audio unprocessed) for 13000 frames. Returns the chain. */
VORTA_API VortaEffChain* effChain_reset(VortaEffChain* chain, int mode);
/* index 0: bypass (1 = bypassed); index 1: the chain takes no input. */
VORTA_API void effChain_setInt(VortaEffChain* chain, int index, int value);
/* Locks the chain and empties it. Returns the chain. */
VORTA_API VortaEffChain* UpdateEffectChainStart(VortaEffChain* chain);
/* Puts the effect into slot index (0..49; the chain then holds index + 1
 * slots); -1 empties the chain, 50 and above are ignored. */
VORTA_API void UpdateEffectChainIndex(VortaEffChain* chain, int index, VortaEffect* effect);
/* Unlocks the chain. */
VORTA_API void UpdateEffectChainStop(VortaEffChain* chain);

/* A new effect of type 0..19 (null for another type or a rate <= 0), with one
 * channel when mono, else two, switched off. */
VORTA_API VortaEffect* CreateEffect(int sampleRate, int type, bool mono);
/* Releases the handle's reference. Returns 0. */
VORTA_API int DestroyEffect(VortaEffect* effect);
/* Float parameter index (normally 0..1). */
VORTA_API void UpdateEffectfParam(VortaEffect* effect, int index, float value);
/* Integer parameter index of set `set`. */
VORTA_API void UpdateEffectiParam(VortaEffect* effect, int set, int index, int value);
/* Switches the effect on or off (with a short fade). */
VORTA_API void UpdateEffectEnabled(VortaEffect* effect, bool on);
/* mode 0: half the output peak since the last call (0 while faded out);
 * mode 1: the gain reduction of a "Dynam" effect; other modes 0. */
VORTA_API float GetEffectLevel(VortaEffect* effect, int mode);
/* Hold (freeze) request of the reverb types. */
VORTA_API void SetReverbHold(VortaEffect* effect, bool hold);
/* The tempo the effect's chain last handed it. */
VORTA_API float effect_GetBPM(VortaEffect* effect);
/* option 0: the effect's smoothing mode. Returns 0. */
VORTA_API int eff_setOption(VortaEffect* effect, int option, int value);
/* which 0: the inner object of the types that have one for displays and
 * presets, else null. */
VORTA_API void* eff_getptr(VortaEffect* effect, int which);
/* setting 0: only the simple types (EQ, Filter, Common) process; setting 1:
 * mono processing. The second and third arguments are not used. */
VORTA_API void setGlobalEffectPreference(int setting, int unused1, int unused2, int value);

/* Automation envelopes: two rows of up to 100 envelopes (one per float
 * parameter), edited only between eff_intm(effect, 0) and eff_intm(effect, 1). */

/* op 0 locks the effect for envelope edits, op 1 unlocks it. */
VORTA_API void eff_intm(VortaEffect* effect, int op);
/* n 1..100: envelopes 0..n-1 of the row exist (kept when present); 0 removes
 * the row. Returns 0. */
VORTA_API int eff_setPointCount(VortaEffect* effect, int row, int n);
/* option 0: the envelope follows the one-shot position (value != 0). */
VORTA_API int eff_setPointParamInt(VortaEffect* effect, int row, int index, int option, int value);
/* Has no settings yet. Returns 0. */
VORTA_API int eff_setPointParamFloat(VortaEffect* effect, int row, int index, int option, float value);
/* Room for n points in envelope index of the row. Returns 0. */
VORTA_API int eff_allocPoints(VortaEffect* effect, int row, int index, int n);
/* pointIndex -1: the envelope's range starts at x and is y long; otherwise
 * point pointIndex is (x, y), x in 0..1 of the range, y a 0..1 value. */
VORTA_API int eff_setPoint(VortaEffect* effect, int row, int index, int pointIndex, double x, double y);

/* ---- Equaliser curves -----------------------------------------------------
 * The magnitude response of exactly the filter the engine runs for one
 * equaliser band at 44100 Hz, for drawing curves. */

typedef struct deq deq;

/* A band of type 0 (low shelf), 1 (band shelf) or 2 (high shelf) at the
 * frequency (Hz), with its Q and gain (dB); null for another type. */
VORTA_API deq* EQMagnitude_Create(int type, float frequency, float q, float gain);
/* Magnitude in dB at the frequency (Hz); 0 for a null handle. */
VORTA_API float EQMagnitude_Value(deq* band, float frequency);
/* Frees the band (null is allowed); returns 0. */
VORTA_API long long EQMagnitude_Destroy(deq* band);

/* ---- Multiband limiter ----------------------------------------------------
 * A limiter handle comes from eff_getptr of a "Multiband Limiter" effect or
 * from the sound system's master limiters. Bands are 0 (low), 1 (mid) and
 * 2 (high). */

typedef struct mbandlim mbandlim;

/* Gain reduction 0..1 of the band's compressor, the largest for band -1;
 * 0 while the limiter idles in silence. */
VORTA_API float mbandlim_getf(mbandlim* limiter, int band);
/* index 0 solo of the band, 1 enabled, 2 dynamics mode, 3 microphone after
 * the limiter, 5 reduce mode, 6 automatic gain, 7..9 look-ahead of band
 * 0..2 (0 off, 1 short, 2 long). */
VORTA_API void mbandlim_parami(mbandlim* limiter, int index, int band, int value);
/* Values 0..1: 0 low crossover, 1 high crossover, then per band b (0..2)
 * 2 + 6b drive, 3 + 6b threshold, 4 + 6b attack, 5 + 6b release, 6 + 6b
 * ratio, 7 + 6b output; 20 master output, 21 averaging time, 22 high band
 * drive boost. */
VORTA_API void mbandlim_paramf(mbandlim* limiter, int index, float value);
/* Puts the chain (null clears) into slot 0 (before the band's compressor)
 * or 1 (after it) of the band; other slots do nothing. */
VORTA_API void mbandlim_setptr(mbandlim* limiter, int slot, int band, VortaEffChain* chain);

/* ---- Sound systems -------------------------------------------------------
 * A sound system plays one output device (and optionally records one input):
 * it mixes up to 40 player slots into its main, headphone and auxiliary buses
 * and runs its own threads. Order: System_Init; SoundSystem_Create (main
 * system, then a headphone system with other = the main one);
 * SoundSystem_SetOtherSysPtr on both; SoundSystem_DriverStart; ... ;
 * SoundSystem_Close on each; wait until SC_notAskingForOutput answers 1;
 * SoundSystem_CloseEnd on each (a headphone system with or before its main
 * system); System_Close. */

typedef struct SC SC;
typedef struct convs convs;
typedef struct compLayer compLayer;
typedef struct convThread convThread;

/* Opens the output stream (not started). sampleRate -1: 44100, else 48000,
 * else two channels with both pairs on channel 0 at 44100, else 48000.
 * mainChannel, cueChannel: first device channel of each pair, -1 for none.
 * framesPerBuffer 0 lets the device choose. startConversion odd starts the
 * conversion threads (the main system). monoMix: one-channel buses. other:
 * the main system of a headphone system. inputDevice is not used. Always
 * returns a system; without a usable format it has no stream and
 * SoundSystem_GetWorks stays false. */
VORTA_API SC* SoundSystem_Create(int outputDevice, int inputDevice, int deviceChannels, int mainChannel,
                                 int cueChannel, bool splitMode, bool externalMixer, int framesPerBuffer,
                                 int sampleRate, int startConversion, bool monoMix, SC* other);
/* Starts the output stream; the device layer's code (0 = success). */
VORTA_API int SoundSystem_DriverStart(SC* sc);
VORTA_API int SC_paRestartStream(SC* sc);
/* Links the headphone and the main system. */
VORTA_API void SoundSystem_SetOtherSysPtr(SC* sc, SC* other);
/* Stops and closes the streams; the threads run until SoundSystem_CloseEnd.
 * Returns 0. */
VORTA_API int SoundSystem_Close(SC* sc);
/* 1 once the output callback answered a closing system (and right after
 * SoundSystem_Close). */
VORTA_API int SC_notAskingForOutput(SC* sc);
/* Joins the threads and frees the system; returns 0. Players, chains,
 * layers and recorders it points to stay their owners'. */
VORTA_API int SoundSystem_CloseEnd(SC* sc);
/* Output rate in Hz. */
VORTA_API int SC_getOrate(SC* sc);
VORTA_API int SoundSystem_GetInputSampleRate(SC* sc);
/* Channels of the output stream (2 after the two-channel fallback). */
VORTA_API int SoundSystem_GetOutputChannels(SC* sc);
/* Whether the output callback has run since creation. */
VORTA_API bool SoundSystem_GetWorks(SC* sc);
/* Loads a 16-bit clip (sample i of channel c at samples[stride * i + c])
 * into simple sound slot 0..9, or the first free one for -1. Returns 0. */
VORTA_API int SC_setSimpleSound(SC* sc, int slot, float* ignored, short* samples, int frames, int stride,
                                int parameter);

/* Settings by number. Integer settings: 0 mix mode; 2 full-speed background
 * decoding (1); 3 conversion speed (0 fast, 1 period 5 ms, else 20 ms);
 * 4 shared-cue setting; 6 conversion slow-down divisor; 8, 9 multiband
 * limiter settings 0, 1; 10 headphone-to-main; 11 sleep (0 wake, 1 sleep,
 * 2 sleep after 15 s of silence); 12, 13 export settings; 14 levellers;
 * 15 buffered mode (0 off, 1..8 pre-render target; value2 1 shortens it);
 * 16 microphone in the pass; 17 input limiter. Other numbers do nothing. */
VORTA_API void SC_setInt(SC* sc, int number, int value, int value2);
/* 0: multiband limiters' band-sum gain; 1, 2: export settings. */
VORTA_API void SC_setf(SC* sc, int number, float value);
/* 1: sleep state (0 awake, 1 asleep, 2 auto-sleep armed); 0: last decoded
 * entry (-1 none, 0 a player or layer, n list entry n); other numbers 0. */
VORTA_API int SC_getInt(SC* sc, int number, int ignored);
/* kind 0: the composition vocoder; other kinds do nothing. Returns 0. */
VORTA_API int SC_setPtr(SC* sc, int kind, int ignored, void* pointer);
/* kind 0, 1: the main and auxiliary master multiband limiter; else null. */
VORTA_API void* SC_getPtr(SC* sc, int kind);
/* The application's settings block of mixer slot 0..39. */
VORTA_API void SC_setpplaSetting(SC* sc, int slot, void* settings);
/* Deletes every effect tail and resets the transition and slot chains. */
VORTA_API void SC_tailStop(SC* sc);
/* Composition layer slot 0..2 (null clears it). Returns 0. */
VORTA_API int SC_setCompLayers(SC* sc, int slot, compLayer* layer);
/* The decode-ahead list the conversion threads serve (null: none). Once it
 * returns, no conversion thread uses the list it replaced. Returns 0. */
VORTA_API int SC_SetConvThread(SC* sc, convThread* list);
/* The mixer lock, for changes the mixer pass must not see half done. */
VORTA_API void System_Lock(SC* sc);
VORTA_API void System_Unlock(SC* sc);

/* (Re)opens the input stream of the device (-1: none), not started;
 * inputParameter: frames the microphone waits for before it sounds. */
VORTA_API void SoundSystem_StartInput(SC* sc, int device, int framesPerBuffer, int inputParameter);
VORTA_API void SoundSystem_StopInput(SC* sc);
/* Attaches the recording behind the reader to layer recorder 0..2: mode 0
 * records the input (starting the microphone record-only when it is off),
 * mode 1 the output. */
VORTA_API void SC_setRecorder(SC* sc, int index, convs* reader, int mode);
/* Detaches layer recorder 0..2 and finishes its recording. */
VORTA_API void SC_setRecorderStop(SC* sc, int index);
/* A new recording and a reader onto it; the caller frees the reader. */
VORTA_API convs* recCreate(int rate, int channels);

/* ---- Buffer functions ---------------------------------------------------- */

/* Scales interleaved stereo so that the mean of its loudest frames (above 0.8
 * of the peak) becomes 1; returns the gain (1 for silence). */
VORTA_API float Normalize(float* samples, int frames);
/* Largest magnitude over all samples. */
VORTA_API float extFindMaxSample(float* samples, int frames, int channels);
/* out = in x gain as 16 bits, clipped to +-32767. */
VORTA_API void extNormalizeFloat2Short(float* in, short* out, int frames, int channels, float gain);
/* Fades interleaved 16-bit frames in, in place: absolute frame first + i is
 * scaled by (first + i - fadeStart) / fadeLength (0 before fadeStart) until
 * fadeStart + fadeLength. */
VORTA_API void rd_NormalizeFadeIn(short* data, int frames, int first, int fadeStart, int fadeLength,
                                  int channels);
/* The value of an ID3v2 synchsafe integer (four 7-bit groups). */
VORTA_API int cSyncSafeInt(int value);

/* ---- MIDI devices --------------------------------------------------------
 * Streams are PortMidi streams. Device indices run from 0 to
 * MIDI_GetNumDevices() - 1; for another index the name is "" and the device
 * has neither input nor output. */

VORTA_API int MIDI_Init(void);
VORTA_API int MIDI_Close(void);
VORTA_API int MIDI_GetNumDevices(void);
VORTA_API const char* MIDI_GetDeviceName(int device);
VORTA_API bool MIDI_GetDeviceHasOutput(int device);
VORTA_API bool MIDI_GetDeviceHasInput(int device);
/* Null when the device cannot be opened. */
VORTA_API void* MIDI_OpenInputDevice(int device);
VORTA_API void* MIDI_OpenOutputDevice(int device);
VORTA_API int MIDI_CloseDevice(void* stream);
/* One short message of the input: true with its three bytes, false (outputs
 * untouched) when none was delivered. */
VORTA_API bool MIDI_Poll(void* stream, int64_t* status, int64_t* data1, int64_t* data2);
/* Sends the low 8 bits of each value as one short message; PortMidi's code. */
VORTA_API int MIDI_Write(void* stream, int64_t status, int64_t data1, int64_t data2);

/* ---- Sampler and sample pads ---------------------------------------------
 * A sampler holds 40 rows of 16 pads; a sound system has ten sampler slots.
 * A pad plays interleaved stereo float data that stays the application's
 * (it must stay valid until the pad gets other data or is deleted), or its
 * own time-stretched copy of it. A pad still in a sampler's table must be
 * taken out (samp_setItem with null) before it is deleted. */

typedef struct sampler sampler;
typedef struct SamplerItem SamplerItem;

VORTA_API sampler* samp_new(void);
/* Frees the sampler (null is ignored); its pads are not deleted. */
VORTA_API void samp_del(sampler* s);
/* Puts the pad (or null) at row 0..39, column 0..15. */
VORTA_API void samp_setItem(sampler* s, int row, int column, SamplerItem* pad);
/* which 0: the clip limiter on (value != 0). */
VORTA_API void samp_setIV(sampler* s, int which, int value);
/* type 0: volume x of bank a (rows 5a .. 5a + 4); type 1 with a = 0: the
 * balance x between sampler and music (0.5 leaves both at full level). */
VORTA_API void samp_setFV(sampler* s, int a, int type, float x);
/* Puts the sampler (or null) into slot 0..9 of the sound system. Returns 0. */
VORTA_API int SC_setSampler(SC* sc, int slot, sampler* s);
/* The sampler in slot 0..9 of the sound system; null for an empty slot, a
 * slot outside 0..9 or no sound system. */
VORTA_API sampler* SC_getSampler(SC* sc, int slot);

/* A pad for data of the given sample rate. */
VORTA_API SamplerItem* CreateSamplerItem(int rate);
/* Frees the pad and its own stretched copy (null is ignored). Returns 0. */
VORTA_API int DeleteSamplerItem(SamplerItem* pad);
/* frames of interleaved stereo at rate; with stretch and tempo != 1 or
 * pitch != 0 the pad makes its own copy, tempo times as long and pitch cents
 * higher. The last 1024 frames of the data played get a fade-out (on the
 * caller's data when no copy is made). */
VORTA_API void SamplerItem_SetData(SamplerItem* pad, float* data, int frames, int rate, bool stretch, float tempo,
                                   float pitch);
/* Loops the pad with a crossfade of `seconds` at the loop point; 0: no loop. */
VORTA_API void SamplerItem_SetLoopFade(SamplerItem* pad, float seconds);
/* Starts or stops with a 512-frame fade. Stopping: mode 1 rewinds after the
 * fade, other modes stop in place. Starting: mode 2 rewinds first. immediate
 * stops at once and rewinds. */
VORTA_API void SamplerItem_PlayPause(SamplerItem* pad, bool play, int mode, bool immediate);
/* Moves to the fraction of the data (with a crossfade while playing). */
VORTA_API void SamplerItem_SetPosition(SamplerItem* pad, float fraction);
VORTA_API float SamplerItem_GetPosition(SamplerItem* pad);
VORTA_API bool SamplerItem_IsPlaying(SamplerItem* pad);
/* Playback rate (1 = the data's own speed and pitch). */
VORTA_API void SamplerItem_SetRate(SamplerItem* pad, float rate);
VORTA_API void SamplerItem_SetGain(SamplerItem* pad, float gain);
VORTA_API void SamplerItem_SetReverse(SamplerItem* pad, bool reverse);
/* Stored; nothing reads them. */
VORTA_API void SamplerItem_SetTempo(SamplerItem* pad, float tempo);
VORTA_API void SamplerItem_SetPitch(SamplerItem* pad, float pitch);
/* Whether the pad has data. */
VORTA_API bool IsSamplerItem(SamplerItem* pad);
/* which 0: how many pads of its row the sampler plays when this pad is the
 * row's first. */
VORTA_API void sampItem_setIV(SamplerItem* pad, int which, int value);
VORTA_API void sampItem_setFV(SamplerItem* pad, int index, float value);
/* In place on interleaved stereo: a fade-in over max(712, in x frames) and a
 * fade-out over max(2, out x frames) frames. */
VORTA_API void UpdateFadeInOut(float* data, int frames, float in, float out);

/* ---- Decoded files, recordings, waveforms, BPM and AAC export -----------
 * A decoded file (econv) holds one audio file decoded to 16-bit frames;
 * readers (convs) share it by name, each with its own position. Kinds:
 * 0 any audio file (a "file://" URL or a path), 3 a recording, 7 and 8
 * 32-bit float and 16-bit WAV files with the 44-byte header, 10 silence. */

typedef struct SC SC;
typedef struct econv econv;
typedef struct convs convs;
typedef struct convThread convThread;
typedef struct bbat bbat;
typedef struct aacWriter aacWriter;
typedef struct dbpm dbpm;

/* Storage: RAM blocks of unit x 60 frames within allowance bytes; files
 * that get none go to temporary files in the application's data folder. */
VORTA_API void conv_initRamMode(unsigned allowance, int unit);
VORTA_API void conv_freeRamMode(void);
/* which 0: copy uncompressed WAV files to RAM; 1: mono level analysis. */
VORTA_API int SetConverterSetting(int which, int value);
/* which 0: a file is destroyed as soon as its last reader goes. */
VORTA_API void conv_setConvOption(int which, int unused, int value);
/* which 0: the new file may use RAM blocks; 1: no band overviews. */
VORTA_API int conv_setParamInt(convs* reader, int which, int value);

/* The module and its shared list. setappname names the folder of the
 * temporary files. */
VORTA_API void conv_module_init(void);
VORTA_API void conv_module_uninit(void);
VORTA_API void conv_module_setsys(SC* sys);
/* Destroys unreferenced files: those of name, or (name null) those released
 * at least minutes ago (-1: all). */
VORTA_API void conv_module_clean(int minutes, const char* name);
VORTA_API int conv_module_isUsed(const char* name);
VORTA_API void setappname(const char* name);
VORTA_API int multipleconversionthreads_enabled_set(int on);
VORTA_API int convrun_debug_get(int which);
VORTA_API void SetTripleDisplayValue(int which, int value);
VORTA_API int debug_convs_set(int which);
VORTA_API int debug_convs_get(int which);
/* A temporary file name in a new 1024-byte block (no file is made); the
 * caller gives the block back with debug_cstring_release. */
VORTA_API char* debug_cstring_test(void);
/* Frees a block debug_cstring_test returned; null is ignored. */
VORTA_API void debug_cstring_release(char* text);

/* Readers. The order: conv_createInstance, conv_setParamInt, conv_create,
 * settings, conv_create_finish (mode 0/1: opened, 2: decoded to the end,
 * 3: until a BPM is known; null when the file failed), conv_create_add
 * when *isNew was 1. extra: a double of seconds for kind 10. */
VORTA_API convs* conv_createInstance(void);
VORTA_API int conv_create(convs* reader, const char* name, int kind, int unused, int* isNew, const void* extra);
VORTA_API convs* conv_create_finish(convs* reader, int mode, int destroyIfFailed);
VORTA_API void conv_create_add(convs* reader);
VORTA_API convs* conv_refer(econv* file);
VORTA_API econv* conv_refer2(convs* reader);
VORTA_API void conv_delete(convs* reader);
/* Seconds of a file by name, without decoding it; 0 when it cannot open. */
VORTA_API float conv_createduration(const char* name, int kind, int* rate);
VORTA_API float conv_getduration(convs* reader);
VORTA_API int conv_getsamplerate(convs* reader);
VORTA_API int conv_getChannels(convs* reader);
VORTA_API float convs_progress(convs* reader);
VORTA_API float convs_duration(convs* reader);
VORTA_API int convs_durationsamples(convs* reader);
VORTA_API int convs_type(convs* reader);
VORTA_API bool convs_done(convs* reader);
VORTA_API float convs_getbpm(convs* reader, bool unused);
VORTA_API bool convs_seek(convs* reader, int frame);
/* Reads 16-bit interleaved frames of outChannels channels (decoding on the
 * caller's thread when needed); returns the frames read. */
VORTA_API int convs_readtobuffer(convs* reader, short* out, int frames, int outChannels);
VORTA_API void convs_settings(convs* reader, int index, int value, double x);
VORTA_API void convs_bpmsettings(convs* reader, bool on, int low, int high);
VORTA_API void convs_setrbhandle(convs* reader, int handle);
/* The path of the file's temporary file (empty when it has none); keep 1:
 * the file survives the decoded file. */
VORTA_API const char* convs_getFilePtr(convs* reader, int keep);
/* op 0: closes the temporary file. */
VORTA_API int convs_closeFileHandleTemp(convs* reader, int op);

/* The decode-ahead list: readers the conversion threads decode in order. */
VORTA_API convThread* convthread_open(void);
VORTA_API void convthread_close(convThread* list);
VORTA_API void convthread_setItems(convThread* list, convs** readers, int count);

/* Recordings. */
VORTA_API double convs_recDuration(convs* reader);
VORTA_API double econv_recDuration(econv* file);
VORTA_API int convs_rec_getnumtracks(convs* reader);
VORTA_API int convs_rec_trackposition(convs* reader, int i);
VORTA_API int convs_rec_trackhandle(convs* reader, int i);

/* Waveform overviews: band 0 the whole signal, 1-3 the three bands. */
VORTA_API void convs_dispbuf_setint(convs* reader, int band, int which, int value);
VORTA_API void convs_dispbuf_setfloat(convs* reader, int band, int which, float seconds);
VORTA_API void convs_dispbuf_seek(convs* reader, int band, float seconds, float rate);
VORTA_API void convs_dispbuf_renormalize(convs* reader, int band, float rate);
VORTA_API float convs_dispbuf_value(convs* reader, int band);
VORTA_API float convs_dispbuf_floatf(convs* reader, int band, int which);
VORTA_API float convs_dispbuf_curmax(convs* reader, int band);
VORTA_API float convs_dispbuf_curwrite(convs* reader, int unused);
VORTA_API float convs_getstart(convs* reader, float fraction, float window);
VORTA_API float convs_getend(convs* reader, float fraction, float unused, float window);
VORTA_API float convs_correlateend(convs* reader, convs* other, float at, float halfWidth, float length,
                                   float otherAt);

/* Band split crossover frequencies (index 0-2), and its calibration tables. */
VORTA_API void SetTripleDisplayFrequency(int index, float hz);
VORTA_API int bandsplit_init_global(void);

/* BPM detection of one window of length samples. */
VORTA_API dbpm* dbpm_create(int rate, int length, int channels);
VORTA_API void dbpm_delete(dbpm* d);
VORTA_API void dbpm_filter(dbpm* d, const short* interleaved, int start, int frames);
VORTA_API double dbpm_complete(dbpm* d);

/* Batch BPM analysis of up to n readers, which the batch then owns. */
VORTA_API bbat* bbat_new(int n);
VORTA_API void bbat_additem(bbat* batch, convs* reader);
VORTA_API void bbat_bpmsettings(bbat* batch, int low, int high);
VORTA_API int bbat_start(bbat* batch);
VORTA_API int bbat_posit(bbat* batch);
VORTA_API double bbat_bpm(bbat* batch, int i);
/* Both stop the run, wait for its thread and delete the batch. */
VORTA_API void bbat_cancel(bbat* batch);
VORTA_API void bbat_delete(bbat* batch);

/* AAC export: a new file name in folder (which must not exist), 16-bit
 * interleaved input at sampleRate, AAC-LC at 44100 Hz and kbps. Null when
 * the file cannot be made. */
VORTA_API aacWriter* Convert2AACOpen(int sampleRate, int kbps, const char* folder, const char* name,
                                     int channels);
/* Returns 0 when written. */
VORTA_API int Convert2AACProcessBlock(aacWriter* writer, const short* frames, int count);
VORTA_API int Convert2AACClose(aacWriter* writer);

/* ---- Reverb model: presets and comb display -----------------------------
 * `model` is the reverb model of a "Reverb HC" effect, from eff_getptr(effect,
 * 0). The application writes the cells of every preset between one begin and
 * one done; processing waits meanwhile. A null model does nothing. */

/* Holds the model for the set-up; the second argument is not used. */
VORTA_API void revmodel_lfoSetupbegin(void* model, int unused);
/* Preset cell [preset 0-13][group 0-6][row 0-29][column 0-49] as a double or an
 * int; cells outside the table are ignored. */
VORTA_API void revmodel_lfoSetupd(void* model, int preset, int group, int row, int column, double value);
VORTA_API void revmodel_lfoSetupi(void* model, int preset, int group, int row, int column, int value);
/* Rebuilds the current preset from the cells and releases the model. */
VORTA_API void revmodel_lfoSetupdone(void* model, int unused);
/* Combs in use, and one comb's level 0..1 for the display (0 for a null model
 * or a comb outside 0..29). */
VORTA_API int revmodel_combDispCount(void* model);
VORTA_API float revmodel_combDispValue(void* model, int comb);

/* ---- Tempo modes ---------------------------------------------------------
 * Globals that every tempo-mode unit reads; set them before players are
 * created, and again whenever the preferences change. */

/* what 0: the pause fade time in seconds; what 1: faded pause on (value > 0).
 * Other values of what do nothing. */
VORTA_API void tempoModeGlobalSetting(int what, float value);
/* Measures the start-up delay of the time-pitch unit once, at engine start,
 * before any deck plays (the application calls it with 44100, 2). Returns 0. */
VORTA_API int global_austretch_init(int sampleRate, int channels);

/* ---- Deck players ---------------------------------------------------------
 * A player (BC) plays one decoded file on a deck, a prelisten or an editor
 * player, through three play items that read ahead of its position. Before
 * players are created the application sets the fade globals
 * (setBCGlobalSetting 0 and 1), the play item buffering (BC_buffering 0 and
 * 1) and the equaliser globals (tripleq_bandsplit_mode, SetEQPrefs,
 * SetTripleDisplayFrequency); a player copies them when it is built.
 * Positions, loop points and lengths are frames of the player's file.
 * Handles are not checked, except by player_delete and GetDeckLevel. */

typedef struct BC BC;
typedef struct econv econv;
typedef struct pplaSetting pplaSetting;

/* lengthFrames is not used; plain: no tempo stage, equaliser, spectrum or
 * limiter; mono: one channel; direct: renders straight into the caller's
 * buffers; secondary: no limiter, a fast automatic gain. */
VORTA_API BC* player_create(int lengthFrames, int fileRate, int outputRate, bool plain, bool mono, bool direct,
                            int secondary);
/* Null is ignored. */
VORTA_API void player_delete(BC* player);
/* Each play item takes a reader of its own on the reader's decoded file
 * (none for null); the reader stays the caller's. */
VORTA_API void BC_setConv(BC* player, convs* reader);
VORTA_API bool BC_getIsActive(BC* player);
VORTA_API void MutexLock(BC* player);
VORTA_API void MutexUnlock(BC* player);
/* 0: ring length of each play item created afterwards, seconds of its file;
 * 1: refill threshold as a fraction of the ring (at least 2205 frames). */
VORTA_API void BC_buffering(int index, float value);

/* Transport. play 1 play, 0 pause, -1 keep; position -1: the current one;
 * itemLoop: the new item's own loop length (-1 keep, 0 none); fadeSeconds:
 * 0 default fades, positive a jump crossfade, negative every fade of the
 * command. */
VORTA_API void player_controls(BC* player, int play, int position, int itemLoop, float fadeSeconds);
VORTA_API void player_controls_play(BC* player);
VORTA_API void player_controls_stop(BC* player);
/* A paused player spins up over frames output frames; a playing one slows
 * down to a stop; a second brake during a slow-down spins it up again. */
VORTA_API void player_brake(BC* player, int frames);
VORTA_API void SetReverse(BC* player, bool on);
/* kind 0: playing; 4: playing (its own loop aside); others: playing and no
 * jump pending. */
VORTA_API bool player_state_playing(BC* player, int kind);
VORTA_API bool player_state_playinga(BC* player);
VORTA_API bool player_state_playingf(BC* player);
/* The audible position, corrected for the tempo stage and the output. */
VORTA_API int player_state_positiondisplay(BC* player);
VORTA_API void BC_resetPlay(BC* player);
VORTA_API void BC_resetPlayZero(BC* player);

/* Loops. mode 2 adjusts a playing loop (small length changes at once, the
 * rest at the next repeat); mode 1 forces the loop while a crossfade runs. */
VORTA_API void player_loopin(BC* player, int start, int mode, float length, float crossfadeFraction);
VORTA_API void player_loopout(BC* player);
/* which 0: crossfade as a fraction of the loop length; 1: value > 0 lets the
 * loop fall silent at its end. */
VORTA_API void player_loopParam(BC* player, int which, float value);
/* In half loops, applied at the next render step. */
VORTA_API void ShiftLoopRight(BC* player, int n);
VORTA_API void ShiftLoopLeft(BC* player, int n);
/* The length shrinks by 0.5^(n / 2) (once the end is ahead of the position)
 * or grows by 2^(n / 2). */
VORTA_API void LoopHalve(BC* player, int n);
VORTA_API void LoopDouble(BC* player, int n);
VORTA_API bool player_state_loopactive(BC* player);
VORTA_API int GetLoopLength(BC* player);
VORTA_API int GetLoopStart(BC* player);
/* Whether the current item repeats its own loop; kind -1 any, else its play
 * flag must equal kind. */
VORTA_API bool player_state_loopwithin(BC* player, int kind);
/* Entry 0..199 of the loop list (seconds); other indices are ignored. */
VORTA_API void BC_updateLoopList(BC* player, int index, float startSeconds, float lengthSeconds);
VORTA_API int GetIsLoopExit(BC* player);
VORTA_API int GetIsLoopStart(BC* player);
VORTA_API int ReadPosition(BC* player);
VORTA_API void ExitLoop(BC* player);
/* Returns once no render pass holds the player. */
VORTA_API void UnloopSearchPosition(BC* player);
/* Releases the player mutex, which the caller must hold. */
VORTA_API void SeekLoopSearchPosition(BC* player);

/* Gains, fades, filters and equaliser. */
/* Returns true when the fade-out start goes from a set value to -1. */
VORTA_API bool SetAutomixProperties(BC* player, int fadeOutStart, int fadeOutLength, int fadeInLength, int fadeKind,
                                    int mixOutPoint, float fadeOutKnee, float fadeOutKneeDepth, float fadeInKnee,
                                    float fadeInKneeLevel, int nextStart);
VORTA_API void UpdateRecDoneFades(BC* player, int start, int length);
VORTA_API void player_controls_autogain(BC* player, bool on);
VORTA_API float GetDisplayLastAmixGain(BC* player);
VORTA_API float CalculateFadeOutGain(BC* player, float progress);
VORTA_API float CalculateFadeInGain(BC* player, float progress);
/* pan 0..1, 0.5 centre; now: no glide. */
VORTA_API void SetDeckPan(BC* player, bool now, float pan);
/* position 0..1, 1 open. */
VORTA_API void SetLowpassParameters(BC* player, bool on, float position, float resonance);
VORTA_API void SetHighpassParameters(BC* player, bool on, float position, float resonance);
/* band 0 low, 1 mid-low, 2 mid-high, 3 high; value 0..1, 0.5 (or neutral)
 * flat; instant: no glide. */
VORTA_API void SettripleqGain(BC* player, int band, bool neutral, bool instant, float value);
VORTA_API void SettripleqPreferences(BC* player, int band, float freq1, float q1, float mix1, float freq2, float q2,
                                     float mix2);
/* The design band 0..3 of the player's equaliser holds, as given to
 * SettripleqPreferences: design[0..5] = freq1, q1, mix1, freq2, q2, mix2.
 * 0, or -1 (nothing written) for a bad band, a null argument or a player
 * without an equaliser. */
VORTA_API int GettripleqPreferences(BC* player, int band, float* design);
VORTA_API void SetSpectrumBypass(BC* player, bool bypass);
/* Band 0..18 relative to the overall level, 0..1. */
VORTA_API float GetEqualizerSpectrum(BC* player, int band);
/* The sweep filters and the spectrum stop for good. */
VORTA_API void SetNoEqualizerSpectrum(BC* player);
/* Peak since the last call; 0 for a null player. */
VORTA_API float GetDeckLevel(BC* player);

/* Settings. which 0: play-in fade (s); 1: play-out fade (s), which also sets
 * how long a pausing player goes on rendering. */
VORTA_API void setBCGlobalSetting(int which, float value);
/* which 0 (index 0): stretch type; 1 channel mode (1 = mono sum); 2 playback
 * reset; 3 loop list mode; 4 frames to skip; 5 no automix fades in reverse;
 * 6 microphone input on/off; 7 microphone delay (ms). */
VORTA_API void BC_setIVal(BC* player, int which, int index, int value);
/* which 0 jump crossfade (s); 1 file BPM; 2 fade-in start (s); 3, 4 silent
 * gate A, B point (s, -1 off); 5 gate ramp. */
VORTA_API void BC_setfval(BC* player, int which, float value);
/* 0.1..10. */
VORTA_API void SetRate(BC* player, float rate);
VORTA_API void SetGain(BC* player, int unused, float gain);
/* Below 1 the volume is stored raised to the power 1.5. */
VORTA_API void SetVolume(BC* player, int unused, float volume);
/* tempo factor (1 = unchanged) and pitch (semitones). */
VORTA_API void SetTempo(BC* player, bool on, float tempo, float pitch);
VORTA_API void SetBypass(BC* player, bool on);
/* Parameters of the player's tempo-mode unit 0. */
VORTA_API void BC_tempoMode_setParamI(BC* player, int unit, int row, int index, int value);
VORTA_API float BC_tempoMode_setParamF(BC* player, int unit, int row, int index, float value);
VORTA_API void Deck_SetReduced(BC* player, bool on);
VORTA_API void SetHasTransitionPreviewFilter(BC* player);
/* Sample start which (0, 1) = the file's end + secondsFromEnd. */
VORTA_API void deck_setSampleStuff(BC* player, int which, float secondsFromEnd, float value);
VORTA_API void DeckSyncPlay(void);
/* values[start .. start + count - 1] = 0; returns count. */
VORTA_API unsigned FillWithZero(short* values, unsigned start, unsigned count);

/* The settings block of a mixer slot (SC_setpplaSetting). */
VORTA_API pplaSetting* pplaSetting_new(void);
/* Null is ignored. */
VORTA_API void pplaSetting_delete(pplaSetting* block);
/* which 0: crossfader position 0..1; 1: third gain. */
VORTA_API void pplaSetting_setfval(pplaSetting* block, int which, float value);
/* which 0: the slot player's output limiter on; 1: second switch. */
VORTA_API void pplaSetting_setival(pplaSetting* block, int which, int value);

/* Recording of the player's output: a reader onto the new recording (null
 * while one runs); stop answers the finished recording (null without). */
VORTA_API convs* BC_recStart(BC* player);
VORTA_API econv* BC_recStop(BC* player);

/* ---- Three-band equaliser preferences -------------------------------------
 * Read when an equaliser is built (mode and band count) and whenever the
 * design counter changes (designs). */

/* what 0: band-split mode on (value != 0); 1: 3 or 4 bands. Returns 0. */
VORTA_API int tripleq_bandsplit_mode(int what, int value);
/* The design of band type (0 low, 1 mid-low, 2 mid-high, 3 high): stage 1
 * and 2 frequency (Hz), Q and mix; counter is stored for every type. */
VORTA_API void SetEQPrefs(int type, int counter, float freq1, float q1, float mix1, float freq2, float q2,
                          float mix2);

/* ---- Mixing: automix hand-over, transition samples, further decks, levels,
 * recording and bounce ------------------------------------------------------
 * Mixer slots have fixed roles: 0 and 1 the main decks (the now-playing
 * slot plays the current entry), 2 and 3 the transition preview decks, 4 to
 * 11 prelisten players, 15 to 17 decks C to E, 18 and 19 the transition-
 * sample decks, 20 to 24 headphone copies of 15 to 19, 30 the preview's
 * transition-sample deck. The engine starts the next main deck itself on
 * the frame at which the current deck passes its mix-out point
 * (SetAutomixProperties); the application polls SoundSystem_TransitionDone
 * and then swaps the roles with SoundSystem_SetNowPlaying. Buffers handed
 * over stay the application's and must stay valid while the engine may use
 * them. Setters of single values take effect at the next block. */

/* current 0 or 1: the main slot of the current deck (others are ignored);
 * also rearms the transition sample. Returns 0. */
VORTA_API int SoundSystem_SetNowPlaying(SC* sc, int current);
/* Registers the player in mixer slot 0..39 (null clears it). Returns 0. */
VORTA_API int SoundSystem_SetDeckStructure(SC* sc, int slot, BC* player);
VORTA_API int SoundSystem_ClearDeckStructure(SC* sc, int slot);
/* Transition preview deck i (0, 1): slot i + 2. Returns 0. */
VORTA_API int SoundSystem_SetTransitionPreviewStructure(SC* sc, int i, BC* player);
VORTA_API int SoundSystem_ClearTransitionPreviewStructure(SC* sc, int i);
/* Prelisten player i: slot i + 4. Returns 0. */
VORTA_API int SoundSystem_SetPreviewStructure(SC* sc, int i, BC* player);
VORTA_API int SoundSystem_ClearPreviewStructure(SC* sc, int i);
/* Non-zero: the next deck is not started and the transition ends without
 * it. */
VORTA_API void SoundSystem_SetPauseAfterCurrentSong(SC* sc, int mode);
VORTA_API int SoundSystem_GetPauseAfterCurrentSong(SC* sc);
/* The current deck is within three seconds (132300 frames) of its fade-out
 * start or mix-out point. */
VORTA_API bool SoundSystem_IsCloseToTransition(SC* sc);
/* The current deck is past its fade-out, the next one past its fade-in and
 * the transition sample has finished. */
VORTA_API bool SoundSystem_TransitionDone(SC* sc);
/* Offset play of pair 0 (main slots 0, 1) or 1 (preview slots 2, 3): deck
 * `target` of the pair starts at file frame `start` once the other passes
 * frame `trigger`; oneShot disarms the pair after the first start. */
VORTA_API int SoundSystem_SetOffsetPlayParameters(SC* sc, int pair, int target, int trigger, int start,
                                                  bool oneShot);
/* Disarms the pair (its one-shot flag stays). Returns 0. */
VORTA_API int SoundSystem_ClearOffsetPlayParameters(SC* sc, int pair);

/* The transition sample: interleaved stereo, played at gain from `offset`
 * seconds after the current deck's fade-out start, once per transition. */
VORTA_API int SoundSystem_LoadTransitionSample(SC* sc, float* data, int frames, float gain, float offset);
VORTA_API int SoundSystem_ClearTransitionSample(SC* sc);
/* Solo of the transition previews: 1 silences preview deck 0, 2 deck 1,
 * others neither. Returns 0. */
VORTA_API int SoundSystem_SetTransitionPreviewSoloMode(SC* sc, int mode);
/* The transition sample's preview pad on the headphones: a new pad for the
 * data (interleaved stereo at rate, stretched by tempo and pitch), with its
 * gain and loop fade (s), replacing the one before. Returns 0. */
VORTA_API int SoundSystem_StartPlayingTransitionSamplePreview(SC* sc, float* data, int frames, int rate, float gain,
                                                             float loopFade, float tempo, float pitch);
/* fade: the pad fades out and rewinds and stays; else it is deleted.
 * Returns 0. */
VORTA_API int SoundSystem_StopPlayingTransitionSamplePreview(SC* sc, bool fade);
/* The playing pad takes new data when it reaches 1024 frames past the pad's
 * position (true); shorter data fades the pad out over 1025 frames (false).
 * False without a pad. */
VORTA_API bool SoundSystem_UpdateTransitionSamplePreview(SC* sc, float* data, int frames, float rate);
VORTA_API void SoundSystem_UpdateTransitionSamplePreviewGain(SC* sc, float gain);
/* The pad's loop is switched off. Returns 0. */
VORTA_API int SoundSystem_TransitionSamplePreviewClearLoop(SC* sc);
VORTA_API bool SoundSystem_IsPlayingTransitionSamplePreview(SC* sc);
/* 0..1; 0 without a pad. */
VORTA_API float SoundSystem_GetTransitionSamplePreviewPosition(SC* sc);

/* kind 0: slot effect chain [a][b] (rows: 0, 1 main decks, 2 master, 3
 * microphone, 4 samplers, 5..9 slots 15..19 and 20..24, 30 slot 30); kind 1:
 * transition chain of set a (0 main, 1 preview), deck b, chain c; mode 1
 * lets the replaced chain ring out its tail (the engine then ends it).
 * Returns 0. */
VORTA_API int SC_setEffChain(SC* sc, int kind, int a, int b, int c, VortaEffChain* chain, int mode);

/* Master dynamics and equaliser. */
/* Gain reduction of the master limiter(s), 0..1. */
VORTA_API float SoundSystem_GetLimiterValue(SC* sc);
/* Gain reduction of the master compressor(s), 0..1; 0 while it is off. */
VORTA_API float SoundSystem_GetCompressorValue(SC* sc);
VORTA_API void SoundSystem_SetLimiterActive(SC* sc, bool on);
/* property 0 threshold, 1 ratio, 2 attack (s), 3 release (s), 4 makeup
 * gain. Returns 0. */
VORTA_API int SoundSystem_SetCompressorProperty(SC* sc, int property, bool on, float value);
/* The design of a master equaliser band (as SetEQPrefs). Returns 0. */
VORTA_API int SoundSystem_SettripleqPreferences(SC* sc, int band, float freq1, float q1, float mix1, float freq2,
                                                float q2, float mix2);
/* band 0 low, 1 mid-low, 2 mid-high, 3 high; value 0..1, 0.5 (or neutral)
 * flat; instant: no glide. */
VORTA_API void SoundSystem_SettripleqGain(SC* sc, int band, bool neutral, bool instant, float value);
/* Stored only. */
VORTA_API void SoundSystem_SetReduced(SC* sc, bool reduced);
/* Sampler slot 0..9 plays only while enabled (or on a 4-channel device). */
VORTA_API void SoundSystem_SetSamplerEnabled(SC* sc, int slot, bool on);
/* The master is compressed against sampler slot 0..9. */
VORTA_API void SoundSystem_SetSamplerSideChain(SC* sc, int slot, bool on);

/* Levels. The master level below 1 is applied raised to the power 1.5. */
VORTA_API void SoundSystem_SetMasterLevel(SC* sc, float level);
/* instant: no ramp. Return 0. */
VORTA_API int SoundSystem_SetHeadphoneLevel(SC* sc, bool instant, float level);
/* Crossfader level of slot 0..16. */
VORTA_API int SoundSystem_SetCrossfaderLevel(SC* sc, int slot, bool instant, float level);
/* The slot 0..16 goes to the headphones. */
VORTA_API void SoundSystem_SetHeadphoneActive(SC* sc, int slot, bool on);
VORTA_API void SoundSystem_SetMaster2HeadphoneMix(SC* sc, float amount);
/* The gain the music is ducked to while the microphone is mixed. */
VORTA_API void SoundSystem_SetTalkover(SC* sc, float gain);
/* Master peak since the last call (with an external mixer the larger of
 * master and headphones). */
VORTA_API float SoundSystem_GetMasterLevel(SC* sc);

/* Microphone. Returns 1. */
VORTA_API int SoundSystem_MicStart(SC* sc, bool recordOnly);
VORTA_API void SoundSystem_MicStop(SC* sc);
VORTA_API void SoundSystem_SetMicGain(SC* sc, float gain);
/* The microphone fades to silence over 15435 frames and stays silent. */
VORTA_API void SoundSystem_MicFadeOutBeforeStop(SC* sc);
/* Frames of that fade left (1 once it has ended). */
VORTA_API int SoundSystem_MicGetFadeOutRemaining(SC* sc);
VORTA_API void SoundSystem_SetMonoMic(SC* sc, bool mono);
/* Records the microphone as interleaved 16-bit stereo into the buffer of
 * `frames` frames, which stays valid until the stop returns. Returns 1. */
VORTA_API int SoundSystem_MicToMemoryStart(SC* sc, short* buffer, int frames);
/* Frames written. */
VORTA_API int SoundSystem_MicToMemoryStop(SC* sc);
VORTA_API int SoundSystem_MicToMemoryGetPosition(SC* sc);
/* Peak (16-bit units) since the last call. */
VORTA_API float SoundSystem_MicToMemoryGetLevel(SC* sc);

/* Recording of the output. waitForSound: the recording starts with the
 * first sound; markerFraction: the fraction of a fade-in after which a
 * hand-over marks a new track. A second start while the first waits for
 * sound starts it at once (true); while it records, false. */
VORTA_API bool SoundSystem_RecordStart(SC* sc, bool waitForSound, float markerFraction);
/* Finishes the recording (everything recorded is in its file) and returns
 * a reader onto it, which the caller frees; null without a recording. */
VORTA_API convs* SoundSystem_RecordStop(SC* sc);
/* Frames in the recording's file so far. */
VORTA_API int SoundSystem_GetRecordPosition(SC* sc);
/* Bounce: on starts a recording (unless one runs) and lets conversion
 * thread 0 render the mix into it faster than real time, with no output,
 * until the transition is done; off writes what was rendered to the file
 * and pauses the recording (take it with SoundSystem_RecordStop). */
VORTA_API void SoundSystem_SetBounceMode(SC* sc, bool on);
VORTA_API bool SC_IsBouncing(SC* sc);
/* Rendered seconds per second of real time. */
VORTA_API float SC_BounceRate(SC* sc);
/* The bounce pauses while locked. */
VORTA_API void SoundSystem_LockBounce(SC* sc, bool locked);
/* The output is silent and the engine threads idle while off. Returns 0. */
VORTA_API int SoundSystem_SetOff(SC* sc, bool off);

/* ---- Eight-band engines ---------------------------------------------------
 * An engine handle comes from eff_getptr of a "ZA Rovore" effect (the
 * eight-band engine) or of a "Vo Rezezu" effect (the reduced engine). */

/* Creates the cache of band alignments that every eight-band engine shares.
 * Call once at start-up, before creating effects or tempo modes. Returns 0. */
VORTA_API int EWB_init(void);
/* which 0: the eight-band time-stretch mode runs two bands instead of four
 * (value 1); which 1: it processes in mono (value non-zero). Other values of
 * which change nothing; the other arguments are not used. */
VORTA_API void setGlobalEWBPreference(int which, int unused1, int unused2, int value, double unused3);
/* Display level 0..1 of band 0..7 of an eight-band engine, relative to a
 * scale that slowly follows the levels read; 0 for a null handle. */
VORTA_API float ew_dispValue(void* engine, int band);
/* The same for a reduced engine. */
VORTA_API float du_DispValue(void* engine, int band);

/* ---- Composition layers ---------------------------------------------------
 * A composition (compLayer) plays and renders a document of parts; a part is
 * a stack of layers (one audio file each) kept as a pair of halves (clPartAB:
 * half 0 and half 1, one of them current), so that the next pass of a part,
 * or the next part, starts on the exact frame where the current one ends.
 * A sound system mixes a composition put into one of its slots
 * (SC_setCompLayers). Numbered setters ignore numbers they do not know; no
 * export of this section reports an error but a refused part count. Times
 * arrive in seconds.
 *
 * Rebuilding the structure of a playing composition, in this order:
 * complayer_noallocation_for_memoryobjects(c, 0, 1); compLayer_setNoOutputBusy
 * (c, 1); compLayer_mut; compLayer_listBuffers; part count (setting 0), layer
 * counts (setting 3), compLayer_setLayer with null and the stream information
 * of every layer of both halves, part and layer settings; compLayer_sub(c, 3);
 * compLayer_listBuffersPost; compLayer_mutun; compLayer_setNoOutputBusy(c, 0);
 * effect chains (compLayer_setptr); complayer_noallocation_for_memoryobjects
 * (c, 0, 0). Taking it out of a sound system: SC_setCompLayers(sc, slot, null)
 * then compileLayers_disconnectUnits. */

typedef struct compVocoder compVocoder;
typedef struct metronome metronome;
typedef struct clPart clPart;
typedef struct clPartAB clPartAB;
typedef struct clLayer clLayer;
typedef struct clStreamInfo clStreamInfo;
typedef struct companalyzer companalyzer;

/* Life cycle and structure. channels 1 or 2. */
VORTA_API compLayer* compLayer_new(int channels, int sampleRate);
/* Ends a running render; take the composition out of every sound-system
 * slot first. Null is ignored. */
VORTA_API void compLayer_delete(compLayer* comp);
/* Every half drops its buffers and players; all players go back. */
VORTA_API void compLayer_listBuffers(compLayer* comp);
VORTA_API void compileLayers_disconnectUnits(compLayer* comp);
/* Reclaims players and tempo units no layer holds. Returns 0. */
VORTA_API int compLayer_listBuffersPost(compLayer* comp);
VORTA_API int compLayer_releaseActivePlayersMemory(compLayer* comp, int ignored);
VORTA_API int complayer_openingNewclFile(compLayer* comp, int ignored, int ignored2);
/* value non-zero: the memory pass hands out and takes back no players. */
VORTA_API int complayer_noallocation_for_memoryobjects(compLayer* comp, int ignored, int value);
/* value non-zero: blocks render silence and leave the parts alone. */
VORTA_API int compLayer_setNoOutputBusy(compLayer* comp, int value);
VORTA_API void compLayer_mut(compLayer* comp);
VORTA_API void compLayer_mutun(compLayer* comp);
VORTA_API void compLayer_mut_output(compLayer* comp);
VORTA_API void compLayer_mutun_output(compLayer* comp);
/* half 0 or 1 by position. A null player detaches the old one's buffers. */
VORTA_API void compLayer_setLayer(compLayer* comp, int part, int layer, int half, BC* player);
VORTA_API void compLayer_setLayerStreamInfo(compLayer* comp, int part, int layer, int half, clStreamInfo* info);
VORTA_API void compLayer_setLayerStreamInfoNoIndex(clLayer* layer, clStreamInfo* info);
/* n 0: the layer's first (automated) chain, 1: its second. */
VORTA_API clLayer* compLayer_setLayerEffectChainNoIndex(clLayer* layer, int n, VortaEffChain* chain);
VORTA_API int compLayer_partAboutToDelete(clPart* half);
/* The selected layer's player in the given half of the current part; null
 * for a non-zero flag or without parts. */
VORTA_API BC* compLayer_getBCHandle(compLayer* comp, int flag, int half);
VORTA_API int compLayer_setDebugOption(compLayer* comp, int which, int value);
/* which 0: wide buffer length (frames, <= 0 off); 1: mute and solo make
 * halves skip layers; 10 (a 0): stored only. */
VORTA_API void setCompLayer_globalSetting(int which, int a, int value);
VORTA_API int fjxn6666(void);

/* Commands: 0 play/pause the current part; 1 stop and cue the selected part;
 * 2 play the selected part from its start; 3 make the current part current
 * again; 4 stop all; 5 stop all and reset; 6 jump to 1.8 s before the end of
 * the current part; 7 the same on its last play. */
VORTA_API void compLayer_sub(compLayer* comp, int command);
/* Settings 0..29 and 50 (16 and 17 take their value from index): 0 part
 * count (above VORTA_COMPOSITION_MAX_PARTS refused: -1, nothing changes);
 * 1 select and make current; 2 selected layer; 3 layer count of part
 * index (above VORTA_COMPOSITION_MAX_LAYERS refused: -1, nothing changes);
 * 4 play mode; 5 repeat mode; 6 render repetitions; 7 render layer
 * (-1 all); 8 clip limiter; 9 to headphones; 10 part cue mode; 11 direct
 * output; 12 dry render; 13 select part; 14 reset part; 15 ring path (0, 1,
 * 2 seconds); 16 render without file; 17 render length limit (frames); 18
 * timeline rate; 19 fade effect mode; 20 minimal smoothing; 21 layer tails;
 * 22 player automatic gain; 23 layer tempo from the part; 24 mute; 25 manual
 * mode; 26 small blocks; 27 no auto-cue; 28 metronome part sync; 29
 * metronome; 50 run the memory pass. Returns 0, -1 for a refused count. */
VORTA_API int compLayer_setint(compLayer* comp, int n, int index, int ignored, int value);
/* 0 crossfader 0..1; 1 master volume; 2 jump to a fraction of the current
 * part; 3 metronome volume; 4 headphone level. */
VORTA_API void compLayer_setf(compLayer* comp, int n, int ignored, int ignored2, float x);
/* 0 counter of the current part; 1 current part; 2 playing tests by sub; 3
 * rendering; 4 play number; 5 position in the current part; 6 -1. */
VORTA_API int compLayer_getint(compLayer* comp, int n, int sub, int index, int value);
/* 0 position, 1 duration (seconds); 2 automation position; 3 level of the
 * current part; 4 part length over automation length; 5 position for the
 * fraction x; 6 clip limiter reduction. */
VORTA_API float compLayer_getf(compLayer* comp, int n, int which, int variant, float x);
/* n 0: an effect chain (kind 0 master, 1 part, 2 and 3 the layer's two);
 * n 3: the background player (a BC or null). */
VORTA_API void compLayer_setptr(compLayer* comp, int n, int kind, int part, int layer, int half, void* pointer);
/* n 0: index 2 the part pair, 0 or 1 that half; 1: the layer object at index
 * of the half; 2: the multiband limiter; 3: the metronome. */
VORTA_API void* compLayer_getptr(compLayer* comp, int n, int part, int index, int half);

/* Rendering. mode 0 the whole composition, 1 the current part, 2 the current
 * part with its own end handling. Poll compLayer_getint type 3 for the end;
 * then compLayer_sub(comp, 4) and clRender_finish, which hands over the
 * recording as a reader (free it with conv_delete; null without one). */
VORTA_API int clRender_start(compLayer* comp, int mode);
/* type 2: seconds rendered; 1: expected seconds; otherwise the fraction
 * done. repeats and mode -1: the composition's own. */
VORTA_API float clRender_Progress(compLayer* comp, int type, int repeats, int mode);
VORTA_API convs* clRender_finish(compLayer* comp);
/* Stops the render and waits for its thread. Returns 0. */
VORTA_API int clRender_cancel(compLayer* comp);

/* Parts and layers (handles from compLayer_getptr). All return 0. */
/* index 0 plays (repeats + 1), 1 disabled, 2 cue part, 3 automation across
 * all plays. */
VORTA_API int clPart_setI(clPart* part, int index, int ignored, int ignored2, int value);
/* index 9 longest fade (s, set first), 0 fade-in, 1 fade-out (fractions of
 * it), 2 length (s), 3 gain, 4 BPM, 6 automation length (s). */
VORTA_API int clPart_setf(clPart* part, int index, int ignored, int ignored2, float value);
VORTA_API float clPart_getf(clPart* part, int index, int ignored, int ignored2);
VORTA_API int clPart_setcompVocoder(clPart* part, compVocoder* vocoder);
VORTA_API int clPart_partmutlo(clPart* part);
VORTA_API int clPart_partmutun(clPart* part);
/* Moves the layer's player to seconds and plays it; mode 1 leaves a paused
 * layer alone. */
VORTA_API int clPart_setLayerPlaPosition(clPart* part, int layer, int mode, float seconds);
/* index 0 solo, 1 mute, 2 skip, 3 automation loop in beats. */
VORTA_API int clLayer_setint(clLayer* layer, int index, int ignored, int ignored2, int value);
/* index 0: automation loop in seconds. */
VORTA_API int clLayer_setFloat(clLayer* layer, int index, int ignored, int ignored2, float value);
VORTA_API int clPartAB_getCounter(clPartAB* pair, int whole, int flip);
VORTA_API int clPartAB_setCounter(clPartAB* pair, int ignored, int value);

/* Layer stream information: the reader of the layer's decoded file (not
 * owned) and its numbered settings. Real indices 0-2, 32 EQ bands; 3, 4
 * filter; 6 gain; 8 pan; 9-11 silence points; 12 volume; 13 start (s); 16
 * BPM; 17-22 tempo and rate; 28-30 loop. Integer indices 5 filter type; 7
 * mute volume; 14 time-stretch type; 23-26 pitch; 27 loop on; 31 reverse;
 * 33 mono. All return 0. */
VORTA_API clStreamInfo* clStreamInfo_Create(void);
VORTA_API int clStreamInfo_Delete(clStreamInfo* info);
VORTA_API int clStreamInfo_SetConverter(clStreamInfo* info, convs* reader);
VORTA_API convs* clStreamInfo_getConvHandle(clStreamInfo* info);
VORTA_API int clStreamInfo_SetParam_Int(clStreamInfo* info, int index, int value);
VORTA_API int clStreamInfo_SetParam_Double(clStreamInfo* info, int index, double value);
/* row 0..3, index 0..98. */
VORTA_API int clStreamInfo_SetParam_TempoMode_Double(clStreamInfo* info, int row, int index, double value);
/* row 0..3, index 0..20. */
VORTA_API int clStreamInfo_SetParam_TempoMode_Int(clStreamInfo* info, int row, int index, int value);
VORTA_API int clStreamInfo_updated(int ignored);

/* Replaces the metronome's click by frames of 16-bit mono samples at rate
 * (resampled and normalised); null samples restore the generated click. */
VORTA_API int metronome_setSoundData(metronome* m, short* samples, int rate, int frames);

/* The vocoder: mode 0 the multiband envelope vocoder (input A the carrier,
 * B the modulator), mode 1 the multiply mode. Parameters are (row 0..19,
 * column 0..49) cells; writes outside are ignored. A part (clPart_
 * setcompVocoder) or a sound system (SC_setPtr kind 0: decks C and D) feeds
 * it. All return 0. */
VORTA_API compVocoder* compVocoder_create(void);
/* Detach it from its host first; null is allowed. */
VORTA_API int compVocoder_delete(compVocoder* vocoder);
VORTA_API int compVocoder_setMode(compVocoder* vocoder, int mode);
VORTA_API int compVocoder_setParamF(compVocoder* vocoder, int row, int column, float value);
VORTA_API int compVocoder_setParamI(compVocoder* vocoder, int row, int column, int value);
/* A change of the value resets the vocoder's running state. */
VORTA_API int compVocoder_setEnabled(compVocoder* vocoder, int enabled);

/* The silence analyzer: per part, compAnalyzer_inputClPart_reset, then
 * compAnalyzer_inputClPart until it returns 0, then read the markers (list 0
 * positions in frames from 1, list 1 kinds: 0 sound, 1 silence starts). Keep
 * the composition out of playback meanwhile. Parameters (seconds or levels):
 * 0 averaging window, 1 silence threshold, 2 reset threshold (negative:
 * automatic), 3 sound threshold, 4 longest pre-roll, 5 start threshold
 * (negative: automatic), 6 shortest silence, 7 shortest sound, 8 longest
 * sound (s), 9 longest sound (minutes, added), 10 longest wait, 11 shift
 * back. */
VORTA_API companalyzer* compAnalyzer_create(int sampleRate);
VORTA_API int compAnalyzer_delete(companalyzer* analyzer);
VORTA_API int compAnalyzer_reset(companalyzer* analyzer);
VORTA_API int compAnalyzer_inputClPart_reset(companalyzer* analyzer, clPart* part);
VORTA_API int compAnalyzer_inputClPart(companalyzer* analyzer, clPart* part);
VORTA_API int compAnalyzer_setParamF(companalyzer* analyzer, int index, int ignored, float value);
VORTA_API int compAnalyzer_setParamInt(companalyzer* analyzer, int index, int ignored, int value);
VORTA_API int compAnalyzer_getCount(companalyzer* analyzer);
VORTA_API unsigned compAnalyzer_getParamUInt(companalyzer* analyzer, int list, int index);
VORTA_API float compAnalyzer_getParamF(companalyzer* analyzer, int index, int ignored);

#endif /* VORTA_H */
