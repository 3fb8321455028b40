/*
 * Fits the main window's transition view into the editor panel and turns the play and zoom events
 * into preview and zoom calls. The view is used without a null test, so mawra::fadeview must exist
 * before adders or a zoom event runs.
 */
#include "ui/transitions/transitioneditormaw.h"

#include "ui/registry/mawra.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;
using platform::Variant;

void transitioneditormaw::Constructor()
{
    transitioneditorcontainer::Constructor();
    wid = 1024;
    hei = 166;
    AccepMouseWheel = true;
}

bool transitioneditormaw::Event_eadders()
{
    mawra::fadeview->ssname(QStringLiteral("fadeview"));
    adder(0, mawra::fadeview, 3, 3, false);
    // The base class returns this from adders as the panel's own answer.
    return false;
}

Variant transitioneditormaw::Event_interfacEvents(const QString& name, const Variant& value, std::int64_t kind,
                                                  std::int64_t, const Ref<sc>& control)
{
    if (name == QLatin1String("play")) {
        if (kind == 2)
            Transitionplaybuttonaction();
        else if (kind == 0)
            return Variant(isPlaying);
        return Variant();
    }
    if (name == QLatin1String("zoom")) {
        if (kind == 2 || kind == 21) {
            // Kind 2 addresses zoom 0 and kind 21 zoom 1. A null control counts as an ordinary
            // click.
            const std::int64_t number = kind == 2 ? 0 : 1;
            if (control && control->RightClick())
                mawra::fadeview->zoom_scrolltostart(number, value.DoubleValue());
            else
                mawra::fadeview->zoom(number, value.DoubleValue());
        } else if (kind == 0) {
            return Variant(mawra::fadeview->pzoom());
        }
        return Variant();
    }
    return Variant();
}
