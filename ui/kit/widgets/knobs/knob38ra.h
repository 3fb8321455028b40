// The 38-pixel rotary knob of the main window's panels (mixer, master
// adjust, further decks). It keeps no value: its bases read and write the
// value through the container's codes (0 read, 2 store, 41 changed by the
// user), and the knob adds code 8 at every press and code 13 to ask the
// reset value when resetval_ is 0. It turns like knob28sc and can show a
// short caption in the middle.
#pragma once

#include "ui/kit/values/base/livecontrolra.h"

#include <QString>

#include <cstdint>
#include <vector>

class knob38RA : public LiveControlra {
public:
    // Only the size, 38 x 38: the knob takes no control id.
    void Constructor() override;

    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDownLive(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void mouseup(std::int64_t, std::int64_t) override { down = false; }

    // ---- Operations ---------------------------------------------------
    // resetval_, or the container's answer to code 13 when it is 0, set as
    // the user's change.
    void Reset();
    void Resetvalue(double x) { resetval_ = x; }

    // ---- Properties ---------------------------------------------------
    // The caption drawn in the middle; empty for none.
    QString char_;
    bool blockme = false;
    bool down = false;
    std::int64_t LastMode = 0;
    bool MiddlePoint = false;
    platform::Ref<Pocture> pointspp;
    double resetval_ = 0;
    double StartValue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    platform::Ref<Pocture> pointsp;

private:
    double shown = 0;
};
