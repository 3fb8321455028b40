// A scroll bar beside a view that scrolls itself (the text view, the about
// viewer): moving the bar scrolls the view, and the view's scroll reports
// keep the bar in step.
#pragma once

#include "platform/ref.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"

#include <algorithm>
#include <cstdint>

template <class View>
class ViewScrollbar : public ZembrioScrollbarsc {
public:
    void ValueChanged(std::int64_t value) override
    {
        if (const platform::Ref<View> shown = view.Get())
            shown->ScrollPosition(value);
    }
    platform::WeakRef<View> view;
};

// Gives the bar the view's rows in all, the rows visible and the first one
// shown. The view's position is locked meanwhile, so that the bar's report of
// its new value does not scroll the view again.
template <class View>
void followView(View& view, ZembrioScrollbarsc& bar, std::int64_t visible, std::int64_t total, std::int64_t position)
{
    view.LockScrollPosition = true;
    bar.MaximumTotal(total);
    bar.Maximum(std::max<std::int64_t>(0, total - visible));
    bar.MaximumVisible(double(visible));
    bar.Value(double(position));
    view.LockScrollPosition = false;
}

// Sends the view's scroll reports to the bar; both are held weakly.
template <class View>
void bindViewScrollbar(const platform::Ref<View>& view, const platform::Ref<ZembrioScrollbarsc>& bar)
{
    const platform::WeakRef<View> weakView = view;
    const platform::WeakRef<ZembrioScrollbarsc> weakBar = bar;
    view->UpdateScrollbar = [weakView, weakBar](std::int64_t visible, std::int64_t total, std::int64_t position) {
        const platform::Ref<View> shown = weakView.Get();
        const platform::Ref<ZembrioScrollbarsc> scroll = weakBar.Get();
        if (shown && scroll)
            followView(*shown, *scroll, visible, total, position);
    };
}
