// The help window's text view and the help document it shows. The document
// has no content: its height is 0 and it paints the whole view white, so the
// view's scrolling always comes to an offset of 0. The wheel only moves the
// offset; the help window's 40 ms timer later clamps it (timer), puts it on
// the scroll bar and redraws. The view holds the document and the document
// holds the view: the help window links them and clears both links when it
// closes.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class GrophicsCustom;
class ZembrioScrollbarsc;
class helpviewersc;

class helpgen : public platform::Object {
public:
    // The document's height in pixels.
    std::int64_t maxscroll = 0;
    // Weak: the view holds the document.
    platform::WeakRef<helpviewersc> view;

    platform::Color backColor() const { return platform::Color::FromInteger(0xFFFFFF); }
    // Draws the document into g with offset pixels of it above g's top edge;
    // mode 0 draws for the screen.
    void print(const platform::Ref<GrophicsCustom>& g, std::int64_t offset, std::int64_t mode);
};

class helpviewersc : public sc {
public:
    helpviewersc() { AccepMouseWheel = true; }

    // Every repaint of the canvas redraws the view.
    bool ContentChanged() override { return true; }
    bool doubleClick(std::int64_t, std::int64_t) override { return false; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Moves the offset by the vertical delta times 10, unclamped, and arms
    // the timer 2 ticks ahead.
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t horizontal, std::int64_t vertical) override;

    // Scrolls to position, clamped to 0 .. document height - view height;
    // the scroll bar shows it without telling the window. first has no
    // effect.
    void ScrollSet(std::int64_t first, std::int64_t position);
    // The pending wheel scrolling, once its tick has come: clamped, and set
    // as the scroll bar's value, which tells the window.
    void timer();

    platform::Ref<helpgen> hg;
    platform::Ref<ZembrioScrollbarsc> scroll;
    // Pixels of the document above the view's top edge.
    std::int64_t scrollp = 0;
    // The tick from which pending wheel scrolling applies; 0 for none.
    std::int64_t scrolltimer = 0;
};
