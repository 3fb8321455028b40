/*
 * Shows a yes/no question whose controls live in a container of their own, mainsc, which fills the
 * whole canvas. Building the container creates the label and the buttons, after which Construct
 * can set their texts. Clicks reach the container's interfacEvents and keys reach keydown; both
 * end in pressedbutton, which records the answer for the waiting caller and hides the window.
 */
#include "ui/kit/dialogs/confirmmodalrect.h"

#include "input/keytests.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/texturedbk.h"
#include "ui/kit/labels/labelscmultiline.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t confirmMargin = 8;
constexpr std::int64_t confirmButtonWidth = 95;
constexpr std::int64_t releasedInside = 6;

SharedDialog<confirmmodalrect>& sharedConfirmModal()
{
    static SharedDialog<confirmmodalrect> holder;
    return holder;
}

// The container of the question's controls: places them when built and
// turns a completed click on either button into the answer.
class confirmcontainer : public scContainer {
public:
    // The container keeps a plain reference to the dialog that owns it, so it must not be used
    // after that dialog is gone.
    explicit confirmcontainer(confirmmodalrect& owner) : owner_(owner) {}
    bool adders() override
    {
        owner_.button1 = New<fourmodebuttonRA>(QStringLiteral("No"), QString(), false, 0);
        owner_.button1->wid = confirmButtonWidth;
        owner_.button2 = New<fourmodebuttonRA>(QStringLiteral("Yes"), QString(), false, 0);
        owner_.button2->wid = confirmButtonWidth;
        owner_.textlabel = New<labelscMultiLine>();
        owner_.textlabel->s_name = QStringLiteral("textlabel");
        owner_.textlabel->IconColorb = true;
        owner_.textlabel->TextSize = 11;
        owner_.textlabel->wid = wid - 2 * confirmMargin;
        // The 24 are the 16 above the label and the 8 below the buttons, so the label ends exactly
        // where the button row begins.
        owner_.textlabel->hei = hei - owner_.button1->hei - 24;
        // The row is laid out from the right: at a width of 405, button2 starts at 405 - 95 - 8 =
        // 302 and button1 at 302 - 95 - 8 = 199.
        const std::int64_t left2 = wid - owner_.button2->wid - confirmMargin;
        const std::int64_t top = hei - owner_.button2->hei - confirmMargin;
        adder(0, owner_.button2, left2, top, false);
        adder(0, owner_.button1, left2 - owner_.button1->wid - confirmMargin, top, false);
        adder(0, owner_.textlabel, confirmMargin, 16, false);
        return false;
    }
    Variant interfacEvents(const QString&, const Variant&, std::int64_t kind, std::int64_t, const Ref<sc>& control,
                           bool, bool) override
    {
        // Other kinds of event, and events without a control, leave the question open.
        if (kind != releasedInside || !control)
            return Variant();
        if (control == owner_.button1)
            owner_.pressedbutton(1);
        else if (control == owner_.button2)
            owner_.pressedbutton(2);
        return Variant();
    }

private:
    confirmmodalrect& owner_;
};

} // namespace

Ref<confirmmodalrect> confirmmodalrect::instance() { return sharedConfirmModal().instance(); }

bool confirmmodalrect::exists() { return sharedConfirmModal().exists(); }

confirmmodalrect::confirmmodalrect() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    mainsc = New<confirmcontainer>(*this);
    mainsc->s_name = QStringLiteral("mainsc");
}

void confirmmodalrect::Construct(const QString& message, const QString& firstCaption, const QString& secondCaption)
{
    // The size has to be set first, because both the background and the layout in the container's
    // adders are computed from it.
    mainsc->wid = Width();
    mainsc->hei = Height();
    // The textured background of the program's panels, on which the
    // message's icon colour reads.
    mainsc->BD(imageModul::texturedbk(mainsc->wid, mainsc->hei, 2));
    // This runs the container's adders, which creates textlabel, button1 and button2; before it
    // they are null and the lines below would fail.
    mainsc->Construct();
    textlabel->Text(message);
    button1->label = firstCaption;
    button2->label = secondCaption;
    ConstructCanvas();
    ShowModeless();
}

bool confirmmodalrect::adders()
{
    Main->adder(0, mainsc, 0, 0, false, false);
    return false;
}

void confirmmodalrect::pressedbutton(std::int64_t answer)
{
    // The answer is stored before Hide, because hiding ends the wait and the caller then reads it.
    buttonpressedwas = answer;
    Hide();
}

void confirmmodalrect::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        pressedbutton(1);
    else if (Globals::IsReturn(key) || Globals::IsEnter(key))
        pressedbutton(2);
}
