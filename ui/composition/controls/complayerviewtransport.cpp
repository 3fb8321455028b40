// "Cue Pa", "Play Pa", "Test Len" and "Test Fade": cue the current part
// (a right click restarts it playing), play or pause the document, and play
// the current part's last moments repeating or on into the next part. The
// document does the work; the presses go on to the common end.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/view/viewnames.h"
#include "ui/kit/buttons/fourmodebuttonra.h"

using platform::Variant;

std::optional<Variant> complayerview::transportButtons(const QString& name, std::int64_t code)
{
    using clview::is;
    if (code != 2)
        return std::nullopt;
    if (is(name, "Cue Pa")) {
        clp->CuePartUI(RightClick(), 0);
    } else if (is(name, "Play Pa")) {
        clp->playpause();
        if (cueb)
            cueb->Draw(nullptr, false, false);
    } else if (is(name, "Test Len")) {
        clp->testLen(0);
    } else if (is(name, "Test Fade")) {
        clp->testLen(1);
    }
    return std::nullopt;
}
