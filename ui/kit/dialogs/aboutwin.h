// The about window: the skin picture "aboutbk" stretched over the window,
// with a scrolling text on it naming the program and its version, then the
// credits from the resource text "credits_mac". Return, Enter or Escape, or
// a press that none of its controls takes, closes it.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>

#include <cstdint>

class ZembrioScrollbarsc;
class aboutviewer;

class AboutWin : public DrawnDialog {
public:
    AboutWin();

    // The shared window, made on first use.
    static platform::Ref<AboutWin> instance();
    static bool exists();

    // The about text for that version and credits: two empty lines, the
    // name, "Version major.minor" (".patch" too unless it is 0), an empty
    // line, the credits, two empty lines.
    static QString AboutText(std::int64_t major, std::int64_t minor, std::int64_t patch, const QString& credits);
    // The credits text: the resource read with a bound of 1 MB; empty when
    // it is missing.
    static QString Credits();

    // Fills the window: background, canvas, text from its first row, draw.
    void Construct();
    // Tears the canvas down and closes the window.
    void Closer();

    bool adders() override;
    void keydown(const QString& key) override;
    void Main_mousedown_nocontrolsclicked();

    platform::Ref<aboutviewer> aboutviewerp;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;
};
