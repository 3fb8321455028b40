// Batch BPM detection of a song list's selected rows: a new batch window
// gets the rows' entries in row order and starts on them.
#include "ui/main/library/playlists/selectionbpm.h"

#include "model/lists/plit.h"
#include "ui/dialogs/bpmdetectionwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"

#include <QTimer>

#include <algorithm>

using platform::Ref;

namespace {

constexpr int sweepPeriod = 500; // ms

// Never destroyed: a window still listed when the program ends must not be
// torn down after the application object and the engine have gone.
QList<Ref<BPMDetectionWin>>& running()
{
    static auto* windows = new QList<Ref<BPMDetectionWin>>();
    return *windows;
}

bool stillRuns(const BPMDetectionWin& window)
{
    return window.IsOpen() || (window.handlex != nullptr && window.lastp < window.items.size());
}

// Lets go of the windows that have finished, on the main thread's event
// loop, outside any of their own events; looks again while any runs.
void sweep()
{
    QList<Ref<BPMDetectionWin>>& windows = running();
    for (qsizetype i = windows.size() - 1; i >= 0; --i)
        if (!stillRuns(*windows[i]))
            windows.removeAt(i);
    if (!windows.isEmpty())
        QTimer::singleShot(sweepPeriod, [] { sweep(); });
}

void keep(const Ref<BPMDetectionWin>& window)
{
    const bool idle = running().isEmpty();
    running().append(window);
    if (idle)
        QTimer::singleShot(sweepPeriod, [] { sweep(); });
}

} // namespace

namespace selectionbpm {

QList<Ref<BPMDetectionWin>> RunningWindows()
{
    QList<Ref<BPMDetectionWin>> open;
    for (const Ref<BPMDetectionWin>& window : running())
        if (stillRuns(*window))
            open.append(window);
    return open;
}

} // namespace selectionbpm

void maw::CalculateSelectionBPM(bool all, const Ref<songListsc>& list)
{
    if (!list)
        return;
    const auto window = platform::New<BPMDetectionWin>();
    const bool shown = list->Selcount() > 0;
    if (shown) {
        window->Construct();
        windowmod::SetWindowCloseToCursor(*window->window());
        window->Show();
        window->Main->RefreshAll();
        window->ProgressBar1->value = 0;
        window->songtext->Text(QString());
    }
    const std::int64_t rows = list->ListCount();
    for (std::int64_t row = 0; row < rows; ++row) {
        if (!all && !list->Selected(row))
            continue;
        const Ref<plit> entry = list->plit(row);
        if (!entry)
            continue;
        // A group entry stands for its sub-entries.
        if (entry->Count > 0 && entry->Item) {
            const QList<Ref<plit>> inside = *entry->Item;
            const qsizetype count = std::min<qsizetype>(qsizetype(entry->Count), inside.size());
            for (qsizetype i = 0; i < count; ++i)
                window->Additem(inside[i]);
        } else {
            window->Additem(entry);
        }
    }
    // A window that shows nothing and queued nothing has nothing to do: it
    // goes with this call, without a batch.
    if (!shown && window->items.isEmpty())
        return;
    window->Start();
    keep(window);
}
