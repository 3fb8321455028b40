#include "ui/transitions/transitionnavigatorsc.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using platform::Variant;

namespace {

Ref<fourmodebuttonRA> arrow(const QString& name)
{
    auto made = platform::New<fourmodebuttonRA>();
    made->s_name = name;
    made->wid = name == QLatin1String("left") ? 40 : 39;
    made->hei = 24;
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
    textarea = platform::New<labelsc>();
    textarea->s_name = QStringLiteral("labeli");
    textarea->wid = 847;
    textarea->hei = 20;
    textarea->TextFontValue = QStringLiteral("System");
    textarea->TextSize = 10;
    textarea->addBK = true;
    textarea->usesdevicefont = true;
    textarea->DefaultColor = true;
    adder(0, textarea, 5, 4, false);
    adder(0, left, 858, 3, false);
    adder(0, right, 898, 3, false);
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
    else if (kind == kLabelPressed && name == QLatin1String("labeli") && Globals::mmoAS() && mawra::sublist &&
             mawra::fadeview) {
        songListsc& list = *mawra::sublist;
        mawra::fadeview->Navi(-1, list.audioNavi);
        list.listnAudioT(list.audioNavi);
    }
    return Variant();
}
