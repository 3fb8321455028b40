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

#endif /* VORTA_H */
