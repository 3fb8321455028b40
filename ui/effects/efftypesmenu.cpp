#include "ui/effects/efftypesmenu.h"

#include "model/effects/efftypes.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/menus/dmenu.h"

namespace effm {

void addEffects(DMenu& menu, const QString& prefix)
{
    for (std::int64_t i = 0; i < count; ++i) {
        const QString name = platform::At(efnames, i);
        if (platform::TextEquals(name, QStringLiteral("empty")))
            continue;
        menu.AddItem(prefix + name, QString());
        menu.LastItem()->Tag = platform::Variant(i);
    }
}

} // namespace effm
