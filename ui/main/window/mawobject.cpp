// The main window object: its one instance, its platform window's initial
// properties and the lookup of its registered controls.
#include "ui/main/maw.h"

#include "base/globals/globalobjects.h"
#include "model/effects/effgrid.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/windows/macmenu.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/library/tabs/maintabs.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/main/window/mawwindow.h"
#include "ui/mixer/maincontrolssc.h"

platform::Ref<maw> maw::Instance()
{
    if (Globals::mainWindow)
        return Globals::mainWindow;
    const platform::Ref<maw> main = platform::New<maw>();
    Globals::mainWindow = main;
    main->Layout();
    main->CreateControls();
    return main;
}

void maw::Layout()
{
    const auto frame = platform::New<mawwindow>(platform::Self(this));
    window = frame;
    // The application's menu bar carries the menus' keys; its view stays
    // hidden where the menu bar is drawn in the window, and the keys act
    // all the same.
    frame->SetMenuBarVisible(mbsrep::HasSystemMenuBar());
    frame->SetMenuBar(MacMenu::instance());
    designWidth = 1020;
    designHeight = 724;
    frame->resize(int(designWidth), int(designHeight));
    frame->setMinimumSize(1024, 600);
    frame->setMaximumSize(20000, 32000);
    frame->setWindowTitle(QStringLiteral("Zembrio"));
}

platform::Ref<platform::Object> maw::controlNamed(const QString& name, std::int64_t index) const
{
    for (const RegisteredControl& entry : registeredControls)
        if (entry.name == name && entry.index == index)
            return entry.control;
    return nullptr;
}

// Makes the constructed window ready for use, step after step; a failure
// ends it at that step and reaches the caller. The composition views and
// the transition effects panel's start have no step yet: those parts of the
// window are not built.
void maw::Ready()
{
    SetFullscreen();
    lastCheckAutoSavePlaylists = platform::Ticks();
    MainTabPanel->Load(Globals::MainTabs, -1);
    MainTabPanel->listn = Globals::Currenttabval;
    Globals::SetCurrentTab(Globals::Currenttabval);
    // The device-tab panels from the tab just made current.
    for (std::int64_t i = 0; i <= 1; ++i) {
        const platform::Ref<MainTabPanelsc> panel = devicetabpanel(i);
        panel->Load(platform::At(Globals::ctab->devtabs, i)->item, -1);
        panel->listn = Globals::ctab->CurrentDeviceTab(i);
    }
    // The mix-mode buttons, on a main controls panel that has them.
    if (const auto controls = std::dynamic_pointer_cast<maincontrolssc>(mawra::maincontrolsp.shared())) {
        controls->manualbutton->Toggle(Globals::MixMode() == 0);
        controls->semibutton->Toggle(Globals::MixMode() == 1);
        controls->autobutton->Toggle(Globals::MixMode() == 2);
    }
    interf->canvas()->setFocus(Qt::OtherFocusReason);
    if (mawra::tlistview)
        interf->SetFocusUp(mawra::tlistview);
    Updatemenubar();
    effm::initialized = true;
    if (playbackOptions::ppausermouse)
        playbackOptions::ppausermouse->updatepauser();
    LoadHeadings();
}
