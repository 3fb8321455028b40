// The document and tool controls' branches of the editor's dispatchers:
// none is answered here yet, so every event goes on.
#include "ui/composition/view/complayerview.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::toolButtons(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

std::optional<Variant> complayerview::docOthers(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

bool complayerview::documentMenus(const QString&, const Ref<DMenu>&) { return false; }
