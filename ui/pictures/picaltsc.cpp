#include "ui/pictures/picaltsc.h"

#include "base/files/paths.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/pictures/wapic.h"

using platform::Ref;

picaltsc::picaltsc(std::int64_t mode)
{
    if (mode != 1)
        return;
    singlemode = true;
    defaultpl = platform::New<::plit>();
    defaultpl->imgDatap = platform::New<imgData>();
    auto first = platform::New<wapic>();
    first->pl = defaultpl;
    picx.append(first);
    main.append(first);
}

double picaltsc::Scalev() const
{
    if (singlemode)
        return platform::need(platform::need(picx.value(0), "the first picture").Data(), "its edit data").slide[0];
    return scalev1;
}

void picaltsc::Scalev(double value)
{
    if (singlemode)
        platform::need(platform::need(picx.value(0), "the first picture").Data(), "its edit data").slide[0] = value;
    else
        scalev1 = value;
}

Ref<::plit> picaltsc::pl() const
{
    const Ref<wapic> first = picx.value(0);
    return first ? first->pl : nullptr;
}

platform::Color picaltsc::backColor() const { return picmod::defaultbkColor; }

void picaltsc::SwitchtoFUll()
{
    thumbsourcemode = 0;
    const Ref<wapic> first = picx.value(0);
    const Ref<::plit> entry = pl();
    if (!first || !entry || !entry->oso)
        return;
    if (Ref<Pocture> full = Globals::openAsPocture(Globals::getFolderItemOS(entry->oso->path(), -1))) {
        first->pf = std::move(full);
        first->flipRotate();
    }
}

void picaltsc::DrawPic(const Ref<wapic>& picture, std::int64_t mode)
{
    drawMode = 2;
    drawModeValue = mode;
    if (drawList.isEmpty())
        drawList.append(picture);
    else
        drawList[0] = picture;
    Draw(nullptr, false, false);
    drawMode = 0;
}
