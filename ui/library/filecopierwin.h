// The file copier window, as far as the program has it yet: what it is
// asked to copy (the playlist's audio files, into the destination folder, as
// copies or as aliases), its steps of opening and starting, its progress
// bar and its closing, which the copy run asks for through the interface
// task queue. The drawn window and the copy run come with the window itself.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class dtProgressBarsc;
class plitli;

class filecopierwin : public platform::Object {
public:
    // 1: aliases of the audio files; 2: copies.
    std::int64_t mode = 0;
    platform::Ref<platform::FolderItem> dest;
    platform::Ref<plitli> pli;

    // Builds the window for its playlist.
    void Construct() { constructed = true; }
    void Show() { shown = true; }
    // Starts copying.
    void Start() { started = true; }

    // The progress bar, or nothing when the window has none now.
    platform::Ref<dtProgressBarsc> progress() const { return progressBar; }
    // Takes down the window's controls and closes it.
    void CloseWin()
    {
        progressBar = nullptr;
        closed = true;
    }

    platform::Ref<dtProgressBarsc> progressBar;
    bool constructed = false;
    bool shown = false;
    bool started = false;
    bool closed = false;
};
