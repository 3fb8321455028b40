/*
 * Paints a container's background and its children's captions into one new picture, in the
 * container's own coordinates. One font and size, set once, serve every caption. The picture
 * reaches outp only when finished, so a failure on the way leaves the former one in place.
 */
#include "ui/kit/controls/controllabelstobackground.h"

#include "platform/numbers.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/skinmanager/texturedbk.h"

using platform::Ref;

void controlLabelsToBackground::create(const scContainer& container, bool textured)
{
    const Ref<Pocture> picture = Globals::DNewPocture(container.Diwid(), container.Dihei());
    if (!picture)
        return;
    // Without the skin's texture (no skin installed) the plain container
    // colour stands in for it.
    if (textured && imageModul::giffe(QStringLiteral("nvcomplayerbk")))
        imageModul::texturedbk(picture, 1);
    else
        Globals::FillEntire(picture->Grophics(), imageModul::ListColor_SCContainerbk());

    if (textfont.isEmpty())
        textfont = QStringLiteral("System");
    auto context = platform::New<GrophicsCustom>(picture);
    context->ForeColor(imageModul::iconColor());
    context->TextSize(textsize);
    context->TextFont(textfont);
    for (const Ref<sc>& child : container.Controls) {
        if (!child || child->labelforbk.isEmpty())
            continue;
        const std::int64_t height = context->TextHeight();
        const double width = context->strWid(child->labelforbk, 0);
        const std::int64_t left = child->Dilef();
        // Stays 0, the container's left edge, for an alignment other than 0, 1 or 2. With left 10,
        // a child 41 wide and text 30.6 wide, centring gives 30 - 15 = 15 and right alignment 10 +
        // 41 - 30 = 21.
        std::int64_t x = 0;
        switch (child->labelforbk_align) {
        case 0: x = left; break;
        case 1:
            x = platform::Trunc(double(platform::Trunc(double(left) + double(child->Diwid()) / 2))
                                - double(platform::Trunc(width)) / 2);
            break;
        case 2: x = left + child->Diwid() - platform::Trunc(width); break;
        default: break;
        }
        // Measured from the child's bottom edge, so the container needs free room below the child
        // or the caption is cut off.
        const std::int64_t y = child->Ditopp() + child->Dihei() + Globals::textHYC(context, height);
        context->DrawStrTC(child->labelforbk, 0, x, y);
    }
    outp = picture;
}
