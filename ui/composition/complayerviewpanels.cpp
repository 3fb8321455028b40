// The editor view's "Vocoder" and "Analyzer" buttons, which show and hide
// the composition's vocoder and analyzer panels below the editor.
#include "ui/composition/complayerview.h"

#include "composition/clext.h"
#include "composition/compvoc.h"
#include "platform/variant.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/registry/panelhost.h"

using platform::New;
using platform::Ref;
using platform::Variant;

void complayerview::addPanelButtons()
{
    vocoderb = New<fourmodebuttonRA>(QStringLiteral("Vocoder"), QString(), false, 0);
    analyzerb = New<fourmodebuttonRA>(QStringLiteral("Analyzer"), QString(), false, 0);
    // The vocoder button goes in first, since the analyzer button's left edge is computed from its
    // lef and wid.
    adder(0, vocoderb, 4, 4, false);
    adder(0, analyzerb, vocoderb->lef + vocoderb->wid + 5, 4, false);
}

// A press flips the panel's visible flag and answers with an empty Variant; a query with code 0 or
// 1 reads the same flag back, so the button follows the panel. Other codes and other controls get
// an empty Variant.
Variant complayerview::interfacEvents(const QString&, const Variant&, std::int64_t code, std::int64_t,
                                      const Ref<sc>& control, bool, bool isPress)
{
    if (!clp || !control)
        return Variant();
    clext& extras = *clp->clextp;
    if (control == Ref<sc>(vocoderb)) {
        const Ref<compvoc>& shown = extras.CurrentcompvocNotNil();
        if (isPress) {
            shown->visible = !shown->visible;
            // The main window places the panel first: a hidden panel
            // ignores loads.
            panelhost::Host().UpdUI(false, 0, 0);
            // The flag has changed even when there is no panel view to load.
            if (extras.compvocviewp)
                extras.compvocviewp->LoadParams(-1);
            return Variant();
        }
        if (code == 0 || code == 1)
            return Variant(shown->visible);
    } else if (control == Ref<sc>(analyzerb)) {
        const Ref<companalyzer>& analyzer = extras.companalyzerp;
        if (isPress) {
            analyzer->visible = !analyzer->visible;
            // As for the vocoder, the host places the panel before the load. The flag lives in
            // companalyzerp, apart from the view, so it is kept when there is no view.
            panelhost::Host().UpdUI(false, 0, 0);
            if (extras.companalyzerviewp)
                extras.companalyzerviewp->LoadParams();
            return Variant();
        }
        if (code == 0 || code == 1)
            return Variant(analyzer->visible);
    }
    return Variant();
}
