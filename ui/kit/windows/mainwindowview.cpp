/*
 * Keeps the one pointer through which the kit reaches the main window. It starts at a do-nothing
 * object and never becomes null, so callers of mainView need no check of the reference, though
 * window, canvas and keyInput may still return null.
 */
#include "ui/kit/windows/mainwindowview.h"

#include "input/zembriokeycodeclass.h"
#include "ui/kit/host/pgui.h"

namespace {

// No main window: nothing is found, every request does nothing.
class noMainWindow final : public mainWindowView {
public:
    bool present() override { return false; }
    windowm* window() override { return nullptr; }
    platform::Ref<pgui> canvas() override { return nullptr; }
    platform::Ref<ZembrioKeyCodeClass> keyInput() override { return nullptr; }
    void HandleWinMouse(std::int64_t, std::int64_t, std::int64_t, bool, std::int64_t) override {}
    void Osxmenu(const platform::Ref<DMenu>&) override {}
    void MainMenuSelection(const QString&) override {}
    void UpdUI(bool) override {}
    void SearchNow() override {}
    bool searchHeld() override { return false; }
};

noMainWindow none;
mainWindowView* installed = &none;

} // namespace

namespace Globals {

mainWindowView& mainView() { return *installed; }

// The view is not owned: whoever installs it must keep it alive until another view or null is set.
void setMainView(mainWindowView* view) { installed = view ? view : &none; }

} // namespace Globals
