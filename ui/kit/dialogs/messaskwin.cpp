/*
 * Offers a question with up to three buttons and turns each way of answering into one stored
 * index. The opener sets captions and key choices first, because the layout step looks at them;
 * Construct then fills in the message and builds the canvas. Clicks, keys and a platform close all
 * meet in Save, so savem is the one place the answer is read from.
 */
#include "ui/kit/dialogs/messaskwin.h"

#include "input/keytests.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/widgets/checks/checkboxsc.h"

using platform::New;
using platform::Ref;

messaskwin::messaskwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    const std::array<QString, 3> captions{QString(), QStringLiteral("Yes"), QString()};
    for (int i = 0; i < 3; ++i) {
        buttons[std::size_t(i)] = New<bb>(captions[std::size_t(i)], i);
        buttons[std::size_t(i)]->s_name = QStringLiteral("bb") + QString::number(i);
        OnClick(buttons[std::size_t(i)], [this, i] { Save(i); });
    }
    tt = New<labelscMultiLine>();
    tt->s_name = QStringLiteral("tt");
    tt->wid = 402;
    tt->hei = 70;
    tt->TextFontValue = QStringLiteral("System");
    tt->TextSize = 11;
    tt->IconColorb = true;
    tt->TextValue = QStringLiteral("Name");
    checker = New<CheckBoxsc>();
    checker->s_name = QStringLiteral("checker");
    checker->wid = 200;
    checker->hei = 22;
    checker->Text = QStringLiteral("Select For Any Following Items");
}

void messaskwin::Construct(const QString& message, std::int64_t checkMode)
{
    tt->Text(message);
    addcheckboxv = checkMode;
    ConstructCanvas();
}

void messaskwin::Save(std::int64_t index)
{
    savem = index;
    Hide();
}

void messaskwin::Closer() { CloseWindow(); }

bool messaskwin::adders()
{
    const int w = Width();
    const int h = Height();
    Main->adder(0, tt, 14, 14, false, false);
    // A mode other than 1 leaves the check box off the canvas, though the object still exists.
    if (addcheckboxv == 1)
        Main->adder(0, checker, 14, -4, false, false);
    dialogbuttons::placeBottomRight(*Main, {buttons[2], buttons[1]}, w, h);
    // Takes its top from buttons[2], so the right-hand row has to be placed first. An empty
    // caption leaves this button out.
    if (!buttons[0]->Labeli.isEmpty())
        Main->adder(0, buttons[0], 14, buttons[2]->topp, false, false);
    return false;
}

void messaskwin::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        Save(escn);
    else if (Globals::IsReturn(key))
        Save(returnn);
}

void messaskwin::closeRequested()
{
    // The answer is stored before the window is torn down, so savem already holds the Escape
    // choice when the opener looks.
    Save(escn);
    Closer();
}
