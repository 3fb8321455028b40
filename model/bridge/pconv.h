// A decoder instance: the owner of one engine reader onto a decoded audio
// file, which the engine shares among every reader of the same path text.
// Decks, views, the sampler, compositions, recordings and the transition
// computation each hold one; several may hold the same instance. The
// instance deletes its reader when the last reference to it goes, unless
// nodelet is 1 (the reader is someone else's).
//
// An instance made for a playlist entry counts itself under the song's
// identifier in filemod::pconvsDict, which lets the decoder module share the
// decoded file of a song that a live instance holds (model/bridge/filemod.h).
//
// The forwarders hand the reader to the engine as it is; they are called
// only on instances that hold one. Positions and lengths are seconds of
// audio; the overview keeps 551.25 points per second.
#pragma once

#include "model/bridge/decoderbounds.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class fadtem;
class plit;
struct convs;

namespace platform {
class MemoryBlock;
}

class pconv : public decoderBounds {
public:
    // entry may be nothing, handle null.
    pconv(const platform::Ref<plit>& entry, convs* reader);
    ~pconv() override;
    pconv(const pconv&) = delete;
    pconv& operator=(const pconv&) = delete;

    double bpm(bool flag);
    // How much of the file is decoded, from 0 to 1.
    virtual double convs_progress();
    float dispbuf_curmax(std::int64_t index);
    float dispbuf_curwrite(std::int64_t index);
    float dispbuf_floatf(std::int64_t index, std::int64_t flag);
    void Dispbuf_seek(std::int64_t index, float position, float rate);
    void Dispbuf_setfloat(std::int64_t index, std::int64_t kind, double value);
    void Dispbuf_setint(std::int64_t index, std::int64_t mode, std::int64_t width);
    float dispbuf_value(std::int64_t index);
    bool Done() override;
    double Duration() override;
    // A file whose source announced no length reports none until it is
    // decoded to its end: decodes it to that end on this thread, leaves the
    // reader at frame 0 and answers true. False, with nothing done, when the
    // length is known or the decoding has ended already.
    bool awaitLength();
    // The length in frames, times 4.
    std::int64_t filesize();
    double prog();
    // Up to frames interleaved 16-bit frames of channels channels from the
    // reader's position into the block (which holds frames x channels x 2
    // bytes); the frames read.
    std::int64_t readtobuffer(const platform::Ref<platform::MemoryBlock>& buffer, std::int64_t frames,
                              std::int64_t channels);
    double recDuration();
    std::int64_t samplerate();
    // Moves the reader to the frame of the seconds (truncated), when it is
    // decoded already.
    void seek(float seconds);
    void seeksamples(std::int64_t frame);
    std::int64_t Chans();
    void Dispbuf_renormalize(std::int64_t index, double rate);
    std::int64_t Convtype();

    // The detected start of the audio (seconds): the playback options' start
    // level (param 2, or param 9 for alt) unless level is not -1; 0 while
    // start detection is off and for a generated silence.
    double getstart(double level, bool alt) override;
    // The detected end (seconds), aligned with the next entry's start when
    // the playback options ask for it; the duration while end detection is
    // off and for a generated silence. Neither the template nor last changes
    // the result.
    double getend(const platform::Ref<decoderBounds>& next, const platform::Ref<fadtem>& templ, double level,
                  bool alt, const platform::Ref<plit>& nextEntry, bool gap, double last) override;

    convs* handle = nullptr;
    platform::Ref<plit> itemdep;
    std::int64_t libIdent = -1;
    std::int64_t nodelet = 0;
    QString debugfilename;

private:
    // This instance's decoded file is the one recorded for its song.
    bool recordsFile_ = false;
};
