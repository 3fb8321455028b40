// The colour setter: one colour edited as hue, saturation and brightness.
// Three gradient bars, one per component, each showing the range of its
// component with the other two held and a one-pixel marker in the inverted
// colour at the current value; a swatch of the colour below them; the text
// buttons "Copy" and "Paste" in the top right corner. A press or drag on a
// bar sets that component; every change is told to the owner through
// ValueChanged. Copy and Paste only tell the owner; what is copied is its
// business.
//
// Geometry: the top 24 rows hold the buttons ("Paste" the last 40 pixels,
// "Copy" the 40 before, both 18 high); below them four rows of height
// d = (hei - 24) / 4: hue, saturation, brightness and the swatch. The bars
// run from x 4 to wid - 4.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class SkinColorSetter : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations --------------------------------------------------
    // Component AdjustIndex from x: (x - 4) / (wid - 7), held to 0..1;
    // then ValueChanged and a redraw.
    void Adjust(std::int64_t x, std::int64_t y);
    // The colour of the three values.
    platform::Color GetColor() const;
    // Takes the colour's hue, saturation and brightness, redraws, then
    // raises ValueChanged with the colour rebuilt from them.
    void SetColor(platform::Color colour);
    // "Hue", "Saturat", "Bright" for rows 0 to 2; empty for any other.
    static QString ValueString(std::int64_t row);
    // The colour with hue and saturation shifted (the brightness stays and
    // briShift plays no part): a sum above 1 loses whole turns with wrap,
    // and is mirrored at 1 (2 - sum) without.
    static platform::Color ADjusthuesatbri(platform::Color colour, double hueShift, double satShift,
                                           double briShift, bool wrap);
    // The height of a bar row.
    double rowHeight() const { return double(hei - 24) / 4; }

    // ---- Events for the owner ----------------------------------------
    std::function<void(SkinColorSetter&)> Copy;
    std::function<void(SkinColorSetter&)> Paste;
    std::function<void(SkinColorSetter&, platform::Color)> ValueChanged;

    // ---- Properties --------------------------------------------------
    // The component that presses and drags change: 0 hue, 1 saturation,
    // 2 brightness.
    std::int64_t AdjustIndex = 0;
    std::array<double, 3> value{0, 0, 0};
    bool copydown = false;
    bool pastedown = false;
    // The member's place in its owner's set (its colour role).
    int index = 0;

private:
    void raiseValueChanged();
};
