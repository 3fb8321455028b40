// "Sync" and "Rate 1 Len": the current part's length sync mode (seconds,
// or a whole count of whole, half, quarter or eighth notes) shown in the
// caption, switched on and off by a click and chosen from a menu on a right
// click; and whether the part's length follows its first track's speed.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/digiteditsc.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

const char* const syncCaptions[] = {"Sync Off", "Sync 1/1", "Sync 1/2", "Sync 1/4", "Sync 1/8"};

} // namespace

std::optional<Variant> complayerview::syncButtons(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    using clview::is;
    const bool sync = is(name, "Sync");
    if (!sync && !is(name, "Rate 1 Len"))
        return std::nullopt;
    const Ref<compLayerPart> p = Curp();
    if (code == 30 && sync) {
        const std::int64_t m = p ? p->lenmodev : 0;
        return Variant(QString::fromLatin1(syncCaptions[m >= 1 && m <= 4 ? m : 0]));
    }
    if (code == 0 && p)
        return Variant(sync ? p->lenmodev > 0 : p->scaleLengthToRatev == 1);
    if (code != 2 || !p)
        return std::nullopt;
    if (!sync) {
        clp->undoStore(QStringLiteral("rate 1 len"), 0);
        p->scaleLengthToRate(1 - p->scaleLengthToRatev);
        if (lenp)
            lenp->Draw(nullptr, false, false);
        return std::nullopt;
    }
    if (RightClick()) {
        auto menu = New<DMenu>();
        for (std::int64_t i = 0; i < 5; ++i) {
            menu->AddItem(QString::fromLatin1(syncCaptions[i]), QString());
            menu->LastChecked(p->lenmodev == i);
        }
        showMenuAt(menu, control, QStringLiteral("sync menu"));
        return std::nullopt;
    }
    p->lenMode(p->lenmodev == 0 ? 1 : 0);
    lenpDrawN();
    waveDrawDirt();
    return std::nullopt;
}
