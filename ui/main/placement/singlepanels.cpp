// The single-panel devices: "Offset Play", "Dual Adjust 1/2", "Current
// Song" and "Playback Ctrl" are one panel each in the device column;
// "Artwork Browser" first fits its stored height into the room left; "Task
// List" takes all the canvas height below the running top.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "tools/developer/tasklistsc.h"
#include "tools/developer/ver75add.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/kit/windows/windowm.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/transitions/offsetplaybackgroundsc.h"

#include <algorithm>

using platform::Ref;

// The room the artwork browser may take. Below the devices (placements 2
// and 3) the pass's measured stack height tells what the other devices need;
// before it is measured the browser keeps its stored height.
static std::int64_t artworkRoom(const maw& window, const artworkbrowserdev& browser, std::int64_t top)
{
    const std::int64_t height = window.window ? window.window->height() : window.interf->height();
    const std::int64_t placement = Globals::ctab->DevicePlacement;
    if (placement != 2 && placement != 3)
        return height - top - 10;
    if (window.updui_prehei == 0)
        return 5000;
    return height - (window.updui_prehei - browser.hei) - window.updui_rh;
}

bool maw::UpdUIAddDevSingle(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    if (is(name, "Offset Play"))
        UpdUIAddDevM(top, OffsetPlayBackground, nullptr);
    else if (is(name, "Dual Adjust 1"))
        UpdUIAddDevM(top, DualAdjustBackground(0), nullptr);
    else if (is(name, "Dual Adjust 2"))
        UpdUIAddDevM(top, DualAdjustBackground(1), nullptr);
    else if (is(name, "Current Song"))
        UpdUIAddDevM(top, mawra::playingsonginfo, nullptr);
    else if (is(name, "Playback Ctrl"))
        UpdUIAddDevM(top, mawra::maincontrolsp, nullptr);
    else if (is(name, "Artwork Browser")) {
        const Ref<artworkbrowserdev>& browser = ArtworkModule::artworkbrowserdevp;
        if (!browser)
            throw platform::MissingObjectException("UpdUIAddDevSingle");
        const std::int64_t room = artworkRoom(*this, *browser, top);
        browser->setheiart(std::max<std::int64_t>(artworkbrowserdev::smallestHeight,
                                                  platform::At(Globals::ctab->deviceheightval, 0)));
        browser->setheilimit(room);
        UpdUIAddDevM(top, browser, nullptr);
    } else if (is(name, "Task List")) {
        // Always shown, placed again by every pass, down to the canvas's
        // bottom; below the bottom it is empty, never of negative height.
        const Ref<taskListsc>& list = ver75add::tasklist;
        if (!list)
            throw platform::MissingObjectException("UpdUIAddDevSingle");
        list->s_visible(false, true);
        list->lef = tabl;
        list->topp = top;
        list->hei = std::max<std::int64_t>(0, interf->height() - top);
        top += list->hei;
    }
    return false;
}
