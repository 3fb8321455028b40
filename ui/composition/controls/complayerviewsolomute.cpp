// "Solo" and "Mute": the selected tracks of the current part all take the
// opposite of the first selected track's flag; a right click on "Solo"
// first unsolos the whole part, so the selection becomes the only soloed
// tracks.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/viewnames.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::soloMuteButtons(const QString& name, std::int64_t code)
{
    using clview::is;
    const bool solo = is(name, "Solo");
    if (code != 2 || (!solo && !is(name, "Mute")))
        return std::nullopt;
    clp->undoStore(solo ? QStringLiteral("solo") : QStringLiteral("mute"), 0);
    const Ref<compLayerPart> p = Curp();
    if (!p)
        return std::nullopt;
    const Ref<complayerLayer> first = p->selLayer();
    bool value = false;
    if (solo && RightClick()) {
        p->UnsoloAll();
        value = true;
    } else if (first) {
        value = !(solo ? first->solo : first->mute);
    }
    for (std::int64_t i = 0; i < p->layerCount(); ++i) {
        const Ref<complayerLayer>& l = p->layer[std::size_t(i)];
        if (!l->selected)
            continue;
        (solo ? l->solo : l->mute) = value;
        l->update();
        if (const Ref<compLayerListsc> tracks = listviewbyindex(1))
            tracks->Draw(-1);
    }
    return std::nullopt;
}
