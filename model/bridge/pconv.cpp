/*
 * Turns calls on a decoder instance into engine calls on its reader, and keeps track of which
 * songs have instances. The constructor and destructor share the count and the recorded file in
 * filemod::pconvsDict and the list of live instances kept here. When the instance whose file is
 * recorded goes, the destructor passes the record to the oldest instance left. Start and end
 * detection feed the playback options into the engine's analysis, and the end can also be fitted
 * to the next entry's reader.
 */
#include "model/bridge/pconv.h"

#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "platform/guard.h"
#include "platform/memoryblock.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QHash>
#include <QList>

#include <vector>

using platform::Ref;

namespace {

// The live instances made for entries of each song that hold a reader, in
// the order they were made: the file recorded for the song is always one of
// theirs, so a reader made onto it never meets a freed decoded file.
QHash<std::int64_t, QList<pconv*>>& liveInstances()
{
    // Never destroyed: instances held by the module's tables live to the end.
    static auto* live = new QHash<std::int64_t, QList<pconv*>>;
    return *live;
}

} // namespace

pconv::pconv(const Ref<plit>& entry, convs* reader)
{
    // Without an entry libIdent stays -1, which tells the destructor that there is nothing to take
    // back from the song tables.
    if (entry)
        libIdent = entry->libIdent();
    handle = reader;
    if (!entry)
        return;
    filemod::pconvsDictionaries& songs = filemod::pconvsDict;
    // The count is tested before this instance is added to it, so the first instance of a song
    // records its file if it has a reader. A second one finds the count at 1, raises it to 2 and
    // only joins the live list.
    if (songs.count.value(libIdent, 0) == 0 && handle != nullptr) {
        songs.file.insert(libIdent, VORTA(conv_refer2)(handle));
        recordsFile_ = true;
    }
    songs.count[libIdent] = songs.count.value(libIdent, 0) + 1;
    if (handle != nullptr)
        liveInstances()[libIdent].append(this);
}

pconv::~pconv()
{
    platform::Guard([&] {
        // This comes before the nodelet check because an instance that does not own its reader has
        // joined the live list too, and its pointer must not stay there after it is gone.
        if (libIdent != -1 && handle != nullptr) {
            QList<pconv*>& live = liveInstances()[libIdent];
            live.removeOne(this);
            if (recordsFile_) {
                // The song's recorded file moves to the next live instance,
                // or is forgotten with the last one.
                filemod::pconvsDict.file.remove(libIdent);
                if (!live.isEmpty()) {
                    // The list is in order of making: with A, B and C alive and A recorded, the
                    // end of A makes B the recorder, while the end of C moves nothing.
                    pconv* next = live.first();
                    filemod::pconvsDict.file.insert(libIdent, VORTA(conv_refer2)(next->handle));
                    next->recordsFile_ = true;
                }
            }
            // Removing the key ends the reference live, so this has to be its last use.
            if (live.isEmpty())
                liveInstances().remove(libIdent);
        }
        if (nodelet == 1)
            return;
        VORTA(conv_delete)(handle);
        if (libIdent != -1) {
            // Keys stay; an absent count becomes 0.
            auto count = filemod::pconvsDict.count.find(libIdent);
            if (count == filemod::pconvsDict.count.end())
                filemod::pconvsDict.count.insert(libIdent, 0);
            else
                --*count;
        }
    });
}

double pconv::bpm(bool flag) { return VORTA(convs_getbpm)(handle, flag); }
double pconv::convs_progress() { return VORTA(convs_progress)(handle); }
float pconv::dispbuf_curmax(std::int64_t index) { return VORTA(convs_dispbuf_curmax)(handle, int(index)); }
float pconv::dispbuf_curwrite(std::int64_t index) { return VORTA(convs_dispbuf_curwrite)(handle, int(index)); }

float pconv::dispbuf_floatf(std::int64_t index, std::int64_t flag)
{
    return VORTA(convs_dispbuf_floatf)(handle, int(index), int(flag));
}

void pconv::Dispbuf_seek(std::int64_t index, float position, float rate)
{
    VORTA(convs_dispbuf_seek)(handle, int(index), position, rate);
}

void pconv::Dispbuf_setfloat(std::int64_t index, std::int64_t kind, double value)
{
    VORTA(convs_dispbuf_setfloat)(handle, int(index), int(kind), float(value));
}

void pconv::Dispbuf_setint(std::int64_t index, std::int64_t mode, std::int64_t width)
{
    VORTA(convs_dispbuf_setint)(handle, int(index), int(mode), int(width));
}

float pconv::dispbuf_value(std::int64_t index) { return VORTA(convs_dispbuf_value)(handle, int(index)); }
bool pconv::Done() { return VORTA(convs_done)(handle); }
double pconv::Duration() { return VORTA(convs_duration)(handle); }

bool pconv::awaitLength()
{
    if (Duration() > 0 || Done())
        return false;
    // Reading decodes on the reader's thread where the file is not decoded
    // that far yet; a read that gives nothing ends a damaged file too.
    constexpr int blockFrames = 8192;
    // Two samples per frame, matching the channel count of 2 in the read below: 8192 frames fill
    // 16384 shorts.
    std::vector<short> block(std::size_t(blockFrames) * 2);
    while (!Done() && VORTA(convs_readtobuffer)(handle, block.data(), blockFrames, 2) > 0) {
    }
    VORTA(convs_seek)(handle, 0);
    return true;
}
std::int64_t pconv::filesize() { return std::int64_t(VORTA(convs_durationsamples)(handle)) * 4; }
double pconv::prog() { return VORTA(convs_progress)(handle); }

std::int64_t pconv::readtobuffer(const Ref<platform::MemoryBlock>& buffer, std::int64_t frames, std::int64_t channels)
{
    return VORTA(convs_readtobuffer)(handle, reinterpret_cast<short*>(buffer->Data()), int(frames), int(channels));
}

double pconv::recDuration() { return VORTA(convs_recDuration)(handle); }
std::int64_t pconv::samplerate() { return VORTA(conv_getsamplerate)(handle); }

void pconv::seek(float seconds)
{
    // Multiplied in double, because a float holds whole frame numbers exactly only up to 16777216,
    // about 380 seconds at 44100 Hz. At that rate 1.5 seconds gives frame 66150.
    const double frame = double(seconds) * double(samplerate());
    VORTA(convs_seek)(handle, int(frame));
}

void pconv::seeksamples(std::int64_t frame) { VORTA(convs_seek)(handle, int(frame)); }
std::int64_t pconv::Chans() { return VORTA(conv_getChannels)(handle); }

void pconv::Dispbuf_renormalize(std::int64_t index, double rate)
{
    VORTA(convs_dispbuf_renormalize)(handle, int(index), float(rate));
}

std::int64_t pconv::Convtype() { return VORTA(convs_type)(handle); }

double pconv::getstart(double level, bool alt)
{
    if (!playbackOptions::parambool[1])
        return 0;
    if (Convtype() == 10)
        return 0;
    double f = alt ? playbackOptions::param[9] : playbackOptions::param[2];
    if (level != -1)
        f = level;
    // Param 3 scales the last argument linearly from 1: 0 gives 1, 0.5 gives 31.75 and 1 gives
    // 62.5.
    return VORTA(convs_getstart)(handle, float(f), float(1 + playbackOptions::param[3] * 61.5));
}

double pconv::getend(const Ref<decoderBounds>& next, const Ref<fadtem>&, double level, bool alt,
                     const Ref<plit>& nextEntry, bool gap, double last)
{
    if (!playbackOptions::parambool[2])
        return Duration();
    if (Convtype() == 10)
        return Duration();
    // The level is settled in steps, the later ones winning: param 4 or the given level, then
    // param 8 for a gap without a given level, then param 8 for alt even when a level was given.
    double f = level != -1 ? level : playbackOptions::param[4];
    if (gap && level == -1)
        f = playbackOptions::param[8];
    if (alt)
        f = playbackOptions::param[8];
    const float t =
        VORTA(convs_getend)(handle, float(f / 2), float(last), float(1 + playbackOptions::param[5] * 61.5));
    // Only a plain transition goes on to be fitted to the next entry; for a gap or alt the
    // detected end is the answer.
    if (!playbackOptions::parambool[3] || gap || alt)
        return t;
    // The cast gives null when there is no next decoder or it is not a pconv, and the engine then
    // gets a null second reader.
    const auto* other = dynamic_cast<const pconv*>(next.get());
    const double start = nextEntry ? nextEntry->StartTime(0, false) : 0;
    // Params 6 and 7 are mapped linearly: 0 becomes 0.1, 0.5 becomes 2.55 and 1 becomes 5.
    return VORTA(convs_correlateend)(handle, other != nullptr ? other->handle : nullptr, t,
                                     float(0.1 + 4.9 * playbackOptions::param[6]),
                                     float(0.1 + 4.9 * playbackOptions::param[7]), float(start));
}
