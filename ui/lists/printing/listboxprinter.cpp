/*
 * Runs one print job for a song list. Print asks for the set-up, reads the geometry, asks for the
 * printer and then writes through g, which exists only until the job ends. The drawing methods
 * share the baseline writetop; NextLine advances it and turns to NextPage when the page is full.
 */
#include "ui/lists/printing/listboxprinter.h"

#include "platform/color.h"
#include "platform/date.h"
#include "platform/gui/graphics.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"
#include "ui/lists/songlistsc.h"

#include <cstdlib>

ListboxPrinter::ListboxPrinter() = default;
ListboxPrinter::~ListboxPrinter() = default;

void ListboxPrinter::Draw() {}

void ListboxPrinter::DrawCaption()
{
    g->SetForeColor(platform::Color{});
    g->SetBold(true);
    g->DrawString(QStringLiteral("Zembrio Play Log ") + platform::Date::Now().ShortDate(), pageleft, writetop);
    g->SetBold(false);
}

void ListboxPrinter::DrawTitle() {}

void ListboxPrinter::Init()
{
    if (!setup)
        return;
    // PrinterSetup reports Left as the negative of PageLeft, so the sum is twice the margin: 36
    // points give 72.
    pageleft = std::llabs(setup->Left()) + std::llabs(setup->PageLeft());
    pagetop = std::llabs(setup->Top()) + std::llabs(setup->PageTop());
    pagewidth = setup->PageWidth();
    pageheight = setup->PageHeight();
}

void ListboxPrinter::NextLine()
{
    // The height follows the current font, so the text size must be set before the line is
    // advanced.
    const std::int64_t line = g->TextHeight();
    writetop += line;
    if (paginationStopped || writetop < pageheight - 4 * pagetop)
        return;
    // A new page would be as full after this line as the page in hand:
    // paginating on would start pages without end.
    if (pagetop + line >= pageheight - 4 * pagetop) {
        paginationStopped = true;
        return;
    }
    NextPage(false);
}

void ListboxPrinter::NextPage(bool flag)
{
    if (!flag)
        g->NextPage();
    writetop = pagetop;
    DrawTitle();
    // Calls back into NextLine, which ends there: the baseline is either above the limit or
    // pagination stops.
    NextLine();
}

void ListboxPrinter::Print(const platform::Ref<songListsc>& list)
{
    myList = list;
    setup = platform::New<PrinterSetup>();
    PrintChooser& chooser = printing::Chooser();
    if (!chooser.PageSetup(*setup))
        return;
    // Must follow the dialog, which can change paper and margins.
    Init();
    g = chooser.Print(*setup);
    if (!g)
        return;
    g->SetTextFont(QStringLiteral("geneva"));
    const std::int64_t width = list ? list->Width() : 0;
    // A 595-point page and a list 1190 wide give 0.5, hence 6-point text.
    proportion = width > 0 ? double(pagewidth) / double(width) : 1.0;
    writetop = pagetop;
    g->SetTextSize(14);
    DrawCaption();
    NextLine();
    g->SetTextSize(float(12 * proportion));
    DrawTitle();
    NextLine();
    Draw();
    g->Release();
    g = nullptr;
}
