// The module variables that the settings pass fills and the few kept by the
// settings file's readers and the features, at their values before any
// settings are applied.
#include "base/settings/prefmo.h"

namespace prefmo {

std::int64_t afterplayliststop = 0;
std::int64_t autoclearcurrent = 0;
std::int64_t autoheaddisab = 0;
std::int64_t browserwCounts = 0;
std::int64_t capskeyallowskeys = 0;
std::int64_t compstaticwaves = 0;
std::array<std::int64_t, 5> decktimeshide{};
bool interfaceposition_enabledw = false;
std::int64_t librarytabs_textsize = 0;
double manualcounterreset = 0;
std::int64_t pausetrackresetcounter = 0;
std::array<double, 2> pitchbendslowness{};
std::int64_t playlistcounterpositionupdate = 0;
std::int64_t slClockmode = 0;
bool sortingwithout_a_the = false;
std::array<std::int64_t, 2> transeditwaveheight{};
double transprevautostop = 0;
double wavescrollzoom = 0;
std::int64_t wavesrp = 0;
std::int64_t wsp1 = 0;

platform::Ref<platform::FolderItem> micrecdirectory;
std::int64_t browsernfilt = 0;
std::int64_t oldData = 0;
std::int64_t quitmode = 0;

} // namespace prefmo
