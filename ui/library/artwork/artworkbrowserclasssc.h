// The library panel's artwork grid: the album covers of the library list,
// paged and stepped through by keys. Least form until the grid lands: the
// page and album steps asked of it are counted (pageSteps: -1 per page
// back, +1 per page forward; albumSteps: the sum of the navi steps), and
// the panel's plain control stands where none is built.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class ArtworkBrowserClasssc : public sc {
public:
    // The grid goes back, or forward, by one page.
    virtual void prevpage() { --pageSteps; }
    virtual void nextpage() { ++pageSteps; }
    // The album before (-1) or after (1) the one used as the library's
    // album filter becomes the filter.
    virtual void navi(std::int64_t step) { albumSteps += step; }

    std::int64_t pageSteps = 0;
    std::int64_t albumSteps = 0;
};
