// The batch BPM window: it gives one audio reader per entry to the engine's
// batch analysis, which runs on an engine thread of its own, polls it every
// 1400 ms and writes each BPM found into the entry's song, showing the
// title and BPM of the latest song done and the progress. It closes itself
// once every entry is done, a second after it first saw that; Cancel and
// any close stop the analysis. Once handed to the batch, the readers are
// the batch's, which frees them.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>
#include <memory>
#include <vector>

class dtProgressBarsc;
class genbutsc;
class labelsc;
class pgui;
class plit;
class windowm;
struct bbat;
struct convs;
namespace platform {
class Timer;
}

class BPMDetectionWin : public platform::Object {
public:
    // The window hidden, its canvas locked, its controls made and its timer
    // running (idle until Start).
    BPMDetectionWin();
    ~BPMDetectionWin() override;

    // Unlocks, builds and draws the canvas.
    void Construct();
    void Show();
    // Queues the entry, unless it has a BPM and existing BPMs are kept, or
    // its file cannot be opened.
    void Additem(const platform::Ref<plit>& entry);
    // Starts the batch over the queued readers.
    void Start();
    // Ends the batch, if one runs, and lets go of the canvas.
    void Cancel();
    // Applies the result to entry `index`.
    void ProcessResult(std::int64_t index, double bpm);
    // One poll of the batch.
    void Timer1_Action();
    // Places the controls on the canvas.
    bool Main_adders();
    void cancelbutton_UpActionValid();
    // The close request: stops the batch; never refuses.
    bool Event_cancelClose(bool quitting);
    bool IsOpen() const;
    windowm* window() const { return win.get(); }

    QList<platform::Ref<plit>> items;
    std::vector<convs*> pconv;
    bbat* handlex = nullptr;
    std::int64_t lastp = 0;
    std::int64_t closeticks = 0;
    std::int64_t delaysavedb = 0;

    platform::Ref<pgui> Main;
    platform::Ref<labelsc> songtext1;
    platform::Ref<labelsc> songtext;
    platform::Ref<labelsc> resulttext;
    platform::Ref<dtProgressBarsc> ProgressBar1;
    platform::Ref<genbutsc> cancelbutton;
    platform::Ref<platform::Timer> Timer1;

private:
    void releaseCanvas();
    std::unique_ptr<windowm> win;
    bool canvasReleased = false;
};
