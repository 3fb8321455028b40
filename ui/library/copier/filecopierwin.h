// The playlist file copier: a small window with a caption, a progress bar
// and "Cancel", and its worker thread, which puts the audio files of one
// playlist into a new folder inside the chosen one, as copies (mode 2) or
// as symbolic links to the files where they lie (mode 1). A playlist folder
// gets one sub-folder per child playlist, at any depth. Files are named
// "NN Artist - Title.ext" after the entry's position; entries whose file
// cannot be found are reported afterwards under "File Not Found:". Nothing
// that exists is ever replaced.
//
// The opener sets mode, dest and pli, then calls Construct, Show and Start.
// The worker touches no window: it posts its redraws, messages and the
// final close to the interface update queue. Each run has its own window;
// a running window keeps itself alive until its worker has ended and the
// window has closed.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class blankthread;
class DWindowBar;
class dtProgressBarsc;
class labelsc;
class plitli;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts

class filecopierwin : public platform::Object {
public:
    static constexpr int windowWidth = 337;
    static constexpr int windowHeight = 145;

    filecopierwin();
    ~filecopierwin() override;

    // 1: symbolic links to the audio files; 2: copies; any other value
    // creates nothing.
    std::int64_t mode = 0;
    platform::Ref<platform::FolderItem> dest;
    platform::Ref<plitli> pli;

    // Builds the canvas, sets the caption for the mode and draws once.
    void Construct();
    void Show();
    // Starts the worker and returns at once; a window runs only once.
    void Start();
    // Shows the text in the second caption line.
    void Update(const QString& text);
    // Takes the canvas down and closes the window (main thread).
    void CloseWin();

    // The worker's steps: one playlist into a new folder inside folder, and
    // one handled entry counted for the progress bar.
    void Dothis(const platform::Ref<plitli>& playlist, const platform::Ref<platform::FolderItem>& folder);
    void incpos();
    // The Cancel button: the worker stops after the entry in hand.
    void cancelb_UpActionValid() { gancelled = true; }

    // The progress bar, or nothing once the window has closed.
    platform::Ref<dtProgressBarsc> progress() const { return progressBar; }
    windowm* window() const;
    // Whether the worker is still running.
    bool running() const;

    std::atomic<bool> gancelled{false};
    std::int64_t maxer = 0;
    std::int64_t poser = 0;
    QString missingstrang;
    bool msgg = false;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> text;
    platform::Ref<dtProgressBarsc> progressBar;
    platform::Ref<labelsc> text2;
    platform::Ref<dialogparts::Button> cancelb;
    platform::Ref<blankthread> threaded;

    bool constructed = false;
    bool shown = false;
    bool started = false;
    bool closed = false;

private:
    void Layout();
    void CreateControls();
    void Main_adders();
    void threaded_Run();

    std::unique_ptr<dialogparts::Frame> win;
};
