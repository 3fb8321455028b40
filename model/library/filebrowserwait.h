// What a long folder listing needs of the wait window: opening it with the
// text of the job, writing how far the listing has come into it (and
// repainting it at once, the listing does not return to the event loop),
// and closing it. The interface installs the wait window when the main
// window is built; until then a listing shows nothing.
#pragma once

#include <QString>

class FileBrowserWait {
public:
    virtual ~FileBrowserWait() = default;

    // Opens the wait window in its main-thread form, with the Ctrl+. hint.
    virtual void open(const QString& /*text*/) {}
    virtual void progress(const QString& /*text*/) {}
    virtual void close() {}
};

// The wait window installed, or one that shows nothing.
FileBrowserWait& fileBrowserWait();
// Installs it (nothing: none again) and gives the one installed before.
FileBrowserWait* setFileBrowserWait(FileBrowserWait* wait);
