// The "BK File" button: lit while the document has a background file; a
// press opens the background-file menu, built with the file's state of that
// moment (its choices are the view's menu handler's).
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "base/settings/prefs.h"
#include "composition/clext.h"
#include "model/lists/plit.h"
#include "platform/variant.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::bkfileButton(std::int64_t code, const Ref<sc>& control)
{
    if (code == 0)
        return Variant(bool(clp->clextp->bkfile));
    if (code == 2)
        showMenuAt(bkfilemenu(), control);
    return Variant(clview::decline);
}

Ref<DMenu> complayerview::bkfilemenu()
{
    clext& extras = *clp->clextp;
    auto menu = platform::New<DMenu>();
    menu->AddItem(extras.bkfile ? extras.bkfile->Title(0) : QStringLiteral("No File"), QString());
    menu->LastDisabled(true);
    menu->addsep();
    if (extras.bkfile)
        menu->AddItem(QStringLiteral("Remove File"), QString());
    menu->AddItem(QStringLiteral("Select File..."), QString());
    menu->AddItem(QStringLiteral("Mute"), QString());
    menu->LastChecked(extras.bkfile_muted() > 0);
    menu->addsep();
    menu->AddItem(QStringLiteral("Deck Visible"), QString());
    menu->LastChecked(extras.bkfilepla_view_visible > 0);
    menu->AddItem(QStringLiteral("Waveform Only"), QString());
    menu->LastChecked(extras.bkfile_waveformonly == 1);
    menu->AddItem(QStringLiteral("Sync Waveform with Layer Zoom"), QString());
    menu->LastChecked(Globals::Prefs && Globals::Prefs->Int(QStringLiteral("comp same bk file zoom"), 0) == 1);
    menu->name = QStringLiteral("BK file menu");
    menu->returnto(platform::Self(this));
    return menu;
}
