/* The C interface of libvorta, the Zembrio audio engine.
 *
 * Every function reports failure by its result (0, 0.0, false, an empty text
 * or a null handle); none throws. Handles are opaque and are freed only by the
 * matching export. Texts are UTF-8.
 */
#ifndef VORTA_H
#define VORTA_H

#include <stdbool.h>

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
