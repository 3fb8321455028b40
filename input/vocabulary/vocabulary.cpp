#include "app/settings/prefs.h"

// The action vocabulary registers nothing yet.
void pprefs::kregvocabulary() {}
