// Prints a song list: asks for the page set-up, then for the printer, and
// writes the printout's caption ("Zembrio Play Log " and the date) in bold
// 14-point type at the top-left of the margins; the lines after it are set
// in 12-point type scaled by the page width over the list's width on
// screen. The baseline runs down the page and a new page starts once it
// passes the bottom limit, four top margins above the page's height. The
// column title line and the rows are hooks that draw nothing.
//
// One printer serves one print command; cancelling either dialog ends it
// quietly.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class PrinterSetup;
class songListsc;

namespace platform {
class Graphics;
}

class ListboxPrinter : public platform::Object {
public:
    ListboxPrinter();
    ~ListboxPrinter() override;

    // The rows; nothing.
    virtual void Draw();
    void DrawCaption();
    // The column title line; nothing.
    virtual void DrawTitle();
    // The page geometry from the set-up; nothing without one.
    void Init();
    // Moves the baseline down one line, starting a new page when it passed
    // the bottom limit. When no line fits on an empty page, pagination
    // stops instead: the rest is written on the page in hand.
    void NextLine();
    // Unless flag, the printer starts a new page; the baseline goes to the
    // top and the title line is written.
    void NextPage(bool flag);
    void Print(const platform::Ref<songListsc>& list);

    // The graphics of the job while it prints.
    platform::Ref<platform::Graphics> g;
    platform::Ref<songListsc> myList;
    std::int64_t pageheight = 0;
    std::int64_t pageleft = 0;
    std::int64_t pagetop = 0;
    std::int64_t pagewidth = 0;
    // The page's width over the list's; 1 for a list without width.
    double proportion = 0;
    platform::Ref<PrinterSetup> setup;
    // The baseline of the next line.
    std::int64_t writetop = 0;
    // Set once a line did not fit on an empty page.
    bool paginationStopped = false;
};
