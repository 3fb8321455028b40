// The main window's folder-add worker: one run walks the folders and files
// the main window queued, makes library tracks of the supported audio files
// found and hands its result back to the main thread, whose slow pass
// completes the add. The run's body is the main window's handler of the Run
// event; what the completion reads stays here after the run.
#pragma once

#include "base/files/blankthread.h"
#include "platform/ref.h"

#include <cstdint>

class FileDropParser;
class plitli;

class AddToLibraryThread : public blankthread {
public:
    // A body still running is asked to stop (the import's stop flag) and
    // waited for, so that it never outlives what it reads.
    ~AddToLibraryThread() override;

    // The playlist that receives entries for the found files; nothing adds
    // to the current library only.
    platform::Ref<plitli> Destination;
    // The row of Destination before which those entries go.
    std::int64_t destinationlistn = 0;
    // The parser of the latest run; its addeditems are the run's entries, one
    // per supported file found, in walking order.
    platform::Ref<FileDropParser> fdp;
    // How many tracks the latest run added to the current library.
    std::int64_t numimported = 0;
};
