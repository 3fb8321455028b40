/*
 * Prints the user's keyboard shortcuts as a table of action and key, over as many pages as needed.
 * Print() gets the page setup and the graphics, Init() takes the margins and size from the setup,
 * and Draw() walks the shortcut groups. The drawing methods share writetop as the current line and
 * g as the target, which is set only while Print() runs, so they must be called from there.
 */
#include "ui/dialogs/shortcuts/keyshortcutprinter.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/keychar.h"
#include "input/shortcuts/shortcutgroups.h"
#include "platform/color.h"
#include "platform/gui/graphics.h"
#include "ui/lists/printing/printchooser.h"
#include "ui/lists/printing/printersetup.h"

#include <cstdlib>

namespace {

constexpr std::int64_t keyColumn = 380;
constexpr std::int64_t bandOffset = 4;
const platform::Color band{239, 239, 239};

} // namespace

KeyShortcutPrinter::KeyShortcutPrinter() = default;
KeyShortcutPrinter::~KeyShortcutPrinter() = default;

void KeyShortcutPrinter::DrawCaption()
{
    g->SetForeColor(platform::Color{});
    g->SetBold(true);
    g->DrawString(QStringLiteral("Zembrio Keyboard Shortcuts"), pageleft, writetop);
    g->SetBold(false);
}

void KeyShortcutPrinter::DrawTitle()
{
    g->SetForeColor(platform::Color{});
    g->SetBold(true);
    g->DrawString(QStringLiteral("Action"), pageleft, writetop);
    g->DrawString(QStringLiteral("Key"), pageleft + keyColumn, writetop);
    g->SetBold(false);
}

void KeyShortcutPrinter::Init()
{
    if (!setup)
        return;
    // The sign of each offset is dropped before adding: a Left of -18 and a PageLeft of 5 give 23.
    pageleft = std::llabs(setup->Left()) + std::llabs(setup->PageLeft());
    pagetop = std::llabs(setup->Top()) + std::llabs(setup->PageTop());
    pagewidth = setup->PageWidth();
    pageheight = setup->PageHeight();
}

void KeyShortcutPrinter::NextLine()
{
    writetop += g->TextHeight();
    // With a page height of 800 and a top of 20, the page turns once writetop reaches 720.
    if (writetop >= pageheight - 4 * pagetop)
        NextPage(false);
}

// NextLine() and NextPage() call each other. This ends because the line below the titles lies
// above the bottom limit, which Print() checks before drawing anything.
void KeyShortcutPrinter::NextPage(bool flag)
{
    if (!flag)
        g->NextPage();
    writetop = pagetop;
    DrawTitle();
    NextLine();
}

void KeyShortcutPrinter::Draw()
{
    // Counts printed rows across all groups, so the grey bands keep alternating past headings, and
    // skipped entries without a key leave no gap in the pattern.
    std::int64_t row = 0;
    for (qsizetype i = 0; i < keybmod::ksdi_user.size(); ++i) {
        // The first group has no heading and follows the titles directly. Later headings come from
        // ksdi at the same index, so both lists must keep the same order.
        if (i > 0) {
            NextLine();
            NextLine();
            g->SetBold(true);
            g->SetUnderline(true);
            g->DrawString(i < keybmod::ksdi.size() ? keybmod::ksdi[i]->na : QString(), pageleft, writetop);
            g->SetBold(false);
            g->SetUnderline(false);
            NextLine();
        }
        const platform::Ref<platform::Dictionary>& keyed = keybmod::ksdi_user[i];
        for (qsizetype e = 0; keyed && e < keyed->Count(); ++e) {
            const platform::Variant name = keyed->Key(e);
            const platform::Ref<KeyShortcutContainer> key = keyed->Value(name).ObjectValue<KeyShortcutContainer>();
            if (!key || key->KeyCode == -1)
                continue;
            // The band goes down before the text, which would otherwise be painted over.
            if (row % 2 == 0) {
                g->SetForeColor(band);
                g->FillRect(pageleft, writetop + bandOffset, pagewidth - pageleft, g->TextHeight());
            }
            g->SetForeColor(platform::Color{});
            g->DrawString(name.StringValue(), pageleft, writetop);
            g->DrawString(Globals::KeyChar(*key, false), pageleft + keyColumn, writetop);
            NextLine();
            ++row;
        }
    }
}

void KeyShortcutPrinter::Print()
{
    setup = platform::New<PrinterSetup>();
    PrintChooser& chooser = printing::Chooser();
    if (!chooser.PageSetup(*setup))
        return;
    Init();
    g = chooser.Print(*setup);
    if (!g)
        return;
    g->SetTextFont(QStringLiteral("geneva"));
    // A page without room for the titles and one line above the bottom
    // limit would start sheets without end: refused, nothing drawn.
    g->SetTextSize(12);
    if (pageheight - 4 * pagetop <= pagetop + 2 * g->TextHeight()) {
        g->Release();
        g = nullptr;
        return;
    }
    writetop = pagetop;
    // The size stays at 14 until NextLine() has run, so the step below the caption fits its larger
    // text.
    g->SetTextSize(14);
    DrawCaption();
    NextLine();
    g->SetTextSize(12);
    DrawTitle();
    NextLine();
    Draw();
    g->Release();
    g = nullptr;
}
