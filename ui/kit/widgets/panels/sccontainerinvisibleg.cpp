/*
 * Divides the group's rectangle between one or two panels and has them lay out their children. The
 * owner writes the rectangle, sep and vertical first and then calls SetPositions, which copies the
 * resulting parts into the panels' own fields; later calls of esetPositions reuse those parts.
 */
#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"

#include "ui/kit/widgets/panels/sccontainerinvisible.h"

#include <algorithm>

using platform::Ref;

scContainerInvisibleG::scContainerInvisibleG(const Ref<scContainerInvisible>& container) : item{container} {}

scContainerInvisibleG::scContainerInvisibleG(const Ref<scContainerInvisible>& first,
                                             const Ref<scContainerInvisible>& second)
    : item{first, second}
{
}

void scContainerInvisibleG::esetPositions()
{
    // Passes on the group's tab, which replaces the one each panel held.
    for (const Ref<scContainerInvisible>& container : item)
        container->SetPositions(tab);
}

std::int64_t scContainerInvisibleG::MinWidth() const
{
    std::int64_t answer = 0;
    // Panels with smallest widths 200 and 300 need 300 when stacked and 500 side by side.
    for (const Ref<scContainerInvisible>& container : item)
        answer = vertical ? std::max(answer, container->MinWidth()) : answer + container->MinWidth();
    return answer;
}

std::int64_t scContainerInvisibleG::sepc() const
{
    if (item.size() != 2)
        return sep;
    if (!vertical) {
        const std::int64_t firstMin = item[0]->MinWidth();
        return width - separator - sep < firstMin ? width - separator - firstMin : sep;
    }
    const std::int64_t firstMin = item[0]->Minheight();
    if (height - separator - sep < firstMin)
        return height - separator - firstMin;
    // This test leaves the separator strip out.
    const std::int64_t secondMin = item[1]->Minheight();
    return height - secondMin < sep ? height - secondMin : sep;
}

void scContainerInvisibleG::SetPositions(const Ref<TabClass>& applied)
{
    tab = applied;
    if (item.size() == 1) {
        scContainerInvisible& only = *item[0];
        only.left = left;
        only.top = top;
        only.width = width;
        only.height = height;
    } else if (item.size() == 2) {
        // Side by side with width 500 and p = 200, the first panel is 200 wide and the second
        // starts at left + 203 with 297.
        const std::int64_t p = sepc();
        scContainerInvisible& first = *item[0];
        scContainerInvisible& second = *item[1];
        if (!vertical) {
            first.top = second.top = top;
            first.height = second.height = height;
            first.left = left;
            first.width = p;
            second.left = left + p + separator;
            second.width = width - p - separator;
        } else {
            first.left = second.left = left;
            first.width = second.width = width;
            first.top = top;
            first.height = p;
            second.top = top + p + separator;
            second.height = height - p - separator;
        }
    }
    // Must come last, because the panels lay out from the rectangles written above.
    esetPositions();
}

void scContainerInvisibleG::Visible(bool noUpdate, bool value)
{
    for (const Ref<scContainerInvisible>& container : item)
        container->isVisible = value;
    isVisible = value;
    if (!noUpdate && tab)
        esetPositions();
}
