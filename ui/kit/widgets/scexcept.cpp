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
    tickst = platform::Ticks();
    // The mark is spent: a later failure outside painting must not list it again.
    lastsc = nullptr;
    return true;
}

void clean()
{
    if (!list.empty() && platform::Ticks() - tickst >= 901)
        list.clear();
}

} // namespace scexcept
