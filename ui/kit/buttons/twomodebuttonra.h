// A small picture button with an off and an on look, drawn from one skin
// picture (pic) that holds the off look in its top W x H pixels and the on
// look below. It raises no events of its own: presses (2, and 9 before it
// for a quick second press), drags (25) and releases (20 on the button, 33
// always) go to its container, and its on look is whatever the container
// answers to code 17 while the mouse does not hold it.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class twomodebuttonRA : public sc {
public:
    // Neither constructor runs the base's Constructor: scid stays 0.
    twomodebuttonRA() = default;
    twomodebuttonRA(std::int64_t width, std::int64_t height, const QString& name);

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations ----------------------------------------------------
    // The container's answer to code 17 as a Boolean; false without one.
    virtual bool valuem();

    // ---- Events --------------------------------------------------------
    // Declared for subclasses; nothing raises it.
    virtual void Value() {}

    // ---- Properties ----------------------------------------------------
    bool down = false;
    bool lastdown = false;
    // The change test also asks the container for the value.
    bool valuemb = false;
    // Tick count of the last press.
    std::int64_t lclick = 0;

private:
    bool on(std::int64_t x, std::int64_t y) const;
    void report(std::int64_t x, std::int64_t code);
};
