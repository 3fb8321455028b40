// The column browser's controls and layout: each column is a list host
// with its 18-pixel scroll bar and the column list; the main browser splits
// its width among the columns it shows (8-pixel gaps, the remainder to the
// rightmost column), a side placement gives its one shared column the whole
// rectangle. Also the list text settings, the scroll bars' refresh and the
// scroll to a column's chosen rows.
#include "ui/lists/browser/browserclass.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "platform/checked.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "base/values/columnstore.h"
#include "ui/kit/lists/plistertsyd.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t columnGap = 8;
constexpr std::int64_t barWidth = 18;

void applyTextSettings(const Ref<BrowserListbox>& list)
{
    list->DefaultRowHeight(Globals::ListRowHeight, Globals::ListRowHeight);
    list->DefaultTextSize = Globals::ListTextSize;
    list->DefaultFont = Globals::ListTextFont;
}

// Left, width, top, height, in this order: the host places its bar.
void place(plistertsyd& host, std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    host.ActualLeft(left);
    host.ActualWidth(width);
    host.ActualTop(top);
    host.ActualHeight(height);
}

} // namespace

bool BrowserClass::Event_adders()
{
    addConts(0);
    SetWidths();
    return false;
}

void BrowserClass::addConts(std::int64_t)
{
    const Ref<BrowserClass> self = platform::Self(this);
    for (std::size_t c = 0; c < 3; ++c) {
        if (viewMode == 0) {
            const Ref<plistertsyd> host = New<plistertsyd>();
            host->Constructor(QStringLiteral("browserlist") + QString::number(c));
            // A dragged item reaches the column only over its own area.
            host->dragtopbot = 0;
            ListView[c] = host;
            const Ref<BrowserListbox> list = New<BrowserListbox>();
            List[c] = list;
            const Ref<plisterScrollBarsc> bar = New<plisterScrollBarsc>();
            bar->Constructor();
            bar->wid = barWidth;
            Scrollbar[c] = bar;
            // The column has no horizontal bar; the vertical one is its own.
            host->HScrollBar = nullptr;
            host->ScrollBar = nullptr;
            host->Construct();
            host->ScrollBar = bar;
            bar->Owner = host;
            host->SetItem(list);
            list->Parent = self;
            const Ref<ColumnStore> store = New<ColumnStore>();
            store->Add(New<ColumnStoreItem>(QString(), 2000));
            list->UpdateColumns(store, 0);
            applyTextSettings(list);
            list->keyindex = std::int64_t(c);
            host->AccepMouseWheel = true;
            bar->AccepMouseWheel = true;
        }
        if (ListView[c]) {
            adder(0, ListView[c], 0, 0, false);
            adder(0, Scrollbar[c], 0, 0, false);
        }
    }
}

void BrowserClass::SetWidths()
{
    const std::int64_t W = wid;
    if (!s_Visibleget())
        return;
    const auto hideHosts = [this] {
        for (const Ref<plistertsyd>& host : ListView)
            if (host)
                host->s_visible(false, false);
    };
    const auto& flags = Globals::ctab->ShowLibrarySub;
    if (viewMode == 0) {
        const std::int64_t n = flags[9] ? 2 : 3;
        hideHosts();
        const bool left = flags[10];
        const bool right = flags[11];
        const std::int64_t f = left ? 1 : 0;
        std::int64_t a = left && n == 3 ? 2 : n;
        if (right && f + a > 2)
            a -= 1;
        Removeconts();
        for (std::int64_t k = f; k < f + a; ++k) {
            adder(0, platform::At(ListView, k), 0, 0, false);
            adder(0, platform::At(Scrollbar, k), 0, 0, false);
        }
        hideHosts();
        const std::int64_t gaps = std::max<std::int64_t>(0, a - 1);
        const std::int64_t B = W - columnGap * gaps;
        const std::int64_t w = B / a;
        const std::int64_t r = B - a * w;
        for (std::int64_t j = 0; j < a; ++j) {
            const Ref<plistertsyd> host = platform::At(ListView, f + j);
            const std::int64_t width = j == a - 1 && r > 0 ? w + r : w;
            // Too narrow a browser leaves its columns no room, never a
            // negative width.
            place(*host, j * (w + columnGap), 0, std::max<std::int64_t>(0, width), hei);
            host->s_visible(false, true);
        }
        return;
    }
    if (viewMode == -1 || viewMode == 1) {
        const std::size_t column = viewMode == -1 ? 0 : 2;
        Removeconts();
        if (!flags[viewMode == -1 ? 10 : 11])
            return;
        addConts(0);
        hideHosts();
        const Ref<plistertsyd> host = ListView[column];
        place(*host, 0, 0, W, hei);
        host->s_visible(false, true);
    }
}

void BrowserClass::updateheights()
{
    if (viewMode != 0)
        return;
    for (const Ref<BrowserListbox>& list : List)
        applyTextSettings(list);
}

void BrowserClass::updatescrollbars()
{
    for (const Ref<BrowserListbox>& list : List)
        if (list)
            list->ListCount(list->ListCountValue);
}

void BrowserClass::ScrollToVisible(std::int64_t column)
{
    const Ref<BrowserListbox> list = platform::At(List, column);
    const std::int64_t t = list->listn() - 1;
    const std::int64_t p = list->ScrollPosition();
    const std::int64_t v = list->TotalVisible();
    if (t < p || p < t - v)
        list->ScrollPosition(true, std::max<std::int64_t>(0, t));
    else
        list->Draw(-1);
}
