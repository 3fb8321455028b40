// The factory fade templates, and the start-up step that puts them in place of
// a settings folder's missing or never-created templates.
#include "app/appobject.h"
#include "base/globals/globalsettings.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"

#include <array>

using platform::Ref;

namespace {

struct FactoryFade {
    const char* name;
    std::int64_t fadeInMS;
    std::int64_t fadeOutMS;
    std::int64_t offsetMS;
    // All four intermediate values of the two curves.
    double curvePoints;
};

// The "Crossf" family plays each fade over half the named time, the next
// entry starting the whole named time before the fade-out ends; the "X-fade"
// family runs both fades over the whole named time at once.
constexpr std::array<FactoryFade, 18> kFactoryFades{{
    {"Crossf 0.5s", 250, 250, -500, 0.5},
    {"Crossf 1s", 500, 500, -1000, 0.5},
    {"Crossf 2s", 1000, 1000, -2000, 0.5},
    {"Crossf 3s", 1500, 1500, -3000, 0.5},
    {"X-fade 3s", 3000, 3000, -3000, 0.5},
    {"X-fade 5s", 5000, 5000, -5000, 0.5},
    {"X-fade 8s", 8000, 8000, -8000, 0.5},
    {"X-fade 12s", 12000, 12000, -12000, 0.5},
    {"Gap 1s", 0, 250, 1000, 0.5},
    {"Gap 2s", 0, 250, 2000, 0.5},
    {"Gap 4s", 0, 150, 4000, 0.5},
    {"Gap 8s", 0, 150, 8000, 0.5},
    {"Fade-out 1s", 100, 1000, 0, 0.5},
    {"Fade-out 2s", 100, 2000, 0, 0.5},
    {"Fade-out 4s", 100, 4000, 0, 0.5},
    {"Instant", 0, 0, 0, 0},
    {"For Fade Out", 0, 2000, 0, 0},
    {"For Pause Playlist", 0, 400, 0, 0},
}};

constexpr const char* kDefaultFactoryFade = "Crossf 3s";

} // namespace

void App::CreateDefaultFades()
{
    Ref<fadtem> defaultFade;
    for (const FactoryFade& row : kFactoryFades) {
        auto templ = platform::New<fadtem>();
        templ->name = QString::fromLatin1(row.name);
        templ->FadeInMS = row.fadeInMS;
        templ->FadeOutMS = row.fadeOutMS;
        templ->OffsetMS = row.offsetMS;
        templ->FadeInIntermedStart = row.curvePoints;
        templ->FadeinIntermedAmount = row.curvePoints;
        templ->FadeoutIntermedStart = row.curvePoints;
        templ->FadeOutIntermedAmount = row.curvePoints;
        MoreGlobals::fadtemlist.append(templ);
        if (templ->name == QLatin1String(kDefaultFactoryFade))
            defaultFade = templ;
    }
    MoreGlobals::DefaultFade(defaultFade);
    MoreGlobals::SortFades();
}

void App::CreateDefaultFadesIfNeeded()
{
    const QList<Ref<fadtem>>& list = MoreGlobals::fadtemlist;
    const bool onlyUnnamed = list.size() == 1 && list.first()->name.isEmpty();
    if (Globals::DefaultFadesV1Created && !onlyUnnamed)
        return;
    MoreGlobals::fadtemlist.clear();
    CreateDefaultFades();
}
