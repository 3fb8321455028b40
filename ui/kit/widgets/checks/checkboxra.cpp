/*
 * Paints and toggles a check box whose state stays with its container: each read or write goes
 * through interfaceEvents, and checkboxface does the drawing and measuring.
 */
#include "ui/kit/widgets/checks/checkboxra.h"

#include "platform/variant.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/checks/checkboxface.h"

void CheckBoxra::Constructor(const QString& caption)
{
    sc::Constructor();
    s_name = caption;
    Text = caption;
    Autosizew();
    hei = 21;
}

bool CheckBoxra::valueval() { return interfaceEvents(platform::Variant(std::int64_t(0)), 0).BooleanValue(); }

void CheckBoxra::valueval(bool value) { interfaceEvents(platform::Variant(value), 2); }

void CheckBoxra::Value(bool value)
{
    valueval(value);
    Draw(nullptr, false, false);
    ValueChanged(valueval());
}

void CheckBoxra::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (!Icon)
        checkboxface::buildMarks(Icon, iconOff);
    // One read serves both the painting and lastvalueval, so ContentChanged compares against the
    // value actually shown.
    const bool value = valueval();
    checkboxface::draw(g, value, Text, Icon, iconOff);
    lastvalueval = value;
}

bool CheckBoxra::MouseDown(std::int64_t, std::int64_t, bool)
{
    valueval(!valueval());
    // Reading again reports what the container holds after the write, which need not be the value
    // just sent.
    ValueChanged(valueval());
    Draw(nullptr, false, false);
    return false;
}

void CheckBoxra::Autosizew() { wid = checkboxface::width(Text); }

void CheckBoxra::textaw(const QString& caption)
{
    Text = caption;
    Autosizew();
    Draw(nullptr, false, false);
}
