// "Grid" and "Grid Snap": the current part's beat grid, stepped off → part
// grid → track grid by a click, its length (a whole, half, quarter or
// eighth note) chosen from a menu on a right click, and the snap of the
// track grid. The part's grid fields are written directly; the engine does
// not use them.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/menus/dmenu.h"

#include <algorithm>

using platform::New;
using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::gridButtons(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    using clview::is;
    const bool grid = is(name, "Grid");
    if (!grid && !is(name, "Grid Snap"))
        return std::nullopt;
    const Ref<compLayerPart> p = Curp();
    if (code == 30 && grid) {
        const std::int64_t m = p ? p->gridModev : 0;
        if (m == 1)
            return Variant(QStringLiteral("Part ") + p->gridLenModeAsString());
        if (m == 2)
            return Variant(QStringLiteral("Track ") + p->gridLenModeAsString());
        return Variant(QStringLiteral("Grid Off"));
    }
    if (code == 0 && p)
        return Variant(grid ? p->gridModev >= 1 : p->gridPosSnap >= 1 && p->gridModev == 2);
    if (code != 2 || !p)
        return std::nullopt;
    if (!grid) {
        if (!RightClick() && p->gridModev == 2) {
            p->gridPosSnap = (p->gridPosSnap + 1) % 2;
            waveDrawDirt();
        }
        return std::nullopt;
    }
    if (RightClick()) {
        auto menu = New<DMenu>();
        for (const char* length : {"1/1", "1/2", "1/4", "1/8"})
            menu->AddItem(QString::fromLatin1(length), QString());
        // A stored length past the last item checks the last one.
        const std::int64_t checked = std::clamp<std::int64_t>(p->gridLenMode - 1, 0, 3);
        menu->Items[std::size_t(checked)]->Checked = true;
        showMenuAt(menu, control, QStringLiteral("grid len menu"));
        return std::nullopt;
    }
    p->gridModev = (p->gridModev + 1) % 3;
    DrawAllControls2();
    waveDrawDirt();
    return std::nullopt;
}
