#include "ui/kit/widgets/scexcept.h"

#include "platform/clock.h"
#include "ui/kit/controls/sc.h"

#include <algorithm>

namespace scexcept {

platform::Ref<sc> lastsc;
std::vector<platform::Ref<sc>> list;
std::int64_t tickst = 0;

bool isListed(const platform::Ref<sc>& control)
{
    return control && std::find(list.begin(), list.end(), control) != list.end();
}

bool quarantineLast()
{
    if (!lastsc)
        return false;
    if (!isListed(lastsc))
        list.push_back(lastsc);
    // 0 means no clean-up pending, so a failure in the first tick stamps 1.
    tickst = std::max<std::int64_t>(platform::Ticks(), 1);
    // The mark is spent: a later failure outside painting must not list it again.
    lastsc = nullptr;
    return true;
}

void clean()
{
    if (tickst > 0 && platform::Ticks() - tickst > 900) {
        tickst = 0;
        list.clear();
    }
}

void wref_add(const platform::Ref<sc>&) {}

void wref_list() {}

} // namespace scexcept
