#include "ui/main/maw.h"

// The resume timer, the processing thread, the decks and the preview players
// are stopped and cleared here once the window has them.
void maw::PrepareToClosef() {}

void maw::PrepareToClose() {}
