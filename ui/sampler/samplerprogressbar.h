// Two small controls of the sampler: the progress bar of a slot (it shows
// how far the slot has played and seeks where it is pressed or dragged) and
// the bank button (one picture of the eight banks as four columns and two
// rows; a press picks the bank under it). Both ask their container for the
// value (request 0) and report changes (request 2) under their names.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class SamplerProgressBarRA : public sc {
public:
    bool ContentChanged() override { return GetValue() != lastvalue; }
    // The left part of the progress picture, as wide as the position.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override { SetValue(x); }

    double GetValue();
    // Sends x / width, kept to 0..1.
    void SetValue(std::int64_t x);

    double lastvalue = 0;
};

class samplerbankbuttonra : public sc {
public:
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t, std::int64_t) override {}
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // The bank (0 to 7) under a press at x, y.
    static std::int64_t BankAt(std::int64_t x, std::int64_t y);
    std::int64_t getvalue();
    bool Value();
    // Selects the bank as a press would, without holding the button.
    void SetBankMouseDown(std::int64_t bank);
    // The frame that shows the bank now.
    std::int64_t frame();

    bool AcceptDown = false;
    bool down = false;
    bool lastdown = false;
    std::int64_t lastvalue = 0;
};
