// A floating window that shows one finished container of drawn controls on
// its own, under a drawn title bar, sized exactly to the container. Its
// timer, once the owner starts it, hands every tick to the container as
// timerevent("timed"). Closing the window detaches the container, which
// belongs to its owner and can be shown again in a new window.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

class DWindowBar;
class scContainer;
namespace platform {
class Timer;
}

class freerect : public DrawnDialog {
public:
    // 600 x 400 until a container is set; centred on the main screen.
    freerect();
    ~freerect() override;

    // Builds the canvas (once), places the bar and the container below it,
    // sizes the window to them, gives the container the keyboard focus and
    // shows the window.
    void SetScContainer(const platform::Ref<scContainer>& container);
    // Builds the canvas once; later calls do nothing.
    void Construct();
    // Detaches the canvas's controls, then closes.
    void Close();

    void closeRequested() override { Close(); }

    platform::Ref<scContainer> prevsccontainer;
    bool constructed = false;
    platform::Ref<DWindowBar> Bar;
    std::unique_ptr<platform::Timer> timed;

private:
    void timed_Action();
};
