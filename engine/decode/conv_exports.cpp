// The C interface of decoded files and readers, and the shared list through
// which readers of one name share one decoded file.

#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "core/Globals.h"
#include "decode/conv.h"
#include "vorta.h"

namespace {

// Gives C callers handles to decoded files, and keeps a fixed table of files so that readers
// asking for the same name share one decoding. A reader is created empty, gets its options, and is
// then bound by conv_create either to a listed file or to a new one. conv_create_finish waits
// until the file is open or further decoded, and conv_create_add enters it in the table for later
// calls to find. conv_module_clean removes listed files that no reader holds. One mutex guards the
// table, while the getters read the file's fields without it.
pthread_mutex_t convrefmutex = PTHREAD_MUTEX_INITIALIZER;
econv* convref[kConvRefListSize] = {};
char* appname = nullptr;

econv* fileOf(const convs* reader)
{
    return reader != nullptr ? reader->decodedFile : nullptr;
}

} // namespace

// Held over a whole sequence of searching and changing, because the table functions below take no
// lock themselves. The mutex is a plain one, so a thread that already holds it must not call this
// again.
void convref_lock()
{
    pthread_mutex_lock(&convrefmutex);
}

void convref_unlock()
{
    pthread_mutex_unlock(&convrefmutex);
}

// Call with the list locked, and take a reference before unlocking if the file is to be used, or
// conv_module_clean may delete it. A null name matches nothing.
econv* conv_exists(const char* name)
{
    if (name == nullptr)
        return nullptr;
    for (econv* f : convref)
        if (f != nullptr && f->name != nullptr && std::strcmp(f->name, name) == 0)
            return f;
    return nullptr;
}

// Takes the first free entry. When there is none the table stays as it is and the caller is not
// told, so the file cannot be found by name.
void conv_add(econv* file)
{
    for (econv*& entry : convref)
        if (entry == nullptr) {
            entry = file;
            return;
        }
}

bool conv_listed(const econv* file)
{
    for (const econv* f : convref)
        if (f == file)
            return true;
    return false;
}

// Clears every entry that holds the file, so that no dangling pointer stays behind when the caller
// deletes it next.
void conv_unlist(econv* file)
{
    for (econv*& entry : convref)
        if (entry == file)
            entry = nullptr;
}

const char* conv_appname()
{
    return appname;
}

// ------------------------------------------------------------ module

VORTA_API void conv_module_init(void)
{
    // Only empties the entries; the files they pointed to are not deleted.
    convref_lock();
    std::fill(std::begin(convref), std::end(convref), nullptr);
    convref_unlock();
}

VORTA_API void conv_module_uninit(void) {}

VORTA_API void conv_module_clean(int minutes, const char* name)
{
    const int now = getClock();
    convref_lock();
    for (econv*& entry : convref) {
        econv* f = entry;
        if (f == nullptr || !f->noref())
            continue;
        // A name picks files of that name whatever their age. Without one, -1 minutes takes every
        // unreferenced file, and otherwise age decides: with minutes 5 and a last release at clock
        // 1000, the file goes from 1300 on.
        bool remove;
        if (name != nullptr)
            remove = f->name != nullptr && std::strcmp(f->name, name) == 0;
        else
            remove = minutes == -1 || now >= f->lastReleased + minutes * 60;
        if (remove) {
            conv_unlist(f);
            delete f;
        }
    }
    convref_unlock();
}

VORTA_API int conv_module_isUsed(const char* name)
{
    convref_lock();
    bool used = conv_exists(name) != nullptr;
    convref_unlock();
    return used ? 1 : 0;
}

VORTA_API void setappname(const char* name)
{
    // The copy is made before the old block is freed, so name may be the pointer that conv_appname
    // returned. Pointers handed out earlier are invalid after this call.
    char* copy = name != nullptr ? copyString(name) : nullptr;
    freethru(appname);
    appname = copy;
}

VORTA_API int convrun_debug_get(int /*which*/)
{
    return 0;
}

VORTA_API int SetConverterSetting(int which, int value)
{
    if (which == 0)
        settings_loaduncompressedfilestomemory = value;
    else if (which == 1)
        settings_mono_autogain = value;
    return 0;
}

VORTA_API void conv_setConvOption(int which, int /*unused*/, int value)
{
    if (which == 0)
        conv_unloadrightaway = value != 0;
}

VORTA_API void SetTripleDisplayValue(int which, int value)
{
    if (which == 0)
        tripledisplay_enabled = value;
}

VORTA_API int debug_convs_set(int which)
{
    if (which == 0)
        debug_convs_created = 0;
    return 0;
}

VORTA_API int debug_convs_get(int which)
{
    return which == 0 ? debug_convs_created.load() : 0;
}

// A temporary file name (no file is made); the caller frees the block.
VORTA_API char* debug_cstring_test(void)
{
    auto* text = static_cast<char*>(mallocthru(1024, 0));
    if (text == nullptr)
        return nullptr;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device entropy;
    std::string name = std::string(P_tmpdir) + "/file";
    for (int i = 0; i < 6; ++i)
        name += letters[entropy() % (sizeof letters - 1)];
    std::snprintf(text, 1024, "%s", name.c_str());
    return text;
}

VORTA_API void debug_cstring_release(char* text)
{
    if (text != nullptr)
        freethru(text);
}

// ------------------------------------------------------------ readers

VORTA_API convs* conv_createInstance(void)
{
    return new convs;
}

// Has to come before conv_create, which copies these values into a new file; a shared file keeps
// the ones it was made with.
VORTA_API int conv_setParamInt(convs* reader, int which, int value)
{
    if (which == 0)
        reader->createAllowRam = value;
    else if (which == 1)
        reader->createNoBands = value;
    return 0;
}

VORTA_API int conv_create(convs* reader, const char* name, int kind, int /*unused*/, int* isNew, const void* extra)
{
    reader->removeReference();
    convref_lock();
    if (econv* found = conv_exists(name)) {
        if (isNew != nullptr)
            *isNew = 0;
        // The reference is taken while the list is still locked, so the file cannot be cleaned
        // away between finding and binding it.
        reader->constructor(found, -1);
        convref_unlock();
        return 0;
    }
    convref_unlock();
    if (isNew != nullptr)
        *isNew = 1;
    auto* file = new econv;
    file->allowRam = reader->createAllowRam;
    file->noBandOverviews = reader->createNoBands;
    file->constructor(name, kind, extra);
    reader->constructor(file, -1);
    // If the reader did not take the new file, nothing else owns it, so it is freed here; the
    // caller still gets 0.
    if (reader->decodedFile == nullptr)
        delete file;
    return 0;
}

// Returns the reader if the file reached state 2, the opened state. Otherwise the reader is
// deleted and null comes back, so the caller must drop its old pointer.
VORTA_API convs* conv_create_finish(convs* reader, int mode, int destroyIfFailed)
{
    econv* file = fileOf(reader);
    if (file != nullptr && file->state != 2)
        file->waitForWrite(mode);
    if (file != nullptr && file->state == 2)
        return reader;
    // The result tells whether giving up the reference already destroyed the file; if so, the
    // pointer taken above must not be used again.
    const bool destroyed = reader != nullptr && reader->removeReference();
    delete reader;
    if (file != nullptr && !destroyed && destroyIfFailed) {
        // Only a file no other reader holds may go.
        convref_lock();
        if (file->noref()) {
            conv_unlist(file);
            delete file;
        }
        convref_unlock();
    }
    return nullptr;
}

VORTA_API void conv_create_add(convs* reader)
{
    econv* file = fileOf(reader);
    if (file == nullptr)
        return;
    convref_lock();
    if (!conv_listed(file))
        conv_add(file);
    convref_unlock();
}

VORTA_API convs* conv_refer(econv* file)
{
    auto* reader = new convs;
    reader->constructor(file, -1);
    return reader;
}

VORTA_API econv* conv_refer2(convs* reader)
{
    return fileOf(reader);
}

VORTA_API void conv_delete(convs* reader)
{
    delete reader;
}

VORTA_API float conv_createduration(const char* name, int kind, int* rate)
{
    convref_lock();
    econv* found = conv_exists(name);
    if (found != nullptr) {
        // A reference of our own keeps the file while it opens, outside the list's lock.
        convs hold;
        hold.constructor(found, -1);
        convref_unlock();
        if (hold.decodedFile == nullptr)
            return 0.0f;
        // Zero frames means open only, so nothing is decoded here.
        found->write(0);
        if (found->state != 2)
            return 0.0f;
        if (rate != nullptr)
            *rate = found->sampleRate;
        return static_cast<float>(found->knownDuration()) / static_cast<float>(found->sampleRate);
    }
    convref_unlock();
    // A private file object, never listed, is opened and thrown away on return. State 0 after open
    // means success, because the step to state 2 belongs to continueOpen, which is not called
    // here.
    auto probe = std::make_unique<econv>();
    probe->constructor(name, kind, nullptr);
    {
        MutLock hold(probe->openMutex);
        probe->open();
    }
    if (probe->state != 0 || probe->sampleRate <= 0)
        return 0.0f;
    if (rate != nullptr)
        *rate = probe->sampleRate;
    return static_cast<float>(probe->knownDuration()) / static_cast<float>(probe->sampleRate);
}

VORTA_API float conv_getduration(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr && f->sampleRate > 0 ? static_cast<float>(f->knownDuration() / f->sampleRate) : 0.0f;
}

VORTA_API int conv_getsamplerate(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr ? f->sampleRate : 0;
}

VORTA_API int conv_getChannels(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr ? f->channels : 0;
}

VORTA_API float convs_progress(convs* reader)
{
    econv* f = fileOf(reader);
    // A length of 0 is answered first, which keeps the division below from dividing by zero. 12000
    // of 48000 frames give 0.25.
    if (f == nullptr || f->lengthFrames == 0)
        return 0.0f;
    if (f->finished)
        return 1.0f;
    return static_cast<float>(f->framesDecoded.load()) / static_cast<float>(f->lengthFrames);
}

VORTA_API float convs_duration(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr && f->sampleRate > 0
               ? static_cast<float>(f->knownDuration()) / static_cast<float>(f->sampleRate)
               : 0.0f;
}

VORTA_API int convs_durationsamples(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr ? f->knownDuration() : 0;
}

VORTA_API int convs_type(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr ? f->sourceKind : -1;
}

VORTA_API bool convs_done(convs* reader)
{
    econv* f = fileOf(reader);
    return f != nullptr && f->finished;
}

VORTA_API float convs_getbpm(convs* reader, bool /*unused*/)
{
    econv* f = fileOf(reader);
    return f != nullptr ? f->bpm.load() : 0.0f;
}

VORTA_API bool convs_seek(convs* reader, int frame)
{
    return reader != nullptr && reader->seek(frame);
}

VORTA_API int convs_readtobuffer(convs* reader, short* out, int frames, int outChannels)
{
    econv* f = fileOf(reader);
    return f != nullptr && out != nullptr ? f->read2(reader->slot, frames, nullptr, out, outChannels) : 0;
}

VORTA_API void convs_settings(convs* reader, int index, int value, double x)
{
    if (econv* f = fileOf(reader))
        f->settings(index, value, x);
}

VORTA_API void convs_bpmsettings(convs* reader, bool on, int low, int high)
{
    if (econv* f = fileOf(reader))
        f->bpmsettings(on, low, high);
}

VORTA_API void convs_setrbhandle(convs* reader, int handle)
{
    if (econv* f = fileOf(reader))
        f->callerHandle = handle;
}

// The pointer leads into the file object itself, so it is valid only while that object lives and
// must not be freed. With keep 1 the file is also marked to keep its temporary file.
VORTA_API const char* convs_getFilePtr(convs* reader, int keep)
{
    econv* f = fileOf(reader);
    if (f == nullptr)
        return nullptr;
    if (keep == 1)
        f->keepTempFile = true;
    return f->tempFileRef;
}

VORTA_API int convs_closeFileHandleTemp(convs* reader, int op)
{
    econv* f = fileOf(reader);
    if (f == nullptr || op != 0)
        return 0;
    if (f->fileMutex == nullptr) {
        if (f->tempFile != nullptr)
            fclose(f->tempFile);
        f->tempFile = nullptr;
        return 0;
    }
    // Holding the file mutex keeps the handle from being closed in the middle of a write, and the
    // null left behind tells later writers that there is no file.
    MutLock hold(f->fileMutex);
    if (f->tempFile != nullptr)
        fclose(f->tempFile);
    f->tempFile = nullptr;
    return 0;
}
