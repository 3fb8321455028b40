// What the transition computation reads of the decoder of an entry's file:
// whether it is decoded, its duration, and the detected start and end of its
// audio. The transition computation never opens a file or waits for one: it
// asks the decoder module for a decoder that is already open (converter
// settings of mode 1) and tests Done.
//
// The decoders themselves are the engine bridge's decoder instances
// (model/bridge/pconv.h, from filemod::Getpconv). Tests of the transition
// computation install decoders of their own in their place
// (SetpconvSource).
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>
#include <functional>

class fadtem;
class plit;

class decoderBounds : public platform::Object {
public:
    // Whether the whole file has been decoded.
    virtual bool Done() = 0;
    // The file's duration in seconds.
    virtual double Duration() = 0;
    // The detected end of the audio in seconds, against the next entry's
    // decoder: strict asks for the hard end; a gapped transition (or a strict
    // search) with endThreshold -1 uses the strict threshold.
    virtual double getend(const platform::Ref<decoderBounds>& other, const platform::Ref<fadtem>& templ,
                          double endThreshold, bool strict, const platform::Ref<plit>& next, bool gapped,
                          double fadeOutLength) = 0;
    // The detected start of the audio in seconds; threshold -1 takes the
    // playback options' threshold for the gap state.
    virtual double getstart(double threshold, bool gapped) = 0;
};

// The wishes of one request for a decoder (nothing stands for a new object):
// mode 1 only hands out a decoder that is already open for the entry's song;
// finishonload above 0 opens the file before the request returns (and is the
// engine's wait); disableRAMuse keeps a new decoded file out of the engine's
// memory pool; forcomplayer makes it serve the composition player; af, when
// set, is decoded in place of the entry's own file.
class converterSettings : public platform::Object {
public:
    std::int64_t mode = 0;
    std::int64_t finishonload = 0;
    bool disableRAMuse = false;
    bool forcomplayer = false;
    platform::Ref<platform::FolderItem> af;
};

namespace filemod {

// Answers the decoder of the entry's file, or nothing; mayOpen false allows
// only a decoder that is open already.
using pconvSource = std::function<platform::Ref<decoderBounds>(const platform::Ref<plit>& entry, bool mayOpen)>;

// Installs a source of decoders in place of the engine bridge's; an empty
// one brings the engine bridge's back.
void SetpconvSource(pconvSource source);

// The decoder of the entry's file (filemod::Getpconv): shared when one is
// open for the entry's song; with settings of mode 1 nothing else, otherwise
// a new one when it can be opened. Nothing for a nil entry.
platform::Ref<decoderBounds> GetpconvMode(const platform::Ref<plit>& entry,
                                          const platform::Ref<converterSettings>& settings);

} // namespace filemod
