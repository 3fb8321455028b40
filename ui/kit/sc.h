// The program's light-weight control, as far as the program has it yet:
// whether it is shown, and the two operations through which a dialog that a
// control asked delivers its result (a control overrides them to receive it).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

class sc : public platform::Object {
public:
    // Whether the control is shown.
    virtual bool s_Visibleget() const { return Visible; }

    // A dialog's result: an event code (1: a name or texts were confirmed)
    // and up to four values.
    virtual void action(int code, const platform::Variant& v1, const platform::Variant& v2,
                        const platform::Variant& v3, const platform::Variant& v4)
    {
        (void)code, (void)v1, (void)v2, (void)v3, (void)v4;
    }
    // The second notice of a confirmed name, after action.
    virtual void asknameeventact(const QString& tag, const QString& name) { (void)tag, (void)name; }
    // Whether the click the control is handling is a right-click (or one
    // with the Control key).
    virtual bool RightClick() const { return false; }

    bool Visible = false;
};
