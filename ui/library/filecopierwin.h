// The file copier window, as far as the program has it yet: its progress
// bar and its closing, which the copy run asks for through the interface
// task queue. The drawn window comes with the window itself.
#pragma once

#include "platform/ref.h"

class dtProgressBarsc;

class filecopierwin : public platform::Object {
public:
    // The progress bar, or nothing when the window has none now.
    platform::Ref<dtProgressBarsc> progress() const { return progressBar; }
    // Takes down the window's controls and closes it.
    void CloseWin()
    {
        progressBar = nullptr;
        closed = true;
    }

    platform::Ref<dtProgressBarsc> progressBar;
    bool closed = false;
};
