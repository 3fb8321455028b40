// The display of the current fade template: its icon and name on the skin's
// fade selection picture, "Default" when the owner gives none and asks for
// it, and "(Sample)" while a transition sample of the playing entry is
// active in automatic mixing. It asks its owner for the template each time
// (GetFadeType), so it can show any template. fadetypecanvasra is the main
// controls panel's fade selector: it shows the default template and opens
// the template menu when pressed.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class fadtem;

class fadetypecanvassc : public sc {
public:
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // The slow pass's update: Sampleactive_update.
    virtual void timer() { Sampleactive_update(); }
    // Finds whether a transition sample of the playing entry is active (only
    // in automatic mode) and redraws when that changed.
    virtual void Sampleactive_update();
    // The owner's template; none without an owner's answer.
    virtual platform::Ref<fadtem> GetFadeType() { return nullptr; }

    platform::Ref<fadtem> fadetype;
    QString lastname;
    bool NilFadeIsDefault = false;
    std::int64_t sampleactive_set = 0;
    std::int64_t last_sampleactive = 0;
};

class fadetypecanvasra : public fadetypecanvassc {
public:
    // The default template.
    platform::Ref<fadtem> GetFadeType() override;
    // Opens the template menu ("fadesel") at the control and lets go of the
    // mouse.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
};
