// The editor view's "Vocoder" and "Analyzer" buttons, which show and hide
// the composition's vocoder and analyzer panels below the editor.
#include "ui/composition/view/complayerview.h"

#include "composition/clext.h"
#include "composition/compvoc.h"
#include "platform/variant.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

Variant complayerview::panelButton(const Ref<sc>& control, std::int64_t code)
{
    clext& extras = *clp->clextp;
    const bool vocoder = control == Ref<sc>(vocoderb);
    if (code == 2) {
        if (vocoder) {
            const Ref<compvoc>& shown = extras.CurrentcompvocNotNil();
            shown->visible = !shown->visible;
        } else {
            extras.companalyzerp->visible = !extras.companalyzerp->visible;
        }
        // The main window places the panel first: a hidden panel ignores
        // loads.
        panelhost::Host().UpdUI(false, 0, 0);
        if (vocoder && extras.compvocviewp)
            extras.compvocviewp->LoadParams(-1);
        else if (!vocoder && extras.companalyzerviewp)
            extras.companalyzerviewp->LoadParams();
        return Variant();
    }
    if (code == 0)
        return Variant(vocoder ? extras.CurrentcompvocNotNil()->visible : extras.companalyzerp->visible);
    return Variant();
}
