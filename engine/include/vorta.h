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
/* The value of an ID3v2 synchsafe integer (four 7-bit groups). */
VORTA_API int cSyncSafeInt(int value);

#endif /* VORTA_H */
