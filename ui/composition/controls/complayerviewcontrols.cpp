// The editing controls' entries into the editor's dispatchers: the button
// groups in turn (each answers a query at once, or acts and lets the press
// go on to the common end), the three sections of the value-field
// dispatcher, and the menus the controls build.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/view/viewnames.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/menus/dmenu.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::editButtons(const QString& name, const Variant&, std::int64_t code,
                                                  const Ref<sc>& control)
{
    if (std::optional<Variant> a = silenceButtons(name, code, control))
        return a;
    if (std::optional<Variant> a = transportButtons(name, code))
        return a;
    if (std::optional<Variant> a = addButtons(name, code))
        return a;
    if (std::optional<Variant> a = recordButton(name, code, control))
        return a;
    if (std::optional<Variant> a = modeButtons(name, code))
        return a;
    if (std::optional<Variant> a = switchButtons(name, code))
        return a;
    if (std::optional<Variant> a = soloMuteButtons(name, code))
        return a;
    if (std::optional<Variant> a = lengthButtons(name, code, control))
        return a;
    if (std::optional<Variant> a = syncButtons(name, code, control))
        return a;
    return gridButtons(name, code, control);
}

void complayerview::waveDrawDirt()
{
    if (const Ref<deckaltviewsc> deck = plaview.Get())
        if (deck->wave)
            deck->wave->DrawDirt();
}
