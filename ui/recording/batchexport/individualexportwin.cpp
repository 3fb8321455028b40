/*
 * Keeps the one batch export window in a function-local slot and ties its state to the panel
 * inside it. instance() fills the slot, and Construct then makes the panel, gives it its list and
 * raises the global flag. From there the base class's pass drives the panel and Timer2 drives the
 * canvas. Closer takes all of this down again: the panel's links, the timer, the flag and the
 * slot.
 */
#include "ui/recording/batchexport/individualexportwin.h"

#include "base/globals/globalsettings.h"
#include "platform/timer.h"
#include "ui/kit/host/pgui.h"
#include "ui/lists/songlistsc.h"
#include "ui/recording/batchexport/individualexportview.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::New;
using platform::Ref;

namespace {

Ref<individualexportwin>& openBatchWindow()
{
    static Ref<individualexportwin> window;
    return window;
}

} // namespace

Ref<individualexportwin> individualexportwin::instance()
{
    Ref<individualexportwin>& window = openBatchWindow();
    if (!window || window->IsClosed())
        window = New<individualexportwin>();
    return window;
}

Ref<individualexportwin> individualexportwin::current()
{
    const Ref<individualexportwin>& window = openBatchWindow();
    return window && !window->IsClosed() ? window : nullptr;
}

Ref<individualexportview> individualexportwin::openView()
{
    const Ref<individualexportwin> window = current();
    return window ? window->view : nullptr;
}

individualexportwin::individualexportwin()
    : PanelWindow(DialogFrame::Modal, 445, 254, 35, [this] {
          // The pass can run before Construct has made the panel, so an empty view is skipped.
          if (view)
              view->timer();
      })
{
    Timer2 = New<platform::Timer>();
    Timer2->SetPeriod(200);
    Timer2->SetActionHandler([this](platform::Timer&) {
        if (!IsClosed() && Main)
            Main->fieldTimer();
    });
    Timer2->SetMode(platform::TimerMode::Multiple);
}

individualexportwin::~individualexportwin() { Timer2->SetMode(platform::TimerMode::Off); }

void individualexportwin::Construct(const Ref<songListsc>& list, std::int64_t mode)
{
    Ref<songListsc> exported = list;
    if (mode == 1) {
        plistMode = 1;
        exported = mawra::sublist;
    }
    Globals::individualexportwinopen = 1;
    view = New<individualexportview>();
    // The mode and the window link are in place before the panel builds itself; thelist follows
    // only afterwards, so the panel's Construct cannot count on it.
    view->playlistMode = plistMode;
    view->wind = platform::Self(this);
    view->Construct();
    view->thelist = exported;
    placePanel(view);
}

void individualexportwin::Cancelled()
{
    // The local reference keeps the panel alive while Finished runs, even if the window closes
    // during the call.
    if (const Ref<individualexportview> panel = view)
        panel->Finished(1);
}

void individualexportwin::Closer()
{
    if (IsClosed())
        return;
    // Emptying the slot below may drop the last other reference to this window, so one is held
    // until the method ends.
    const Ref<individualexportwin> keep = platform::Self(this);
    if (view) {
        view->wind = nullptr;
        view->thelist = nullptr;
        view->Defaultprefs();
    }
    Timer2->SetMode(platform::TimerMode::Off);
    Globals::individualexportwinopen = 0;
    if (const Ref<transViewsc>& fades = mawra::fadeview)
        fades->SetView(-1, 0);
    if (openBatchWindow().get() == this)
        openBatchWindow() = nullptr;
    closePanelWindow();
}
