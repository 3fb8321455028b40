// The deck player panel's layout menu, the file chooser's answer, drops onto
// the panel and the filter that shows the jog wheel or the artwork.
#include "ui/decks/panel/playercontainer.h"

bool PlayerContainer::mouseDown(std::int64_t x, std::int64_t y)
{
    (void)x, (void)y;
    return false;
}

void PlayerContainer::actione_plain(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2)
{
    (void)code, (void)v1, (void)v2;
}

void PlayerContainer::DropObject(const platform::Ref<InternalDragItem>& item) { (void)item; }

bool PlayerContainer::DontAcceptGroup(std::int64_t containerGroup, std::int64_t controlGroup)
{
    (void)containerGroup, (void)controlGroup;
    return false;
}
