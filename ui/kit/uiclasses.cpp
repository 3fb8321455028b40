#include "ui/kit/uiclasses.h"

#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/mainwindowview.h"

void UIclasses::update_maw()
{
    if (addtoPgui.empty())
        return;
    const platform::Ref<pgui> canvas = Globals::mainView().canvas();
    // Without the canvas the controls wait for the next call.
    if (!canvas)
        return;
    for (const platform::Ref<sc>& control : addtoPgui) {
        control->isUIDevice(0, true);
        canvas->adder(0, control, 0, 0, false, false);
    }
    addtoPgui.clear();
}
