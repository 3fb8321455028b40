#include "ui/transitions/offsetplaybackgroundsc.h"

#include "ui/decks/wave/fzoomsub.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/smalltimedisplaysc.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

Ref<fourmodebuttonRA> button(const QString& name, std::int64_t wid, std::int64_t hei)
{
    auto made = New<fourmodebuttonRA>();
    made->s_name = name;
    made->wid = wid;
    made->hei = hei;
    return made;
}

} // namespace

offsetplaybackgroundsc::offsetplaybackgroundsc()
    : playbutton(button(QStringLiteral("play"), 66, 37)), activebutton(button(QStringLiteral("active"), 27, 31))
{
    zoom = New<fzoomsubvert>();
    zoom->s_name = QStringLiteral("zoom");
    zoom->wid = 21;
    zoom->hei = 69;
}

offsetplaybackgroundsc::~offsetplaybackgroundsc() = default;

bool offsetplaybackgroundsc::adders()
{
    // The faces come with the skin; a skin without them leaves the plain look.
    const auto face = [](const Ref<fourmodebuttonRA>& b, const QString& picture) {
        const Ref<giffext> strip = imageModul::giffe(picture);
        if (strip && strip->width() > 0)
            b->pic = strip;
    };
    face(playbutton, QStringLiteral("croffsetplay"));
    face(activebutton, QStringLiteral("croffsetcheck"));
    zoom->Constructor();
    zoom->ssname(QStringLiteral("zoom"));
    zoom->wid = 21;
    zoom->hei = 69;
    // The view takes the left of the panel; the right column holds the
    // remaining time (added by the owner), the zoom strip, the play button
    // below the time and the check at the top right.
    adder(0, playbutton, 953, 50, false);
    adder(0, activebutton, 993, 4, false);
    adder(0, zoom, 918, 48, false);
    return eadders ? eadders() : false;
}

Variant offsetplaybackgroundsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                               std::int64_t, const Ref<sc>&, bool, bool)
{
    return interfaceEvent ? interfaceEvent(name, value, kind) : Variant();
}
