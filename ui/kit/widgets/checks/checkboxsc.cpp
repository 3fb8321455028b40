#include "ui/kit/widgets/checks/checkboxsc.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/skincolours.h"

void CheckBoxsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const platform::Ref<giffext> mark = Valueval ? ProGrophics::DPCheckMarkOn : ProGrophics::DPCheckMarkOff;
    const std::int64_t markWidth = mark ? mark->width() : 0;
    const std::int64_t markHeight = mark ? mark->height() : 0;
    if (mark)
        g->DrawPicture(mark, 0, (hei - markHeight) / 2, -10000, -10000, 1, 0, 0, -10000, -10000, false);
    g->TextFont(QStringLiteral("System"));
    g->TextSize(TextSize);
    g->ForeColor(imageModul::iconColor());
    g->DrawStrTC(Caption, 0, markWidth + 6, (hei + g->TextAscent()) / 2 - 1);
}
