// Hand-over of decoded files to the conversion threads: the two wait slots
// through which a caller waits for conversion thread 0, and the
// application's decode-ahead list.

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "decode/conv.h"
#include "vorta.h"

bool multipleconversionthreads_enabled = false;

namespace {

// Slot 0 serves modes 0 and 1 (open and decode the first frames), slot 1
// modes 2 and 3 (decode to the end, or until a BPM is known).
struct WaitSlot {
    std::mutex waiter; // one waiting caller per slot
    econv* file = nullptr;
    int mode = 0;
    bool serving = false;
    bool done = false;
};

std::mutex slotsLock; // guards the slots' fields and convrefsys
std::condition_variable slotsChanged;
WaitSlot waitSlots[2];
SC* convrefsys = nullptr;

// Whether a served slot is complete after its first step; `second` runs one
// more step and tells whether it worked.
template <typename Step>
bool complete(econv* file, int mode, Step second)
{
    if (mode == 2)
        return second() == 0;
    if (mode == 3)
        return second() == 0 || !file->bpmEnabled || file->bpm != 0;
    return true;
}

} // namespace

void econv::waitForWrite(int mode)
{
    WaitSlot& slot = waitSlots[mode > 1 ? 1 : 0];
    std::lock_guard<std::mutex> one(slot.waiter);
    std::unique_lock<std::mutex> hold(slotsLock);
    if (convrefsys == nullptr)
        return;
    slot.file = this;
    slot.mode = mode;
    slot.done = false;
    // Released by conversion thread 0, or when the sound system detaches
    // (never while it still works on this file).
    slotsChanged.wait(hold, [&] { return slot.done || (convrefsys == nullptr && !slot.serving); });
    slot.file = nullptr;
}

bool conv_serveWaitSlots(SC* sys)
{
    bool served = false;
    for (WaitSlot& slot : waitSlots) {
        econv* file;
        int mode;
        {
            std::lock_guard<std::mutex> hold(slotsLock);
            if (sys == nullptr || sys != convrefsys || slot.file == nullptr || slot.done)
                continue;
            file = slot.file;
            mode = slot.mode;
            slot.serving = true;
        }
        served = true;
        file->write(kConvStep);
        const bool isDone = complete(file, mode, [file] { return file->write(kConvStep); });
        bool wake = false;
        {
            std::lock_guard<std::mutex> hold(slotsLock);
            slot.serving = false;
            slot.done = isDone;
            // The waiter goes on when its file is done, or, once the sound
            // system has detached, when nothing serves its slot: waking it
            // after every other step only makes it sleep again.
            wake = isDone || convrefsys == nullptr;
        }
        if (wake)
            slotsChanged.notify_all();
    }
    return served;
}

VORTA_API void conv_module_setsys(SC* sys)
{
    {
        std::lock_guard<std::mutex> hold(slotsLock);
        convrefsys = sys;
    }
    slotsChanged.notify_all();
}

VORTA_API int multipleconversionthreads_enabled_set(int on)
{
    multipleconversionthreads_enabled = (on & 1) != 0;
    return 0;
}

// ------------------------------------------------------------ decode-ahead list

convThread::convThread()
{
    for (mutex*& m : locks)
        m = newmut();
}

convThread::~convThread()
{
    for (mutex* m : locks)
        destroymut(m);
    delete[] items;
}

void convThread::setItems(convs** list, int n)
{
    n = std::clamp(n, 0, kConvRefListSize);
    for (mutex* m : locks)
        mutlo(m);
    delete[] items;
    items = nullptr;
    if (n > 0 && list != nullptr) {
        items = new convs*[static_cast<size_t>(n)];
        std::copy(list, list + n, items);
    }
    count = items != nullptr ? n : 0;
    for (mutex* m : locks)
        mutun(m);
}

int convThread::serve(int thread)
{
    if (thread < 0 || thread > 2)
        return -1;
    MutLock hold(locks[thread]);
    const bool shared = multipleconversionthreads_enabled;
    for (int i = shared ? thread : 0; i < count; i += shared ? 3 : 1) {
        convs* reader = items[i];
        if (reader != nullptr && reader->decodedFile != nullptr && reader->decodedFile->write(kConvStep) == 1)
            return i;
    }
    return -1;
}

VORTA_API convThread* convthread_open(void)
{
    return new convThread;
}

VORTA_API void convthread_close(convThread* list)
{
    delete list;
}

VORTA_API void convthread_setItems(convThread* list, convs** readers, int count)
{
    if (list != nullptr)
        list->setItems(readers, count);
}
