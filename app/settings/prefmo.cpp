/*
 * Defines shared settings values with their start-up defaults, plus a few small helpers that reset
 * or refresh shared state.
 */
#include "app/settings/prefmo.h"

#include "app/common/messagetable.h"
#include "model/songs/song.h"

namespace prefmo {

std::array<bool, 10> uidisables{};
std::int64_t numSamplers = 0;
double backstepsecs = 0;
double forwardstepsecs = 0;
double backstepsecspreview = 0;
double forwardstepsecspreview = 0;
double repositionCrossfade = 0;
double fileendminus = 0;
std::array<double, 2> deckzoom_dualpreference{};
std::int64_t searchMethod = 1;
std::int64_t defsearpre = 0;
// Taken during static initialisation and unchanged until pDateNowUpdate runs.
platform::Date pdateNow = platform::Date::Now();

std::array<platform::Ref<groupingTypeS>, 2> groupingTypesp;
std::array<platform::Ref<groupingTypeS>, 1> applaunchp;

// Installs a new dictionary, so a reference to the old one still sees its entries.
void messBReset() { Globals::messShownDict = platform::New<platform::Dictionary>(); }

void pDateNowUpdate() { pdateNow = platform::Date::Now(); }

void setpath(Song& song, const platform::Ref<platform::FolderItem>& item, std::int64_t mode)
{
    // Other modes leave the song untouched; mode 0 needs an item.
    if (mode == 0)
        song.path(item->URLPath());
}

} // namespace prefmo
