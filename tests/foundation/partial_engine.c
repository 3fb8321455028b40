/* An engine library with only two exports: the others are missing. */
#include "vorta.h"

VORTA_API int System_Init(void) { return 0; }
VORTA_API int System_Close(void) { return 7; }
