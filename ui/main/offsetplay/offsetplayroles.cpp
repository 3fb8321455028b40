// The Offset Play view's questions about the decks: which main deck plays
// the song whose end the view shows and which one waits, their lengths,
// positions and start times, and two mixer readings. Nothing is stored: each
// answer is read from the decks and the mixer at the moment of the question.
#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/decks/faders/filtersliderra.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

using platform::Ref;

namespace {

Ref<ppla> offsetDeck(std::int64_t index)
{
    const Ref<ppla>& deck = platform::At(mawra::pla, index);
    if (!deck)
        throw platform::MissingObjectException("main deck");
    return deck;
}

cfmixersc& offsetMixer()
{
    auto* panel = dynamic_cast<cfmixersc*>(mawra::cfmixerp.get());
    return platform::need(panel, "crossfader mixer panel");
}

double sliderValue(const auto& slider, const char* what) { return platform::need(slider, what).value(); }

struct MixerReading {
    double crossfader, filterA, filterB, volumeA, volumeB;
};

MixerReading readMixer()
{
    cfmixersc& m = offsetMixer();
    return {sliderValue(m.crossfaderslider, "crossfader"), sliderValue(m.filterslider[0], "filter slider A"),
            sliderValue(m.filterslider[1], "filter slider B"), sliderValue(m.volumeslider[0], "volume slider A"),
            sliderValue(m.volumeslider[1], "volume slider B")};
}

std::int64_t role(bool next)
{
    const bool aPlays = offsetDeck(0)->IsPlaying();
    const bool bPlays = offsetDeck(1)->IsPlaying();
    // The mixer is read only when the playing states leave the roles open.
    if (aPlays != bPlays)
        return maw::OffsetPlayRole(next, aPlays, bPlays, 0.5, 0, 0, 0, 0);
    const MixerReading r = readMixer();
    return maw::OffsetPlayRole(next, aPlays, bPlays, r.crossfader, r.filterA, r.filterB, r.volumeA, r.volumeB);
}

} // namespace

std::int64_t maw::OffsetPlayRole(bool next, bool aPlays, bool bPlays, double crossfader, double filterA,
                                 double filterB, double volumeA, double volumeB)
{
    // Every rule answers the now-playing deck; the waiting one is the other,
    // except when nothing decides: then both are deck A.
    const auto answer = [next](std::int64_t nowPlaying) { return next ? 1 - nowPlaying : nowPlaying; };
    if (aPlays && !bPlays)
        return answer(0);
    if (bPlays && !aPlays)
        return answer(1);
    if (crossfader == 0)
        return answer(0);
    if (crossfader == 1)
        return answer(1);
    // The deck turned down further is the one that waits.
    if (filterA < filterB)
        return answer(1);
    if (filterB < filterA)
        return answer(0);
    if (volumeA < volumeB)
        return answer(1);
    if (volumeB < volumeA)
        return answer(0);
    if (aPlays)
        return answer(0);
    return 0;
}

std::int64_t maw::OffsetPlay_Offset0(const Ref<OffsetPlaysc>&) { return role(false); }

std::int64_t maw::OffsetPlay_Offset1(const Ref<OffsetPlaysc>&) { return role(true); }

Ref<ppla> maw::OffsetPlay_GetDeck(const Ref<OffsetPlaysc>&, std::int64_t index) { return offsetDeck(index); }

double maw::OffsetPlay_NowPlayingDuration(const Ref<OffsetPlaysc>&, std::int64_t index)
{
    return offsetDeck(index)->Duration();
}

double maw::OffsetPlay_NowPlayingPosition(const Ref<OffsetPlaysc>&, std::int64_t index)
{
    return offsetDeck(index)->Position(0);
}

double maw::OffsetPlay_DisplayNowPlayingPosition(const Ref<OffsetPlaysc>& view, std::int64_t index)
{
    return OffsetPlay_NowPlayingPosition(view, index);
}

double maw::OffsetPlay_DisplayNowPlayingPositionPreview(const Ref<OffsetPlaysc>&, std::int64_t index)
{
    ppla& preview = platform::need(platform::At(mawra::transitionpreview, index), "transition preview player");
    return preview.IsPlaying() ? preview.Position(0) : 0;
}

double maw::OffsetPlay_ComingNextStartTime(const Ref<OffsetPlaysc>&, std::int64_t index)
{
    const Ref<plit> entry = offsetDeck(index)->TheItem;
    return entry ? entry->StartTime(0, false) : 0;
}

double maw::OffsetPlay_Crossfaderval(const Ref<OffsetPlaysc>&) { return sliderValue(offsetMixer().crossfaderslider, "crossfader"); }

bool maw::OffsetPlay_Sliderdifference(const Ref<OffsetPlaysc>&)
{
    const MixerReading r = readMixer();
    return r.filterA < r.filterB || r.filterB < r.filterA || r.volumeA < r.volumeB || r.volumeB < r.volumeA;
}
