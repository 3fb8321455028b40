// "Rec": its caption follows the document's recording; a plain press
// starts a recording of the program's output into a new track (or stops the
// running one), a right click opens the record options menu, whose choices
// the view's menu handler carries out.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/view/viewnames.h"
#include "ui/kit/menus/dmenu.h"

using platform::New;
using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::recordButton(const QString& name, std::int64_t code, const Ref<sc>& control)
{
    if (!clview::is(name, "Rec"))
        return std::nullopt;
    if (code == 30)
        return Variant(clp->isrec ? QStringLiteral("Stop Rec") : QStringLiteral("Rec Start"));
    if (code != 2)
        return std::nullopt;
    if (!RightClick()) {
        clp->record(1, nullptr);
        return std::nullopt;
    }
    auto menu = New<DMenu>();
    if (clp->isrec) {
        menu->AddItem(QStringLiteral("Cancel"), QString());
        menu->AddItem(QStringLiteral("Stop"), QString());
    } else {
        menu->AddItem(QStringLiteral("Line In / Mic"), QString());
        menu->AddItem(QStringLiteral("Zembrio Output"), QString());
    }
    menu->AddItem(QStringLiteral("Multi Re-Rec"), QString());
    menu->LastChecked(clp->multirerec == 1);
    menu->AddItem(QStringLiteral("Multi Re-Rec Mute"), QString());
    menu->LastChecked(clp->multirerecmute == 1);
    showMenuAt(menu, control, QStringLiteral("rec options"));
    return std::nullopt;
}
