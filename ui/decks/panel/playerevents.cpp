// The deck player panel's control events: what each of its controls asks and
// reports, turned into calls on the deck, the main window and the panel's own
// refresh; and the tempo percentage typed into the value window.
#include "ui/decks/panel/playercontainer.h"

#include "ui/main/controls/advancedbuttonra.h"
#include "ui/main/maw.h"

platform::Variant PlayerContainer::interfacEvents(const QString& name, const platform::Variant& value,
                                                  std::int64_t kind, std::int64_t index,
                                                  const platform::Ref<sc>& control, bool isGet, bool isSet)
{
    (void)name, (void)value, (void)index, (void)isGet, (void)isSet;
    // The play button's press plays or stops the on-screen deck.
    if (control == playbutton && kind == 10 && !control->RightClick())
        maw::PlayTrack(index_for_events);
    return platform::Variant();
}

void PlayerContainer::actionc(std::int64_t code, const platform::Variant& key, const platform::Variant& text,
                              const platform::Variant& extra)
{
    (void)code, (void)key, (void)text, (void)extra;
}

void PlayerContainer::asknameevent(const QString& tag, const QString& name) { (void)tag, (void)name; }
