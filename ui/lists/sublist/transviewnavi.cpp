// The transition view's navigation along the main playlist.
#include "ui/transitions/transviewsc.h"

#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/mawra.h"

#include <algorithm>

void transViewsc::Navi(std::int64_t offset, std::int64_t position)
{
    const platform::Ref<songListsc> list = this->list ? this->list : mawra::sublist;
    if (!list)
        return;
    const std::int64_t before = list->audioNavi;
    std::int64_t target = position == -1 ? before + offset : position;
    const std::int64_t last =
        Globals::mmoMan() ? 0 : std::max<std::int64_t>(0, list->ListCountAudio() - list->rTopRow - 1);
    target = std::clamp<std::int64_t>(target, 0, last);
    list->audioNavi = target;
    LoadTransition();
    ++redraws;
    if (target != before)
        ++navigations;
}
