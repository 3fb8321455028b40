// The transition view, as far as the program has one yet: what it was last
// asked to show, whether its content is valid, its transition-sample panel,
// and the requests to make its waveform pictures again at a skin change.
#pragma once

#include "ui/kit/controls/sc.h"
#include "ui/transitions/smpmod.h"

#include <array>
#include <cstdint>

class plit;
class songListsc;

class transViewsc : public sc {
public:
    // Re-targets the view to the hand-over at the position (-1 none) and
    // redraws it.
    virtual void SetView(std::int64_t position, std::int64_t mode)
    {
        viewPosition = position;
        viewMode = mode;
        ++redraws;
    }

    std::int64_t viewPosition = 0;
    std::int64_t viewMode = 0;
    std::int64_t redraws = 0;
    // Not 0 while the view's content is valid.
    std::int64_t ContentOKv = 0;

    // The background and the wave picture of the view, made again from the
    // current skin; the drawing comes with the view, until then the
    // requests are counted.
    virtual void CreateWaveBackground() { ++skinRebuilds; }
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;
    // The outgoing (0) and incoming (1) entries of the transition shown;
    // empty while none is.
    std::array<platform::Ref<plit>, 2> item;
    // The transition-sample panel; nothing until the view builds it.
    platform::Ref<smpmod::smpPlayViewsc> smpPlay;

    // The lists the view follows; the main window's construction sets both
    // to the main playlist.
    platform::Ref<songListsc> list;
    platform::Ref<songListsc> sublist;
    // 0 while the view shows the coming transition of the main playlist, 1
    // once its navigator has moved to a later one; 0 with no list.
    std::int64_t EditIndex() const;
};
