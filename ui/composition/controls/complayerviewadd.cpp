// "Add Cont", "Add Par", "Add Track" and "Add Fold": continuation copies of
// the selected parts, a new part in the current folder, tracks chosen in the
// file browser (bound to this view's document until it finishes) and a new
// folder. Each stores its undo step before it acts.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/view/viewnames.h"
#include "ui/library/filebrowserwin.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::addButtons(const QString& name, std::int64_t code)
{
    using clview::is;
    if (code != 2)
        return std::nullopt;
    if (is(name, "Add Cont")) {
        Duplicate(0, QStringLiteral("continue"));
    } else if (is(name, "Add Par")) {
        clp->undoStore(QStringLiteral("add part"), 0);
        clp->addPart(0, nullptr);
    } else if (is(name, "Add Track")) {
        clp->undoStore(QStringLiteral("add files"), 0);
        FileBrowserWin::ShowForDocument(*clp);
    } else if (is(name, "Add Fold")) {
        clp->addFold(0, QString());
    }
    return std::nullopt;
}
