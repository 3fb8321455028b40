/*
 * Holds the state of the placement editor's rubber band and acts on it. multiselect turns the two
 * stored corners into a rectangle and replaces the selection with the children inside it;
 * multiselect_modify then shifts whatever the latest selection holds. The selection keeps
 * references to the controls until the next multiselect.
 */
#include "ui/kit/skinmanager/devplacementselection.h"

#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"

#include <algorithm>

using platform::Ref;

namespace devplacementmod {

bool cleardevplacementsonmouseclick = false;
bool devplacement_multiselect = false;
std::int64_t devplacement_multiselect_x = 0;
std::int64_t devplacement_multiselect_y = 0;
std::int64_t devplacement_multiselect_x2 = 0;
std::int64_t devplacement_multiselect_y2 = 0;
std::vector<Ref<sc>> devplacement_multiselect_arr;

void multiselect(const Ref<scContainer>& container)
{
    const double x1 = double(devplacement_multiselect_x), y1 = double(devplacement_multiselect_y);
    const double x2 = double(devplacement_multiselect_x2), y2 = double(devplacement_multiselect_y2);
    // Sorting the corners lets a drag run in any direction: x from 0 to -30 gives xmin -30 and w
    // 30.
    const auto xmin = std::int64_t(std::min(x1, x2));
    const auto ymin = std::int64_t(std::min(y1, y2));
    const auto w = std::int64_t(std::max(x1, x2) - double(xmin));
    const auto h = std::int64_t(std::max(y1, y2) - double(ymin));
    devplacement_multiselect_arr.clear();
    for (const Ref<sc>& child : container->Controls) {
        // The page comes from the child's own parent container when it has one, otherwise from the
        // container passed in.
        const Ref<scContainer> holder = child->parentcontainer();
        const std::int64_t page = (holder ? holder : container)->containerPage;
        if (!child->isOnContainerPage(page))
            continue;
        // With a band from 0 to 100, a child whose leftwidth() is 100 still fits and one with 101
        // does not.
        if (xmin <= child->lef && child->leftwidth() <= xmin + w && ymin <= child->topp &&
            child->tophei() <= ymin + h)
            devplacement_multiselect_arr.push_back(child);
    }
}

void multiselect_modify(std::int64_t dx, std::int64_t dy)
{
    for (const Ref<sc>& device : devplacement_multiselect_arr) {
        device->lef += dx;
        device->topp += dy;
    }
    // front() on an empty vector is undefined, so this check must stay ahead of it.
    if (devplacement_multiselect_arr.empty())
        return;
    const Ref<sc>& first = devplacement_multiselect_arr.front();
    first->writedevplacement();
    if (const Ref<pgui> canvas = first->parentPGUi())
        canvas->DrawAll(nullptr, false, 0);
}

} // namespace devplacementmod
