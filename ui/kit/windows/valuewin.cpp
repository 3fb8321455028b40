/*
 * Runs one shared value dialog. Construct or Constructhoo loads the receiver and the text, Save
 * delivers the edited text to that receiver, and Closer hides the dialog and drops the shared
 * reference, so the next instance call makes a fresh one.
 */
#include "ui/kit/windows/valuewin.h"

#include "platform/clock.h"
#include "platform/text.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/keybmod.h"
#include "ui/kit/widgets/smalldisplays/devplacementhoo.h"

using platform::Ref;
using platform::Variant;

namespace {

Ref<valuewin>& shared()
{
    static Ref<valuewin> dialog;
    return dialog;
}

} // namespace

Ref<valuewin> valuewin::instance()
{
    if (!shared())
        shared() = platform::New<valuewin>();
    return shared();
}

bool valuewin::exists() { return bool(shared()); }

void valuewin::Construct(const Ref<sc>& control, const QString& value, const QString& action)
{
    returnTo = control;
    action1 = action;
    text = value;
    visible = true;
}

void valuewin::Constructhoo(const Ref<devplacementhoo>& control)
{
    returnTo = control;
    // Mode 1 makes Save send both texts as numbers in one action call.
    mode = 1;
    text = QString::number(control->v1);
    text2 = QString::number(control->v2);
}

void valuewin::Save(bool ok)
{
    keybmod::valuesetticks = platform::Ticks();
    // With tmode 1 the dialog is only hidden: nothing is delivered and the shared instance stays.
    if (tmode == 1) {
        visible = false;
        return;
    }
    // The dialog may end while the receiver runs; keep what is delivered.
    const Ref<valuewin> self = platform::Self(this);
    if (ok && returnTo) {
        // A local reference keeps the receiver the same for both calls below, even if the first
        // one changes returnTo.
        const Ref<sc> receiver = returnTo;
        if (mode == 1) {
            receiver->action(3, Variant(platform::Val(text)), Variant(platform::Val(text2)), addit,
                             Variant(std::int64_t(0)));
        } else {
            receiver->action(2, Variant(action1), Variant(text), addit, Variant(std::int64_t(0)));
            receiver->valueWinReturn(action1, text);
        }
    }
    Closer();
}

void valuewin::Closer()
{
    visible = false;
    // If the receiver closed this dialog and opened a new one during delivery, the new one must
    // stay.
    if (shared().get() == this)
        shared() = nullptr;
}
