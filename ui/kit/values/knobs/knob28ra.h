// The small rotary knob (28 x 28) that panels place in large numbers. It is
// a value control: the base brings the Option-key temporary value, timed
// fades and MIDI input. The knob keeps no value; it reads and writes it
// through its container's interface events under its own name:
//   0 ask the value, 2 set it (0..1), 7 may the centre dot be drawn (1),
//   8 a press began, 13 ask the reset value, 54 draw in middle-point mode (1).
// Dragging turns it (260 pixels cover the range, 2600 with Shift held), a
// secondary click resets it, and it can show an inner ring with the value
// folded several times, a centre dot and a letter.
#pragma once

#include "ui/kit/values/base/valuetempsetsc.h"

#include <QString>

#include <cstdint>
#include <vector>

class knob28RA : public valuetempsetsc {
public:
    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    double getvaluet() override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Limits the value to 0..1, hands it to the container and redraws.
    void setvaluet(double x) override;
    bool mousedown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations ---------------------------------------------------
    // The constructors set only the fields named; the knob takes no control
    // id.
    void Constructor() override;
    void Constructor(const QString& name);
    void Constructor(const QString& name, const QString& letter, bool middle);
    void DrawInner(const platform::Ref<GrophicsCustom>& g);
    // Middle-point mode on or off, with the reset value 0.5 or 0.
    void Middlepointset(bool flag);
    // resetval_ when set; otherwise the container's reset value as a user
    // change.
    void Reset();
    void Resetvalue(double x) { resetval_ = x; }

    // ---- Properties ---------------------------------------------------
    // The short label (a letter) drawn in the middle; empty for none.
    QString char_;
    // Sweeps of the inner ring; 0 draws none.
    std::int64_t CombThree = 0;
    // 1: the inner ring shows 1 - value.
    std::int64_t combthreerev = 0;
    // Axis of the last drag step: 0 none, 1 horizontal, 2 vertical.
    std::int64_t LastMode = 0;
    bool MiddlePoint = false;
    // Non-zero: a secondary click is taken as a press, not a reset.
    std::int64_t norightclick = 0;
    // The value Reset sets; -1 asks the container.
    double resetval_ = -1;
    double StartValue = 0;
    std::int64_t startx = 0;
    std::int64_t starty = 0;
    bool ask_if_middlepoint = false;
    platform::Ref<Pocture> pointsp;

private:
    double shown = 0; // valuet, read once per face drawing
};
