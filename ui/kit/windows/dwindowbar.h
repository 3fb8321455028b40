// The strip at the top of a window by which the user drags the window across
// the screen: a flat strip in the window colour with a one-pixel frame, and,
// with hasxb 1, a close mark "X" at its left end whose leftmost 16 pixels
// raise close. A drag moves the top-level window by the pointer's movement
// on the screen since the press.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class DWindowBar : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void Open() override;

    // ---- Operations ----------------------------------------------------
    // Skin colour 0.
    virtual platform::Color AltColor() const;
    // With draw false nothing; the bar draws in DrawContent.
    virtual void Build(const platform::Ref<GrophicsCustom>& g, bool draw);
    virtual void Construct();
    // Skin colour 1.
    virtual platform::Color MainColor() const;

    // ---- Events, in declaration order --------------------------------
    // Declared for owners; the bar never raises it.
    virtual void GetMenu() {}
    virtual void close() {}

    // ---- Properties ----------------------------------------------------
    platform::Ref<Pocture> headingfill;
    std::int64_t OriginalLeft = 0;
    std::int64_t OriginalTop = 0;
    std::int64_t OriginalX = 0;
    std::int64_t OriginalY = 0;
    platform::Ref<Pocture> overbk;
    // 1: the close mark shows and answers.
    std::int64_t hasxb = 0;

private:
    // The window that holds the bar's host canvas; missing-object failure
    // without one.
    QWidget& window() const;
};
