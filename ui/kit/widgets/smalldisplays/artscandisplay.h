// The most recent artworks in a row of square cells as high as the control,
// oldest first. A row takes as many pictures as whole cells fit; each
// addition beyond that drops the oldest one. A row of height 0 has no cells.
#pragma once

#include "ui/kit/controls/sc.h"

#include <vector>

class ArtScanDisplay : public sc {
public:
    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    // Each stored picture stretched into its cell, as many as fit.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // Appends the picture (none is ignored), drops the oldest one when the
    // row is then over full, and asks for a redraw.
    virtual void AddArt(const platform::Ref<Pocture>& picture);
    // The number of whole square cells side by side; 0 for a height of 0.
    virtual std::int64_t MaxArts() const;

    // ---- Properties -------------------------------------------------
    std::vector<platform::Ref<Pocture>> Art;
};
