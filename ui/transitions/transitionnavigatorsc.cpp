#include "ui/transitions/transitionnavigatorsc.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;
using platform::Variant;

namespace {

Ref<fourmodebuttonRA> arrow(const QString& name)
{
    auto made = platform::New<fourmodebuttonRA>();
    made->s_name = name;
    made->wid = 30;
    made->hei = 26;
    return made;
}

} // namespace

TransitionNavigatorSC::TransitionNavigatorSC() : left(arrow(QStringLiteral("left"))), right(arrow(QStringLiteral("right")))
{
}

TransitionNavigatorSC::~TransitionNavigatorSC() = default;

bool TransitionNavigatorSC::adders()
{
    for (const auto& [b, picture] : {std::pair{left, QStringLiteral("ctransleft")},
                                     std::pair{right, QStringLiteral("ctransright")}}) {
        const Ref<giffext> strip = imageModul::giffe(picture);
        if (strip && strip->width() > 0) {
            b->pic = strip;
            b->wid = strip->width();
            b->hei = strip->height() / 4;
        }
    }
    adder(0, left, 2, (hei - left->hei) / 2, false);
    adder(0, right, wid - right->wid - 2, (hei - right->hei) / 2, false);
    return false;
}

Variant TransitionNavigatorSC::interfacEvents(const QString& name, const Variant&, std::int64_t kind, std::int64_t,
                                              const Ref<sc>&, bool, bool)
{
    const bool pressed = kind == kReleasedInside || kind == kButtonEvent;
    if (pressed && name == QLatin1String("left"))
        eLeft();
    else if (pressed && name == QLatin1String("right"))
        eRight();
    else if (kind == kDoubleClick && name == QLatin1String("export"))
        eExport();
    return Variant();
}
