/*
 * Asks one yes-or-no question and opens a web page if the answer is yes. The constructor makes the
 * controls and wires both buttons to Save(), adders() places them, and Construct() builds the
 * canvas and draws it once everything is set. Save() is the way out for both buttons and ends in
 * CloseWindow().
 */
#include "ui/kit/dialogs/updatewin.h"

#include "base/common/webaddress.h"
#include "base/settings/prefs.h"
#include "base/system/desktop.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/skin/displays.h"

#include <QUrl>
#include <QWidget>

using platform::New;
using platform::Ref;

namespace {

constexpr int updateWinWidth = 430;
constexpr int updateWinHeight = 150;

SharedDialog<updatewin>& sharedUpdateWin()
{
    static SharedDialog<updatewin> shared;
    return shared;
}

// The download page, when the setting holds an address the browser may be
// given: an http or https address with a host.
QUrl downloadPage() { return Globals::webAddressSetting(QStringLiteral("download page address")); }

} // namespace

updatewin::updatewin() : DrawnDialog(updateWinWidth, updateWinHeight, DialogFrame::Modal)
{
    donebutton = New<dialogbutton>(QStringLiteral("Yes"));
    cancelbutton = New<dialogbutton>(QStringLiteral("No"));
    AlertText = New<labelscMultiLine>();
    AlertText->wid = 402;
    AlertText->hei = 95;
    AlertText->TextFontValue = QStringLiteral("System");
    AlertText->TextSize = 14;
    AlertText->TextValue = QStringLiteral("Name");
    OnClick(donebutton, [this] { Save(true); });
    OnClick(cancelbutton, [this] { Save(false); });
}

Ref<updatewin> updatewin::instance() { return sharedUpdateWin().instance(); }

bool updatewin::exists() { return sharedUpdateWin().exists(); }

bool updatewin::adders()
{
    // The text block spans 16 to 418 of the 430 width and ends at 111, which leaves 39 of the 150
    // height for the button row.
    Main->adder(0, AlertText, 16, 16, false, false);
    dialogbuttons::placeBottomRight(*Main, {donebutton, cancelbutton}, Width(), Height());
    return false;
}

void updatewin::Construct()
{
    Main->bd = ProGrophics::CreateDisplayBackground(Width(), Height(), true);
    Main->Construct();
    Main->canvas()->setFocus();
    // Replaces the text given in the constructor, and does so before the canvas is unlocked, so
    // the one DrawAll() already shows the question.
    AlertText->Text(QStringLiteral("A newer version of Zembrio is available. Would you like to download it?"));
    Main->unlock();
    Main->DrawAll(nullptr, false, 0);
}

void updatewin::Save(bool download)
{
    const Ref<updatewin> keep = platform::Self(this);
    if (download) {
        const QUrl page = downloadPage();
        // The address is empty when the setting holds nothing the browser may be given; "Yes" then
        // just closes the notice.
        if (!page.isEmpty())
            Globals::OpenURL(page);
    }
    CloseWindow();
}
