/*
 * Builds a panel of three children: the offset view, the button that arms it and the label for the
 * remaining time. A press goes to the view, which answers through its EnabledE event, and that
 * handler passes the new state to the button. The label gets its text from the view by an event
 * too.
 */
#include "ui/transitions/offsetplaypanel.h"

#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/transitions/offsetplaysc.h"

using platform::New;
using platform::Ref;

namespace offsetplaypanel {

// Switches the view's arming: the opposite of its enabled state.
class ActiveButton : public genbutsc {
public:
    void UpActionValid() override
    {
        if (const Ref<OffsetPlaysc> v = view.Get())
            v->Enabled(!v->enabledval);
    }
    platform::WeakRef<OffsetPlaysc> view;
};

} // namespace offsetplaypanel

OffsetPlayPanelsc::OffsetPlayPanelsc(std::int64_t width)
{
    s_name = QStringLiteral("offsetplaypanel");
    wid = width;
    // The 36 extra pixels hold the button row: it starts at 142 + 10 = 152, is 22 high and so ends
    // at 174 of 178.
    hei = viewHeight + 36;
    view = New<OffsetPlaysc>();
    view->s_name = QStringLiteral("OffsetPlay");
    view->wid = width - 8;
    view->hei = viewHeight;
    activebutton = New<offsetplaypanel::ActiveButton>();
    activebutton->s_name = QStringLiteral("active");
    activebutton->Labeli = QStringLiteral("Active");
    activebutton->wid = 80;
    activebutton->hei = 22;
    activebutton->led_enabled = true;
    activebutton->view = view;
    remaining = New<labelsc>();
    remaining->s_name = QStringLiteral("remaining");
    remaining->wid = width - 100;
    remaining->hei = 22;
    // The view tells the panel; the host's own handlers may chain in front.
    const platform::WeakRef<offsetplaypanel::ActiveButton> button = activebutton;
    // The view keeps this handler, so it captures the button weakly; a strong reference would keep
    // the button alive as long as the handler.
    view->EnabledE = [button](bool on) {
        if (const Ref<offsetplaypanel::ActiveButton> b = button.Get())
            b->Toggle(on);
    };
    const platform::WeakRef<labelsc> label = remaining;
    view->UpdateRemaininge = [label](const QString& text) {
        if (const Ref<labelsc> l = label.Get(); l && l->TextValue != text)
            l->Text(text);
    };
}

OffsetPlayPanelsc::~OffsetPlayPanelsc() = default;

bool OffsetPlayPanelsc::ADderst()
{
    adder(0, view, 4, 4, false);
    adder(0, activebutton, 4, viewHeight + 10, false);
    adder(0, remaining, 92, viewHeight + 10, false);
    return false;
}
