/*
 * Paints and toggles a captioned check box that stores its own state, leaving tinting, drawing and
 * measuring to checkboxface.
 */
#include "ui/kit/widgets/checks/checkboxsc.h"

#include "ui/kit/gfx/pocture.h"
#include "ui/kit/widgets/checks/checkboxface.h"

void CheckBoxsc::Constructor(const QString& caption)
{
    sc::Constructor();
    Text = caption;
    Autosizew();
    hei = 21;
}

void CheckBoxsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // Testing Icon is enough, since buildMarks sets both marks; clearing Icon has both rebuilt in
    // the current icon colour.
    if (!Icon)
        checkboxface::buildMarks(Icon, iconOff);
    checkboxface::draw(g, Valueval, Text, Icon, iconOff);
    lastvalueval = Valueval;
}

bool CheckBoxsc::MouseDown(std::int64_t, std::int64_t, bool)
{
    Valueval = !Valueval;
    ValueChanged(Valueval);
    Draw(nullptr, false, false);
    return false;
}

void CheckBoxsc::Autosizew() { wid = checkboxface::width(Text); }

void CheckBoxsc::textaw(const QString& caption)
{
    Text = caption;
    Autosizew();
    Draw(nullptr, false, false);
}
