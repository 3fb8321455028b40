#include "ui/lists/rearrange/secondrearrangesc.h"

#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/lists/rearrange/secondrearrange.h"

secondrearrangesc::secondrearrangesc() = default;
secondrearrangesc::~secondrearrangesc() = default;

void secondrearrangesc::Construct(bool withPopup, bool withSourceReplace)
{
    if (!withPopup)
        return;
    destinationpop_enabled = true;
    destinationpop_withsourcereplace = withSourceReplace;
    destinationpop = platform::New<Popupsc>();
    destinationpop->s_name = QStringLiteral("destinationpop");
    if (withSourceReplace)
        destinationpop->AddRown(QStringLiteral("Source Replace"));
    destinationpop->AddRown(QStringLiteral("Main Playlist"));
    destinationpop->AddRown(QStringLiteral("Main Playlist Replace"));
    destinationpop->AddRown(QStringLiteral("New Playlist"));
    destinationpop->listnval = 0;
}

void secondrearrangesc::Setclass(const platform::Ref<secondrearrange>& model) { secondrearrangep = model; }

void secondrearrangesc::ShowasWindow()
{
    shown = true;
    ++shows;
}

void secondrearrangesc::pressdone()
{
    shown = false;
    if (const platform::Ref<sc> target = returnto.Get())
        target->action(int(returnto_idnum), platform::Variant(), platform::Variant(), platform::Variant(),
                       platform::Variant());
}

void secondrearrangesc::presscancel() { shown = false; }

void secondrearrangesc::Loadnumlist()
{
    if (secondrearrangep)
        secondrearrangep->selected_fromnumlist_set(-1);
}
