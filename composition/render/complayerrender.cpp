// A composition's render: how it starts from the document's commands and
// from the render dialog, the engine settings of each pass, the selection
// that makes the engine render the right part, the move from one pass to
// the next (one per part, per layer index, or both), the progress queries,
// the cancel and the wind-up. The end of a pass is found by the document's
// timer; what becomes of its audio is in complayerrenderresults.cpp.
#include "composition/complayer.h"

#include "base/dialogs/messageboxes.h"
#include "composition/complayermod.h"
#include "composition/render/renderwindows.h"
#include "model/bridge/bouncewin.h"
#include "model/bridge/mainwindowrequests.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t renderTimerPeriod = 800;
constexpr std::int64_t normalTimerPeriod = 39;

// Selects a row of one of the editor's lists, as a click would: the
// document follows the new current folder, part or layer.
void selectRenderRow(const compLayer& d, std::int64_t list, std::int64_t row)
{
    if (const Ref<compLayerList> shown = d.list(list))
        shown->listn(row, true);
}

constexpr std::int64_t partRows = 0;
constexpr std::int64_t layerRows = 1;
constexpr std::int64_t folderRows = 4;

// The engine mode of a render mode: 2 and 6 render the current part, 3 and
// 4 the current part with its own end handling.
std::int64_t engineRenderMode(std::int64_t mode)
{
    switch (mode) {
    case 2:
    case 6:
        return 1;
    case 3:
    case 4:
        return 2;
    default:
        return mode;
    }
}

} // namespace

void compLayer::menurender(std::int64_t what)
{
    if (what == 0) {
        renderWindows().openDialog(*this);
        return;
    }
    const Ref<compLayerPart> part = Curp();
    if (what == 1) {
        if (!part || !DocSaved())
            return;
        partBeingRendered = part;
        renderSeparateTracks = 0;
        renderStart(3, 1);
    } else if (what == 2) {
        if (!part)
            return;
        const Ref<complayerLayer> layer = part->selLayer();
        if (!layer || layer->disabledv == 1 || !DocSaved())
            return;
        partBeingRendered = part;
        LayerBeingRendered = layer;
        renderSeparateTracks = 2;
        renderStart(4, 1);
    }
}

void compLayer::renderStart(std::int64_t mode, std::int64_t repeats)
{
    rendermode = mode;
    if (mode == 1 || mode == 3 || mode == 4) {
        const Ref<compLayerPart> part = Curp();
        if (!part)
            platform::throwMissingObject();
        if (part->lenSecs() == 0) {
            Globals::MessD(QStringLiteral("Unable to render, length is 0"), 0);
            return;
        }
    }
    if (PartCountDisabledOrZero() == 0) {
        Globals::MessD(QStringLiteral("Unable to render, no valid parts"), 0);
        return;
    }
    if (mode == 0 && PartCountDisabledOrZero() == 1) {
        // One valid part renders as that part alone. Its folder is selected
        // first, as the passes of several parts do.
        const std::int64_t first = firstEnabledPartZero();
        if (playfolderonly() != 1 && nfolds() > 1)
            selectRenderRow(*this, folderRows, PartsDSPNTofoldn(first));
        selectRenderRow(*this, partRows, PartsDSPNToCurfoldPartN(first));
        rendermode = 1;
    }
    renderrepeatcount = repeats;
    if (rendermode == 0 || rendermode == 2) {
        const std::int64_t first = firstEnabledPartZero();
        if (first == -1)
            return;
        // The first valid part may lie in a later folder: its own folder
        // and its row there are selected, not the first folder's row of
        // its position over all folders.
        if (nfolds() > 1 && playfolderonly() != 1)
            selectRenderRow(*this, folderRows, PartsDSPNTofoldn(first));
        selectRenderRow(*this, partRows, PartsDSPNToCurfoldPartN(first));
    }
    if (renderSeparateTracks == 1) {
        selectRenderRow(*this, layerRows, 0);
        renderLayerListN = 0;
    }
    renderListN = 0;
    if (const Ref<compLayerPart> current = Curp()) {
        const std::vector<Ref<compLayerPart>> shown = partDSPArr();
        const auto at = std::find(shown.begin(), shown.end(), current);
        renderListN = at == shown.end() ? 0 : std::int64_t(at - shown.begin());
    }
    renderStartListN = listN();
    renderStartM();
}

void compLayer::renderStartM()
{
    stopAll();
    if (rendermode == 0) {
        const std::int64_t first = firstEnabledPartZero();
        if (nfolds() > 1 && playfolderonly() != 1)
            selectRenderRow(*this, folderRows, PartsDSPNTofoldn(first));
        selectRenderRow(*this, partRows, PartsDSPNToCurfoldPartN(first));
    }
    CuePart(false, 0);
    Cp_setInt(6, 0, 0, renderrepeatcount);
    std::int64_t onlyLayer = -1;
    if (renderSeparateTracks == 1)
        onlyLayer = renderLayerListN;
    else if (renderSeparateTracks == 2)
        onlyLayer = Curp() ? Curp()->listn() : -1;
    Cp_setInt(7, 0, 0, onlyLayer);
    Cp_setInt(12, 0, 0, rendermode == 4 ? 1 : 0);

    // The progress window's counters: the layers the render covers, and
    // the running number of this pass among them.
    renderLayerCountInfo = 0;
    const std::vector<Ref<compLayerPart>> shown = partDSPArr();
    const bool onePart = rendermode == 1 || rendermode == 6;
    for (std::int64_t n = 0; n < std::int64_t(shown.size()); ++n) {
        if (onePart && n != renderListN)
            continue;
        if (n == renderListN)
            renderListNInfo = renderLayerCountInfo;
        if (shown[std::size_t(n)]->disabledv != 1)
            renderLayerCountInfo += shown[std::size_t(n)]->layerCount();
    }
    renderListNInfo += renderLayerListN;

    cp_clRender_start(engineRenderMode(rendermode));
    renderingUI = true;
    bouncewin::Cl_construct(this);
    mainwindow::timerPeriod = renderTimerPeriod;
}

void compLayer::renderContinue()
{
    const std::vector<Ref<compLayerPart>> shown = partDSPArr();
    const std::int64_t last = std::int64_t(shown.size()) - 1;
    const auto partAt = [&](std::int64_t n) { return n >= 0 && n <= last ? shown[std::size_t(n)] : nullptr; };
    const auto selectPass = [&](std::int64_t layerRow) {
        if (nfolds() > 1 && playfolderonly() != 1)
            selectRenderRow(*this, folderRows, PartsDSPNTofoldn(renderListN));
        selectRenderRow(*this, partRows, PartsDSPNToCurfoldPartN(renderListN));
        selectRenderRow(*this, layerRows, layerRow);
    };

    if (renderSeparateTracks == 1) {
        const Ref<compLayerPart> current = Curp();
        std::int64_t lastLayer = current ? current->layerCount() - 1 : -1;
        if (rendermode == 0)
            for (const Ref<compLayerPart>& part : shown)
                if (part->disabledv != 1)
                    lastLayer = std::max(lastLayer, part->layerCount() - 1);
        while (renderLayerListN < lastLayer) {
            ++renderLayerListN;
            const bool skipsDisabled = rendermode == 1 || rendermode == 2;
            if (skipsDisabled && current && renderLayerListN < current->layerCount() &&
                current->layer[std::size_t(renderLayerListN)]->disabledv == 1)
                continue;
            selectPass(renderLayerListN);
            renderStartM();
            return;
        }
    }
    if (rendermode != 2 || renderListN >= last) {
        renderPost1();
        return;
    }
    do {
        ++renderListN;
    } while (renderListN <= last &&
             !(partAt(renderListN)->disabledv == 0 && partAt(renderListN)->lenSecs() > 0 &&
               partAt(renderListN)->layerCount() > 0));
    if (renderListN > last) {
        if (nfolds() > 1 && PlayFolderOnlyt == 0)
            selectRenderRow(*this, folderRows, 0);
        else
            selectRenderRow(*this, partRows, 0);
        renderPost1();
        return;
    }
    renderLayerListN = 0;
    selectPass(0);
    renderStartM();
}

void compLayer::renderPost1()
{
    bouncewin::Closeme();
    mainwindow::timerPeriod = normalTimerPeriod;
    if (complayermod::compLayerRenderWinopen)
        renderWindows().closeDialog();
}

bool compLayer::rendering() { return xh != nullptr && Cp_getint(3, 0, 0, 0) != 0; }

double compLayer::renderProgress() { return cp_clRender_Progress(0, 0, 0); }

double compLayer::renderProgressSecs() { return cp_clRender_Progress(2, 0, 0); }

double compLayer::renderDurationSecs(std::int64_t mode, std::int64_t repeats)
{
    return cp_clRender_Progress(1, repeats, mode);
}

void compLayer::renderCancel()
{
    clRender_cancel();
    subpartofmain = nullptr;
    renderFinish(1);
    renderingUI = false;
}
