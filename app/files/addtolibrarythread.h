// The worker thread that adds queued folders to a library. Until the folder
// import runs in it, its body waits for the stop like every blank thread.
#pragma once

#include "app/files/blankthread.h"

class AddToLibraryThread : public blankthread {};
