// The main window's artwork browser panel: the artwork browser view with a
// vertical scroll bar at its right, both as high as the panel. Its bottom
// edge is the canvas's height grip; its height (design units) is kept as
// the current tab's stored height. It turns scroll-bar movements into the
// view's scroll position and offers the browser's keyboard navigation by
// row and by artwork.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/library/artwork/artworkbrowserviewdev.h"

#include <cstdint>

class ZembrioScrollbarsc;

class artworkbrowserdev : public scContainer {
public:
    static constexpr std::int64_t scrollbarWidth = 16;
    static constexpr std::int64_t smallestHeight = 32;

    // Makes the view and the scroll bar, sized and placed; Constructor puts
    // them on the panel.
    artworkbrowserdev();
    void Constructor() override;

    // The scroll bar's value change (code 3) scrolls the view.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t code2, const platform::Ref<sc>& source, bool flag,
                                     bool flag2) override;
    // The panel's height from h (design units, never below 32); h itself is
    // stored for the current tab.
    virtual void setheiart(std::int64_t h);
    // Shrinks the panel to the limit (pixels) when it is taller.
    virtual void setheilimit(std::int64_t limit);
    // The view and the scroll bar take the panel's height.
    virtual void Resized();
    // Scrolls by n rows of covers, aligned to a row; only while visible.
    virtual void pagenavi(std::int64_t n);
    // Moves the album filter n artworks on, stopping at either end; with no
    // filter the first artwork. Only while visible.
    virtual void itemnavi(std::int64_t n);

    platform::Ref<artworkbrowserviewdev> view;
    platform::Ref<ZembrioScrollbarsc> scrollbarp;
};

namespace ArtworkModule {

// The main window's artwork browser panel; nothing until the window's
// registry builds it.
inline platform::Ref<artworkbrowserdev> artworkbrowserdevp;

} // namespace ArtworkModule
