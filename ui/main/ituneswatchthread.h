// The main window's watch of the iTunes library file: once a second, while
// the iTunes library is a source and no finished pass waits, the reader
// checks the file's date and, when it changed, reads it without taking it
// in; the main window's slow pass takes it in on the main thread. The body
// touches no interface object.
#pragma once

#include "app/files/blankthread.h"

class iTunesWatchThread : public blankthread {
protected:
    void Body() override;
};
