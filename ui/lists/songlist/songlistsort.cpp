// The sort column and direction of the song list's view, and sorting the
// loaded rows.
#include "ui/lists/songlistsc.h"

#include "ui/lists/songlist/itemcontainer.h"

// Until the sorting step comes, the rows keep the order of the last phase.
void songListsc::LoadLastPhase_sort() { PhaseItems[4]->Item = PhaseItems[3]->Item; }
