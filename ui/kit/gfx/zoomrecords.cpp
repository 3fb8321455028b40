/*
 * Supplies three independent helpers for zooming: a snapshot of a control's geometry, the closing
 * up of a row, and stretched pictures shared by size.
 */
#include "ui/kit/gfx/zoomrecords.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/skin/picturecreation.h"

sczoomoriginalproperties::sczoomoriginalproperties(const platform::Ref<sc>& control)
    : lef(control->lef), topp(control->topp), wid(control->wid), hei(control->hei)
{
    if (const auto* container = dynamic_cast<const scContainer*>(control.get()))
        bd = container->bdval;
}

void sczoombuttongroup::apply()
{
    // Goes left to right because each position builds on the one just set: a first control at 10
    // with widths 30 and 20 puts the next two at 40 and 60. An empty or single row is left alone.
    for (std::size_t i = 1; i < scitem.size(); ++i)
        scitem[i]->lef = scitem[i - 1]->lef + scitem[i - 1]->wid;
}

platform::Ref<Pocture> images_scaled::load(const platform::Ref<Pocture>& picture, const QString&, double factor)
{
    const std::int64_t w = platform::Trunc(double(picture->width()) * factor);
    const std::int64_t h = platform::Trunc(double(picture->height()) * factor);
    const QString key = QString::number(w) + QLatin1Char('x') + QString::number(h);
    platform::Ref<Pocture>& stored = dict[key];
    if (!stored)
        stored = Globals::DNewPocture(w, h);
    // Redrawn at every call, since pictures with the same target size share one object; an earlier
    // caller still holding it sees the new content.
    stored->Grophics()->DrawPicture(picture, 0, 0, w, h, 0, 0, picture->width(), picture->height(), 1.0, false, false);
    return stored;
}
