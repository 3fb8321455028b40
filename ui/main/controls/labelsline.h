// A line of small captions: the labels (labelvalue) of a list of controls,
// each drawn over its own control's column, for the controls that are shown
// and have a label. A panel whose controls change with its page lets the
// captions follow the page this way.
#pragma once

#include "ui/kit/controls/sc.h"

#include <vector>

class labelsline : public sc {
public:
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // Keeps the list of controls and redraws.
    virtual void Load(const std::vector<platform::Ref<sc>>& controls);
    // The captions drawn: each shown control's label and its left within the
    // line, in list order.
    std::vector<std::pair<QString, std::int64_t>> captions() const;

    // Held weakly: the line sits in the same container as its controls.
    std::vector<platform::WeakRef<sc>> controls;
};
