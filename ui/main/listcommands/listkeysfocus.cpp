// List actions that move the keyboard focus between the library list and
// the column browsers.
#include "ui/main/listcommands/listkeyactions.h"

#include "base/values/keyshortcutcontainer.h"
#include "ui/lists/browser/browserclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <cstddef>

using platform::Ref;

namespace listkeys {
namespace {

bool listFocused(const BrowserClass& browser, std::size_t i) { return browser.List[i] && browser.List[i]->HasFocus; }
bool columnShown(const BrowserClass& browser, std::size_t i)
{
    return browser.ListView[i] && browser.ListView[i]->s_Visibleget();
}
void focus(const BrowserClass& browser, std::size_t i)
{
    if (browser.List[i])
        browser.List[i]->SetFocus();
}

// From a browser column back to the library list; from anywhere else to
// the column the shortcut names (its first index, 0 to 2).
After toggleBrowserFocus(const Context& c)
{
    const Ref<BrowserClass>& browser = mawra::browser[0];
    if (!browser)
        return goOn;
    if (listFocused(*browser, 0) || listFocused(*browser, 1) || listFocused(*browser, 2)) {
        if (mawra::tlist)
            mawra::tlist->SetFocus();
        return goOn;
    }
    const std::int64_t column = c.key->ind[0];
    if (column >= 0 && column < 3)
        focus(*browser, std::size_t(column));
    return goOn;
}

const Action browserFocusTable[] = {
    {"Set Focus Library / Browser 1", toggleBrowserFocus},
    {"Set Focus Library / Browser 2", toggleBrowserFocus},
    {"Set Focus Library / Browser 3", toggleBrowserFocus},
    // The focus goes round the shown columns 1, 2, 3; from anywhere else to
    // column 1. One hidden column is passed over.
    {"Set Focus Browser 1,2,3",
     [](const Context&) {
         const Ref<BrowserClass>& browser = mawra::browser[0];
         if (!browser)
             return goOn;
         for (std::size_t i = 0; i < 3; ++i) {
             if (!columnShown(*browser, i) || !listFocused(*browser, i))
                 continue;
             std::size_t next = (i + 1) % 3;
             if (!columnShown(*browser, next))
                 next = (next + 1) % 3;
             focus(*browser, next);
             return goOn;
         }
         focus(*browser, 0);
         return goOn;
     }},
};

} // namespace

std::span<const Action> browserFocusActions() { return browserFocusTable; }

} // namespace listkeys
