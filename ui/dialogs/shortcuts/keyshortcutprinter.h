// Prints the keyed shortcuts of every group as a two-column list: the
// caption "Zembrio Keyboard Shortcuts", the column titles "Action" and
// "Key" (380 units right of the margin), then the rows of group 0 and,
// after two blank lines, each further group under its underlined name;
// every other row lies on a light grey band. The baseline runs down the
// page and a new sheet, beginning with the column titles, starts once it
// reaches the bottom limit, four top margins above the page's height.
//
// A page too short for the titles and one line above that limit is refused
// as a cancelled dialog is: nothing is printed. One printer serves one
// print command; cancelling either dialog ends it quietly.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class PrinterSetup;

namespace platform {
class Graphics;
}

class KeyShortcutPrinter : public platform::Object {
public:
    KeyShortcutPrinter();
    ~KeyShortcutPrinter() override;

    void Draw();
    void DrawCaption();
    void DrawTitle();
    // The page geometry from the set-up; nothing without one.
    void Init();
    // Moves the baseline down one line of the current text size, starting
    // a new sheet once it reaches the bottom limit.
    void NextLine();
    // Unless flag, the printer starts a new sheet; the baseline goes to the
    // top, the titles are written and the baseline moves one line down.
    void NextPage(bool flag);
    void Print();

    platform::Ref<PrinterSetup> setup;
    // The graphics of the job while it prints.
    platform::Ref<platform::Graphics> g;
    std::int64_t pageleft = 0;
    std::int64_t pagetop = 0;
    std::int64_t pagewidth = 0;
    std::int64_t pageheight = 0;
    // The baseline of the next line.
    std::int64_t writetop = 0;
};
