// The editing controls' branches of the editor's dispatchers: none is
// answered here yet, so every event goes on.
#include "ui/composition/view/complayerview.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::editButtons(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

std::optional<Variant> complayerview::mixOthers(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

std::optional<Variant> complayerview::partOthers(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

std::optional<Variant> complayerview::fieldOthers(const QString&, const Variant&, std::int64_t, const Ref<sc>&)
{
    return std::nullopt;
}

bool complayerview::editMenus(const QString&, const Ref<DMenu>&) { return false; }
