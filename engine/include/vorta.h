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
/* A temporary file name in a new 1024-byte block (no file is made). */
VORTA_API char* debug_cstring_test(void);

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

#endif /* VORTA_H */
