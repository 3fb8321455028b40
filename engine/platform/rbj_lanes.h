// Filter channels that run side by side go into groups of W lanes (a group
// holds v1[W], v2[W] and x[W]) and their states go back after the run. Lanes
// past the last one of a group run on copies of its samples (at most 256
// frames), so that what they write is lost.
#pragma once

#include <algorithm>

namespace rbj {

// Groups lanes first ... first + count - 1 and returns the groups used;
// `state(lane)` gives a lane's filter state and `own(group, slot, lane)`
// puts the lane's coefficients or steps into its slot. `spare` holds W - 1
// copies.
template <int W, typename Group, typename Lane, typename StateOf, typename Own>
int takeLanes(Group* groups, const Lane* lanes, int first, int count, int frames, float (*spare)[256],
              StateOf state, Own own)
{
    const int used = (count + W - 1) / W;
    int spares = 0;
    for (int v = 0; v < used; ++v)
        for (int slot = 0; slot < W; ++slot) {
            const int k = std::min(first + W * v + slot, first + count - 1);
            const auto& st = state(lanes[k]);
            groups[v].v1[slot] = st.v1;
            groups[v].v2[slot] = st.v2;
            own(groups[v], slot, lanes[k]);
            groups[v].x[slot] = lanes[k].samples;
            if (first + W * v + slot != k) {
                std::copy_n(lanes[k].samples, std::min(frames, 256), spare[spares]);
                groups[v].x[slot] = spare[spares++];
            }
        }
    return used;
}

// Hands the states of lanes first ... first + count - 1 back from their groups.
template <int W, typename Group, typename Lane, typename StateOf>
void keepLanes(const Group* groups, const Lane* lanes, int first, int count, StateOf state)
{
    for (int i = 0; i < count; ++i) {
        auto& st = state(lanes[first + i]);
        st.v1 = groups[i / W].v1[i % W];
        st.v2 = groups[i / W].v2[i % W];
    }
}

// Runs `count` lanes in groups of up to four quads of four lanes, the quads
// in pairs through `octs` (512-bit vectors) where the processor has them
// (`widest`) and the rest through `quads`; `own` as for takeLanes.
template <typename Quad, typename Lane, typename StateOf, typename Own, typename Octs, typename Quads>
void runQuads(const Lane* lanes, int count, int frames, bool widest, StateOf state, Own own, Octs octs,
              Quads quads)
{
    constexpr int kQuads = 4;
    float spare[3][256];
    for (int first = 0; first < count; first += 4 * kQuads) {
        const int lanesHere = std::min(count - first, 4 * kQuads);
        const int used = (lanesHere + 3) / 4;
        Quad quad[kQuads];
        takeLanes<4>(quad, lanes, first, lanesHere, frames, spare, state, own);
        const int paired = widest ? used & ~1 : 0;
        if (paired > 0)
            octs(quad, paired, frames);
        if (paired < used)
            quads(quad + paired, used - paired, frames);
        keepLanes<4>(quad, lanes, first, lanesHere, state);
    }
}

} // namespace rbj
