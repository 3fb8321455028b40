// One strip of small captions for a row of controls: each shown control's
// label (labelvalue) in one font, size and colour, centred over the control
// (labelalign 1) or at its left edge. A panel whose controls change with its
// page lets the captions follow the page this way. The strip draws no
// background of its own.
#pragma once

#include "ui/kit/controls/sc.h"

#include <utility>
#include <vector>

class labelsline : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Keeps the controls, in order, in place of the earlier ones and
    // redraws. Controls added to the panel later stay out until the next
    // Load.
    virtual void Load(const std::vector<platform::Ref<sc>>& controls);
    // The captions that show now: each shown control's label, in order.
    QStringList captions() const;
    // Where a caption of that width starts, for a control whose left lies
    // controlLeft right of the strip's: centred over the control for align
    // 1 (the width truncated, then the control's middle truncated, then the
    // start truncated towards zero), else at the control's left edge.
    static std::int64_t captionLeft(std::int64_t controlLeft, std::int64_t controlWidth, std::int64_t align,
                                    double captionWidth);

    // Held weakly: the strip sits in the same container as its controls,
    // which may include the strip itself.
    std::vector<platform::WeakRef<sc>> item;

private:
    // The controls of item whose captions show.
    std::vector<platform::Ref<sc>> shown() const;
};
