// The zoom strips of a waveform view: small skinned bars that show the
// view's zoom and change it by dragging (67 pixels for the whole range).
// The horizontal strip also toggles the deck's whole-wave mode on a
// contextual click and can pass its zoom to the other main deck's strip;
// the vertical strip without a view is a generic 0-to-1 slider that
// exchanges its value with its container (codes 0 read, 2 drag, 21 release).
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class fourmodebuttonRA;
class wavec;

class fzoomsub : public sc {
public:
    // Pixels of pointer travel for the whole zoom range.
    static constexpr double pixelsPerRange = 67;

    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // Applies the value for pointer x; stage 0 while dragging, 1 at release.
    virtual void Dragging(std::int64_t x, std::int64_t stage);
    // Passes this strip's view state to the linked strip, then redraws the
    // strips and their shortcut buttons.
    virtual void Draw2();
    // The indicator length in pixels; 0 without a view.
    virtual std::int64_t valueint();
    // Whether changes go on to the linked strip.
    virtual bool samewavezoomthis();
    // Sets the deck's whole-wave mode (0 or 1) and refreshes.
    virtual void Setwholewavemode(std::int64_t value);

    std::int64_t lasti = -1;
    double startval = 0;
    std::int64_t startx = 0;
    platform::Ref<wavec> wave;
    // The other deck's strip that follows this one; held weakly, each strip
    // belongs to its panel.
    platform::WeakRef<fzoomsub> wave2control;
    // -1 follows the "samewavezoom" setting, 1 always linked, else never.
    std::int64_t samewavezoomthisv = -1;
    platform::Ref<fourmodebuttonRA> shortcutbutton;
};

class fzoomsubvert : public sc {
public:
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // Applies the value for pointer y (moving up raises it).
    virtual void Dragging(std::int64_t y, std::int64_t stage);
    // The bar length: value x (height - 2), truncated.
    virtual std::int64_t valueint();
    // The value shown: the view's zoom, or the container's answer to code 0.
    double value();

    std::int64_t lasti = -1;
    double startval = 0;
    // The y of the press.
    std::int64_t startx = 0;
    platform::Ref<wavec> wave;
};
