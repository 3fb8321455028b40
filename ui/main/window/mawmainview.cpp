// The main window's answer to what the kit asks of it, installed by every
// main window made. It looks the current main window up at each call, so
// that a request while there is none behaves as it did when the kit asked
// the main window itself: nothing found, and a layout request still counted.
#include "ui/main/maw.h"

#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/mainwindowview.h"
#include "ui/kit/windows/windowm.h"

using platform::Ref;

namespace {

class mawMainView final : public mainWindowView {
public:
    bool present() override { return bool(Globals::mainWindow); }
    windowm* window() override
    {
        const Ref<maw> main = Globals::mainWindow;
        return main ? main->window.get() : nullptr;
    }
    Ref<pgui> canvas() override
    {
        const Ref<maw> main = Globals::mainWindow;
        return main ? main->interf : nullptr;
    }
    Ref<ZembrioKeyCodeClass> keyInput() override
    {
        const Ref<maw> main = Globals::mainWindow;
        return main ? main->KeyInput : nullptr;
    }
    void HandleWinMouse(std::int64_t x, std::int64_t y, std::int64_t kind, bool right,
                        std::int64_t modifiers) override
    {
        if (const Ref<maw> main = Globals::mainWindow)
            main->HandleWinMouse(x, y, kind, right, modifiers);
    }
    void Osxmenu(const Ref<DMenu>& menu) override
    {
        if (const Ref<maw> main = Globals::mainWindow)
            main->Osxmenu(menu);
    }
    void MainMenuSelection(const QString& text) override
    {
        if (const Ref<maw> main = Globals::mainWindow)
            main->MainMenuSelection(nullptr, text);
    }
    void UpdUI(bool reloadLists) override { maw::UpdUI(reloadLists, 0, 0); }
    void SearchNow() override
    {
        if (const Ref<maw> main = Globals::mainWindow)
            main->SearchMethod(QString(), 0);
    }
    bool searchHeld() override
    {
        const Ref<maw> main = Globals::mainWindow;
        return main && main->DontDoSearch;
    }
};

} // namespace

maw::maw() { InstallMainView(); }

void maw::InstallMainView()
{
    static mawMainView view;
    Globals::setMainView(&view);
}
