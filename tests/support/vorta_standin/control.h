/* The control interface of the recording stand-in engine library. The
 * stand-in defines every export of vorta.h: each call is logged with its
 * arguments, can be made to fail, and answers with a value a test chose.
 *
 * Log lines read `name(arg, arg, ...)`: integers in decimal, reals in the
 * shortest form that reads back ("0.5"), booleans "true"/"false", texts in
 * double quotes, a null pointer "null", a handle the stand-in made "#n"
 * (n counts from 1 in the order the handles were made) and any other
 * pointer "ptr".
 *
 * Results: an export whose result type is the type of its first parameter
 * answers with that argument (the chain an update returns); other pointer
 * results are new handles (each a zeroed block, never freed); texts are ""
 * unless standin_text chose one; numbers and booleans are 0 unless
 * standin_result or standin_result_at chose a value. Out-parameters (non-const
 * pointers to numbers) are left alone unless standin_output queued values.
 *
 * Tests reach these functions through the same binding as the exports
 * (platform/softlib.h), so the calls go to the one library the program
 * loaded. */
#ifndef VORTA_STANDIN_CONTROL_H
#define VORTA_STANDIN_CONTROL_H

#include "vorta.h"

/* Number of calls logged since the last standin_clear. */
VORTA_API int standin_count(void);
/* Log line of call index (0 = the first); "" outside the log. Valid until
 * the next standin_clear. */
VORTA_API const char* standin_call(int index);
/* n of a handle the stand-in made (logged as "#n"), 0 for any other
 * pointer. */
VORTA_API int standin_handle(const void* handle);
/* The calls that passed a handle after an export freed it (a name ending in
 * "_delete", "_Delete" or "_Destroy", or DestroyEffect, DeleteSamplerItem,
 * convthread_close: their first handle), as log lines, oldest first; the
 * freeing call itself is not one. standin_clear keeps them; only
 * standin_forget_freed_uses empties the list. A line is valid until then. */
VORTA_API int standin_freed_use_count(void);
VORTA_API const char* standin_freed_use(int index);
VORTA_API void standin_forget_freed_uses(void);
/* Empties the log and forgets the failures and results that were chosen. */
VORTA_API void standin_clear(void);
/* The nth call of the export from now on (1 = the next) fails after it was
 * logged: how 0 throws a std::runtime_error naming the export, how 1 answers
 * with the export's empty result (null, 0, false; a void export does
 * nothing more). */
VORTA_API void standin_fail(const char* name, int nth, int how);
/* From now on the numeric or boolean result of the export is value. */
VORTA_API void standin_result(const char* name, double value);
/* The same for the calls whose first integer argument is key (a device
 * number, say); it wins over standin_result. */
VORTA_API void standin_result_at(const char* name, long long key, double value);
/* From now on a text export answers text to the calls whose first integer
 * argument is key. */
VORTA_API void standin_text(const char* name, long long key, const char* text);
/* Queues one set of values for the out-parameters of the export's next call
 * that has none queued before it: the values go, in parameter order, into the
 * call's non-const pointers to numbers. */
VORTA_API void standin_output(const char* name, const double* values, int count);

#endif
