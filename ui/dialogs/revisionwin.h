// The revision history ("What's New?"): the whole resource text "revision"
// in a word-wrapping text view with a scroll bar beside it. Escape, Enter
// or Return, or a click the window receives, closes it. A missing text
// gives an empty view and a bar with nothing to scroll. One shared
// instance; constructing the open window lays it out afresh at the top.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <cstdint>

class DWindowBar;
class RevisionFieldsc;
class ZembrioScrollbarsc;
class labelsc;

class revisionwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 640;
    static constexpr int windowHeight = 480;
    static constexpr std::int64_t barWidth = 18;

    static platform::Ref<revisionwin> instance();
    static bool exists();

    revisionwin();

    // Places the view and bar, reads the text, shows it from its first row.
    void Construct();
    void Show();
    void Closer();

    bool adders() override;
    void keydown(const QString& key) override;
    bool mousedownps(std::int64_t x, std::int64_t y) override;

    platform::Ref<RevisionFieldsc> RevisionField;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;
    // Made but never placed.
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> RevisionCaption;
};
