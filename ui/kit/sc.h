// The program's light-weight control, as far as the program has it yet:
// whether it is shown, its place and size, the record of its design geometry
// that the interface zoom keeps, its place among its parent's controls, and
// the two operations through which a dialog that a control asked delivers
// its result (a control overrides them to receive it).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class scContainer;
class sczoomoriginalproperties;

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
    // Lays the control out again after its place or size was set.
    virtual void repositionresize() {}

    bool Visible = false;
    // The control's name within its panel, and its group there.
    QString s_name;
    std::int64_t groupa = 0;
    // Position in the content coordinates of the parent, and size; the zoomed
    // geometry once the control has a zoom record.
    std::int64_t lef = 0;
    std::int64_t topp = 0;
    std::int64_t wid = 0;
    std::int64_t hei = 0;
    // The design geometry, from the control's first zoom on.
    platform::Ref<sczoomoriginalproperties> originalsp;

    // The control's index in the list of its parent (the host canvas or a
    // container), and the container that holds it, if one does.
    std::int64_t parentIndex = 0;
    platform::WeakRef<scContainer> parentcontainerp;
    platform::Ref<scContainer> parentcontainer() const { return parentcontainerp.Get(); }
};
