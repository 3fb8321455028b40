// The device walk of the layout pass: the canvas is readied for placing
// (collapse handles and every device control hidden, the shared wave and
// transition views given their heights), then each device the tab lists is
// asked whether it can show now and placed at the running top, below a
// collapse handle with its title when the tab is collapsible. A device the
// user collapsed shows only its handle.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "platform/checked.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "base/values/devicecatalogue.h"
#include "base/values/tabclass.h"
#include "ui/main/layout/layoutpass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transitioneditormaw.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

void maw::UpdUIPrepareWalk(mawLayoutPass& pass)
{
    for (std::int64_t i = 0; i < 36; ++i) {
        platform::At(CollapseDevice, i)->s_visible(false, false);
        platform::YieldToNextThread();
    }

    const double wave = double(Globals::waveheight);
    const std::int64_t waveHeight = platform::Trunc(prefmo::triplewavesetting() ? wave * 2.5 : wave);
    for (const Ref<wavec>& view : mawra::horizontalwave)
        view->sethei(waveHeight);
    const std::int64_t entireHeight = platform::Trunc(prefmo::triplewaveentiresetting() ? wave * 2.5 : wave);
    for (std::int64_t i = 0; i < 2; ++i)
        platform::At(entwa, i)->sethei(platform::Trunc(double(entireHeight) * 0.6));

    sampmo::samptt1 = 0;
    // What the walk does not place stays hidden.
    interf->Uidevice_Controls_visible_false();
    pTransEff->s_visible(false, false);

    const Ref<transViewsc>& transition = mawra::fadeview;
    transition->sethei(transition->diKwaveHeight() * 2 + 36);
    const Ref<transitioneditormaw> editor = mawra::transitionbackground();
    editor->sethei(transition->diKwaveHeight() * 2 + 42);
    editor->ResizeBD();

    used.clear();
    pass.top = platform::Trunc(pass.deviceTop);
    colcount = 0;
}

void maw::UpdUIDeviceWalk(mawLayoutPass& pass)
{
    const Ref<TabClass>& tab = Globals::ctab;
    // The list's length is taken once: a branch that edits it does not
    // extend this walk.
    const std::int64_t count = tab->Shown.size();
    for (std::int64_t i = 0; i < count; ++i) {
        if (Globals::ctab->hidealldev)
            break;
        const QString name = platform::At(Globals::ctab->Shown, i);
        const Ref<TabClass>& current = Globals::ctab;
        if (!tabmodule::ListHolds(used, name) && !tabmodule::ListHolds(current->hidden, name) && UpdUIAddDev(name, pass.top, 3, 0)) {
            bool collapsed = false;
            if (current->Collapsible) {
                if (!current->hidecollapsers()) {
                    const Ref<CollapseDevicesc> handle = platform::At(CollapseDevice, colcount);
                    if (!updUItestifhidden(handle)) {
                        handle->tabval = current;
                        handle->Title(name);
                        handle->s_visible(false, true);
                        handle->topp = pass.top;
                        handle->lef = tabl;
                        handle->Dirt();
                        pass.top = platform::Trunc(double(pass.top) + ProGrophics::WithGUIZoom(18));
                    }
                    ++colcount;
                }
                collapsed = current->DeviceCollapsed(name);
            }
            if (!collapsed) {
                devtabind = platform::TextEquals(name, QStringLiteral("Sub-Tabs B")) ? 1 : 0;
                (void)UpdUIAddDev(name, pass.top, 0, 0);
            }
        }
        platform::YieldToNextThread();
    }
}
