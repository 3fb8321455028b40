/*
 * Puts a hosted panel and two answer buttons into one modal window sized from the panel. Open runs
 * the caller's opening step on each call, but sets the background and builds the canvas on the
 * first call alone. Buttons, keys and close requests all end in Answer, which passes the number on
 * and then closes the window.
 */
#include "ui/kit/dialogs/paneldialog.h"

#include "input/keytests.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/texturedbk.h"

using platform::New;
using platform::Ref;

namespace {

constexpr int panelDialogButtonRow = 40;
constexpr std::int64_t panelDialogMargin = 10;

} // namespace

paneldialog::paneldialog(const Ref<scContainer>& hosted, std::function<void()> opening,
                         std::function<void(std::int64_t)> okCancel)
    : DrawnDialog(int(hosted->wid), int(hosted->hei) + panelDialogButtonRow, DialogFrame::Modal), panel(hosted),
      opening_(std::move(opening)), okCancel_(std::move(okCancel))
{
    okbutton = New<dialogbutton>(QStringLiteral("OK"));
    okbutton->s_name = QStringLiteral("okbutton");
    OnClick(okbutton, [this] { Answer(1); });
    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"));
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    OnClick(cancelbutton, [this] { Answer(0); });
}

void paneldialog::Open()
{
    if (opening_)
        opening_();
    if (!built_) {
        built_ = true;
        // The textured background of the program's panels, on which the
        // controls' icon colour reads, unless the panel brings its own.
        if (!panel->BD())
            panel->BD(imageModul::texturedbk(panel->wid, panel->hei, 2));
        ConstructCanvas();
    }
    ShowModeless();
}

void paneldialog::Answer(std::int64_t button)
{
    // An answer that arrives after the window has closed ends here, so okCancel_ is not run for
    // it.
    if (IsClosed())
        return;
    // okCancel_ may drop the owner's reference to this dialog; keep holds it alive until
    // CloseWindow has returned.
    const Ref<DrawnDialog> keep = platform::Self(this);
    if (okCancel_)
        okCancel_(button);
    CloseWindow();
}

bool paneldialog::adders()
{
    Main->adder(0, panel, 0, 0, false, false);
    // Centres the buttons in the 40 high row: a panel 200 high with a button 22 high gives 200 +
    // 18 / 2 = 209.
    const std::int64_t top = panel->hei + (panelDialogButtonRow - okbutton->hei) / 2;
    const std::int64_t okLeft = panel->wid - panelDialogMargin - okbutton->wid;
    Main->adder(0, okbutton, okLeft, top, false, false);
    Main->adder(0, cancelbutton, okLeft - 5 - cancelbutton->wid, top, false, false);
    return false;
}

void paneldialog::keydown(const QString& key)
{
    if (Globals::IsEsc(key))
        Answer(0);
    else if (Globals::IsReturn(key) || Globals::IsEnter(key))
        Answer(1);
}
