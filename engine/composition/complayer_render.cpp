// Rendering a composition to a recording faster than real time, on a thread
// of its own: the whole composition, the current part, or the current part
// with its own end handling, optionally one layer, repeated.

#include <algorithm>

#include "composition/clpart.h"
#include "composition/complayer.h"
#include "core/common76.h"
#include "core/dcomp.h"
#include "decode/conv.h"
#include "effects/effchain.h"
#include "effects/mbandlim.h"
#include "vorta.h"

namespace {

void* clRenderRun(void* composition)
{
    auto* comp = static_cast<compLayer*>(composition);
    comp->renderRun();
    comp->rendering = false;
    return nullptr;
}

// A render thread is joined once: by cancel, by the hand-over of the
// recording, by the next render or by the composition's end.
void joinRenderThread(compLayer* comp)
{
    if (!comp->renderThreadLive)
        return;
    pthread_join(comp->renderThread, nullptr);
    comp->renderThreadLive = false;
}

} // namespace

int compLayer::reset()
{
    if (masterChain != nullptr) {
        masterChain->reset();
        masterChain->fadeOut = 0;
    }
    for (clPartAB* pair : parts)
        pair->reset_wmut();
    return nParts;
}

void compLayer::renderStart(int mode)
{
    joinRenderThread(this);
    mutlo(mainLock);
    renderCancel = false;
    renderRepeatsDone = 0;
    renderModeSetting = mode;
    mutlo(fillLock);
    rendering = true;
    mutun(fillLock);
    reset();
    for (clPartAB* pair : parts)
        for (clPart* h : pair->parts)
            h->allPlaying = -1;
    multibandLimiter->reset();
    limiter->reset();
    renderedFrames = 0;
    if (renderNoFile == 0) {
        // A recording that was never handed over is replaced.
        if (renderFile != nullptr)
            delete renderFile;
        renderFile = econv::newRecorder(sampleRate, channels);
        if (renderFile != nullptr)
            renderFile->skipLeadingSilence = false;
    }
    if (nParts > 0)
        currentHalf(curPart)->playPause_wmut(false);
    bkFilePlayPauseAccordingTo();
    if (pthread_create(&renderThread, nullptr, clRenderRun, this) == 0)
        renderThreadLive = true;
    else
        rendering = false;
    mutun(mainLock);
}

void compLayer::renderRun()
{
    while (write() != 0)
        if (renderCancel)
            return;
    if (renderCancel)
        return;
    // A render may start before the fill thread's memory pass has given the
    // parts their players (right after the structure push, or with no sound
    // system running the passes): the render runs that pass itself, now
    // that the layers' files are decoded, and starts the current part again
    // when the start found no player to play.
    memoryObjects();
    if (nParts > 0) {
        clPart* h = currentHalf(curPart);
        if (h->paused_wmut(0))
            h->playPause_wmut(false);
    }
    int made = kRenderBlock;
    int memoryPart = curPart;
    while (made > 0) {
        // The memory pass keeps only the parts near the current one: it
        // follows the current part as the render moves on.
        if (curPart != memoryPart) {
            memoryPart = curPart;
            memoryObjects();
        }
        while (fill() == 1 && !renderCancel) {
        }
        if (renderCancel)
            break;
        clearBuf(renderBlock, channels, kRenderBlock);
        made = outputMake(renderBlock, kRenderBlock);
        if (renderMaxFrames > 0) {
            if (renderMaxFrames < renderedFrames)
                made = 0;
            renderedFrames += made;
        }
        if (renderNoFile == 0 && renderFile != nullptr) {
            if (made > 0)
                renderFile->recstore(renderBlock, made, 0);
            while (renderFile->rectofile(true)) {
            }
        }
        if (renderCancel)
            break;
    }
    reset();
}

float compLayer::renderProgress(int type, int repeats, int mode)
{
    const float rendered = renderFile != nullptr ? static_cast<float>(renderFile->recStored.load()) / sampleRate : 0;
    if (type == 2)
        return rendered;
    const int n = repeats != -1 ? repeats : renderRepeats;
    const int m = (mode != -1 ? mode : renderMode()) != 0 ? 1 : 0;
    float total = 0, tail = 0;
    const int first = m == 0 ? 0 : curPart.load();
    const int last = m == 0 ? nParts - 1 : curPart.load();
    for (int i = first; i <= last && i < nParts; ++i) {
        const clPart* h = currentHalf(i);
        float d = static_cast<float>(h->len()) / sampleRate;
        if (m == 0 || n == 1)
            d *= h->nPlays;
        total += d;
        if (i == last)
            tail += h->fadeOutFrames / sampleRate;
    }
    if (type == 1)
        return total * n + tail;
    const float t = total * renderRepeats + tail;
    return t == 0 ? 0 : rendered / t;
}

// ---- Exports ----------------------------------------------------------------

VORTA_API int clRender_start(compLayer* comp, int mode)
{
    comp->renderStart(mode);
    return 0;
}

VORTA_API float clRender_Progress(compLayer* comp, int type, int repeats, int mode)
{
    return comp->renderProgress(type, repeats, mode);
}

VORTA_API convs* clRender_finish(compLayer* comp)
{
    // The thread has ended by itself (the application saw rendering clear)
    // or was cancelled: either way it is joined here, so no render leaves a
    // thread behind.
    joinRenderThread(comp);
    econv* file = comp->renderFile;
    if (file == nullptr)
        return nullptr;
    comp->renderFile = nullptr;
    file->recStopFinish();
    auto* reader = new convs;
    reader->constructor(file, -1);
    return reader;
}

VORTA_API int clRender_cancel(compLayer* comp)
{
    comp->renderCancel = true;
    joinRenderThread(comp);
    return 0;
}

void compLayer::endRender()
{
    renderCancel = true;
    joinRenderThread(this);
    delete renderFile;
    renderFile = nullptr;
}
