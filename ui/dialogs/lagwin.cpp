/*
 * Shows the text resource "lag" and turns the user's answer into a recorded acceptance or a quit.
 * ConstructForStartup and ShowForReading take the shared window, run Construct with mode 0 or 1
 * and show the window if it is still open. Construct splits the text, sizes the text view and then
 * the window, and builds the canvas after that, since adders places the controls by those sizes.
 * Clicks and keys end in Ag, Dis or Closer: Ag hands control to the callback kept in agreed, while
 * Dis starts the quit.
 */
#include "ui/dialogs/lagwin.h"

#include "app/appobject.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/common/module1.h"
#include "base/globals/globalsettings.h"
#include "input/keytests.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QTimer>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<lagwin>& sharedLagwin()
{
    static SharedDialog<lagwin> holder;
    return holder;
}

constexpr int buttonWidth = 100;
constexpr int buttonHeight = 24;

} // namespace

Ref<lagwin> lagwin::instance() { return sharedLagwin().instance(); }

bool lagwin::exists() { return sharedLagwin().exists(); }

lagwin::lagwin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    Bar = New<DWindowBar>();
    Bar->s_name = QStringLiteral("Bar");
    Bar->hei = 16;
    Bar->hasxb = 0;
    RevisionCaption = New<labelsc>();
    RevisionCaption->s_name = QStringLiteral("RevisionCaption");
    RevisionCaption->wid = 500;
    RevisionCaption->hei = 24;
    RevisionCaption->UseSystemFont = true;
    RevisionCaption->TextSize = 13;
    RevisionCaption->bold2nd = true;
    RevisionCaption->IconColorb = true;
    RevisionField = New<RevisionFieldsc>();
    RevisionField->s_name = QStringLiteral("RevisionField");
    RevisionField->wid = 472;
    RevisionField->hei = 100;
    // The index given to dialogbutton is how okcancb_UpActionValid later tells the two apart: 0
    // disagrees, 1 agrees. The captions stay empty until Construct knows the mode.
    for (int index = 0; index < 2; ++index) {
        okcancb[std::size_t(index)] = New<dialogbutton>(QString(), index);
        okcancb[std::size_t(index)]->s_name = QStringLiteral("okcancb");
        okcancb[std::size_t(index)]->wid = buttonWidth;
        okcancb[std::size_t(index)]->hei = buttonHeight;
        okcancb[std::size_t(index)]->clicked = [this](dialogbutton& button) { okcancb_UpActionValid(button); };
    }
}

std::pair<QString, QString> lagwin::CaptionAndBody(const QString& text)
{
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    // The earlier line end wins, but a missing one (-1) must not win the minimum. In "A\r\nB" lf
    // is 2 and cr is 1, so end is 1 and the body starts at 3. With neither present, end stays -1.
    const qsizetype end = lf < 0 ? cr : cr < 0 ? lf : std::min(lf, cr);
    if (end < 0)
        return {QStringLiteral("License Agreement"), text};
    const qsizetype body = text.mid(end, 2) == QStringLiteral("\r\n") ? end + 2 : end + 1;
    return {text.left(end), text.mid(body)};
}

void lagwin::Construct(std::int64_t mode)
{
    Bar->lef = 0;
    Bar->wid = Width();
    mode1 = mode;
    const QString text = Module1::gettextfile_text(QStringLiteral("lag"));
    // Both branches close the window and no canvas is built, which is why the openers test
    // IsClosed before showing it.
    if (text.isEmpty()) {
        if (app().Launched)
            Closer();
        else
            Dis();
        return;
    }
    const auto [caption, body] = CaptionAndBody(text);
    RevisionCaption->TextValue = caption;
    // As tall as the whole text: nothing scrolls.
    RevisionField->iconcolorb = true;
    RevisionField->tsize = 13;
    RevisionField->CreateRows(body);
    // This height must be set before buttonsTop is used, by SetSize below and by adders. A text
    // 400 pixels high gives hei 410, buttonsTop 468 and a window height of 468 + 24 + 10 = 502.
    RevisionField->hei = RevisionField->fulltextheight() + 10;
    if (mode == 0) {
        Caption(okcancb[0], QStringLiteral("Disagree"));
        Caption(okcancb[1], QStringLiteral("Agree"));
    } else {
        Caption(okcancb[0], QStringLiteral("Close"));
    }
    // The window ends 10 pixels below its lowest control, the buttons.
    SetSize(Width(), int(buttonsTop() + buttonHeight + 10));
    ConstructCanvas();
    RevisionField->ScrollPosition(0);
}

// The 50 is the top that adders gives RevisionField, so the two must change together; 8 is the gap
// beneath it.
std::int64_t lagwin::buttonsTop() const { return 50 + RevisionField->hei + 8; }

bool lagwin::adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, RevisionCaption, 16, 26, false, false);
    Main->adder(0, RevisionField, 16, 50, false, false);
    Main->adder(0, okcancb[0], 16, buttonsTop(), false, false);
    // The reading mode has the one button.
    if (mode1 == 0)
        Main->adder(0, okcancb[1], Width() - 110, buttonsTop(), false, false);
    return false;
}

void lagwin::okcancb_UpActionValid(const dialogbutton& button)
{
    // Tested before the index, because the Close button is also okcancb[0], which in question mode
    // quits.
    if (mode1 == 1) {
        Closer();
        return;
    }
    if (button.index == 0)
        Dis();
    else if (button.index == 1)
        Ag();
}

void lagwin::keydown(const QString& key)
{
    if ((Globals::IsEsc(key) || Globals::IsEnterOrReturn(key)) && !app().Launched)
        Dis();
}

// Emptying agreed with std::exchange before the call means a second Ag cannot run the start-up
// step twice. The keep reference holds the window alive while that step closes it.
void lagwin::Ag()
{
    const Ref<lagwin> keep = platform::Self(this);
    Hide();
    Globals::LicenseAgreementShownv2 = true;
    Globals::LicenseAgreementShownv3 = true;
    // The start-up's next step closes this window (its closelicence step).
    if (const std::function<void()> next = std::exchange(agreed, nullptr))
        next();
    else
        Closer();
}

void lagwin::Dis()
{
    const Ref<lagwin> keep = platform::Self(this);
    app().PreQuit();
    CloseWindow();
}

void lagwin::Closer() { CloseWindow(); }

void lagwin::ConstructForStartup(std::function<void()> agreed)
{
    if (lifecycle::answerStartupWindows) {
        // The test seam: Agree from the event loop, once the start-up step
        // that asked has returned, as a click would come.
        QTimer::singleShot(0, [agreed = std::move(agreed)] {
            Globals::LicenseAgreementShownv2 = true;
            Globals::LicenseAgreementShownv3 = true;
            agreed();
        });
        return;
    }
    // The local reference keeps the object valid for the IsClosed test even when Construct has
    // just closed the window.
    const Ref<lagwin> window = instance();
    window->agreed = std::move(agreed);
    window->Construct(0);
    if (!window->IsClosed())
        window->ShowModeless();
}

void lagwin::ShowForReading()
{
    const Ref<lagwin> window = instance();
    window->Construct(1);
    if (!window->IsClosed())
        window->ShowModeless();
}
