// The buttons that show the document's own panels: "Show FX" (captioned
// "Effects") switches the effect panel below the editor, "M-Limit" the
// multiband limiter's panel, and "Txt" opens the notes window. The main
// window's layout places the two panels while their flags are 1; their lit
// state is the view's state answers'. "M-Limit" and "Txt" act on the
// release, so a press and its release act once.
#include "ui/composition/view/complayerview.h"
#include "ui/composition/view/viewnames.h"

#include "platform/variant.h"
#include "ui/kit/controls/sc.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::documentPanelButtons(const QString& name, std::int64_t code,
                                                           const Ref<sc>& control)
{
    compLayer& c = *clp;
    if (clview::is(name, "Show FX")) {
        if (code != 2)
            return std::nullopt;
        c.showEff(1 - c.showEffv);
        return Variant(clview::decline);
    }
    if (clview::is(name, "M-Limit")) {
        if (code != 33)
            return std::nullopt;
        // The release of a right click only ever shows the panel.
        c.showmbandlim = control && control->RightClick() ? 1 : 1 - c.showmbandlim;
        panelhost::Host().UpdUI(false, 0, 0);
        return Variant(clview::decline);
    }
    if (clview::is(name, "Txt")) {
        if (code != 33)
            return std::nullopt;
        if (!c.notesw) {
            c.notesw = platform::New<edittextwin>();
            c.notesw->cont = c.notes;
            c.notesw->Construct();
        }
        c.notesw->Show();
        return Variant(clview::decline);
    }
    return std::nullopt;
}
