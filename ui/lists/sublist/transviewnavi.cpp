// The transition view's navigation along the main playlist.
#include "ui/transitions/transviewsc.h"

#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

void transViewsc::Navi(std::int64_t offset, std::int64_t position)
{
    const platform::Ref<songListsc> list = this->list ? this->list : mawra::sublist;
    if (!list)
        return;
    // Stepping back from the first transition while neither main deck plays
    // moves the start of the automatically mixed part up one row.
    if (offset < 0 && position == -1 && list->audioNavi == 0 && list->rTopRow >= 1) {
        const auto plays = [](std::int64_t deck) {
            const platform::Ref<ppla> player = mawra::deckPlayer(deck);
            return player && player->IsPlaying();
        };
        if (!plays(0) && !plays(1))
            list->IncrementrTopRow(list->rTopRow - 1);
    }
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
