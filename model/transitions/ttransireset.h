// The computation of the transition by which one song-list entry hands over
// to the next: whether the stored transition still fits its context, applying
// a fade template where needed, placing the transition in the current
// entry's audio, re-detecting the next entry's automatic start when the gap
// state changed, and copying the template's transition samples and effect
// automation onto the entries. It never waits for decoding: when a file is
// not decoded far enough it answers a code that asks to try again later.
//
// Times are seconds in the current entry's file. The song-list updater
// (ttransiResetList) owns one object and calls set row by row; the fields are
// working state that stays between calls.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class decoderBounds;
class fadtem;
class plit;
class ttransi;

class ttransiReset : public platform::Object {
public:
    // Results of set.
    static constexpr std::int64_t kApplied = 0;      // a template was applied and the timing computed
    static constexpr std::int64_t kRecomputed = -2;  // the stored transition's timing was recomputed
    static constexpr std::int64_t kKept = -1;        // the stored transition is still valid
    static constexpr std::int64_t kCurrentNotReady = 1;
    static constexpr std::int64_t kNextNotReady = 2;

    // Brings the owner's transition (the owner is a marker row after the
    // current entry, or the current entry itself when nil) up to date
    // towards the next entry (nil for the last row), with the template or,
    // when it has to make one, the default or special template. A template of
    // mode 0 waits for both files to be decoded and anchors at the current
    // entry's detected end; any other mode anchors at the play position of
    // the deck now playing.
    std::int64_t set(const platform::Ref<plit>& current, const platform::Ref<plit>& next,
                     const platform::Ref<plit>& owner, const platform::Ref<fadtem>& templ);

    // The distance from the detected end (kind 0, or the hard end for kind 1)
    // to the end of the current file; 0 under a splitter or without both
    // decoders.
    double Adjust(std::int64_t kind, bool gapped, double fadeOutLength);
    // The usable length of the current entry: the splitter end, else the
    // file's duration.
    double Durat();
    // The current file's whole duration.
    double DurationNotSplitter();

    platform::Ref<plit> p1;
    platform::Ref<plit> p2;
    platform::Ref<plit> p1p;
    platform::Ref<decoderBounds> p1c;
    platform::Ref<decoderBounds> p2c;
    // The template this object applied last.
    platform::Ref<fadtem> pres;
    platform::Ref<ttransi> ti;
    platform::Ref<ttransi> lastTrans;

private:
    bool gapFlag() const;
    void redetectNextStart(bool gapped);
    void anchorAtEnd(bool gapped);
    void anchorNow();
    void copySamplesAndEffects();
};
