// "PL Mode", "Repeat" and "OneFolder": the document's playlist, repeat and
// one-folder modes, shown as the buttons' captions and stepped by a press.
// The playlist button shows "PL On" for a repeating list while the part
// repeats, so a press on either redraws the other.
#include "ui/composition/view/complayerview.h"

#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/buttons/fourmodebuttonra.h"

using platform::Ref;
using platform::Variant;

std::optional<Variant> complayerview::modeButtons(const QString& name, std::int64_t code)
{
    using clview::is;
    compLayer& c = *clp;
    if (code == 30) {
        if (is(name, "PL Mode")) {
            static const char* const captions[] = {"PL Off", "PL On", "PL Rep"};
            const std::int64_t m = c.playmodeB();
            if (m >= 0 && m <= 2)
                return Variant(QString::fromLatin1(captions[m]));
        } else if (is(name, "Repeat")) {
            const std::int64_t r = c.repeatModeB();
            if (r == 0 || r == 1)
                return Variant(r == 0 ? QStringLiteral("Off") : QStringLiteral("Rep One"));
        } else if (is(name, "OneFolder")) {
            return Variant(c.PlayFolderOnlyt != 0 ? QStringLiteral("One") : QStringLiteral("All"));
        }
        return std::nullopt;
    }
    if (code != 2)
        return std::nullopt;
    if (is(name, "PL Mode")) {
        c.playmode((c.playmode() + 1) % 3);
        if (repeatButton)
            repeatButton->Draw(nullptr, false, false);
    } else if (is(name, "Repeat")) {
        c.repeatMode((c.repeatModeB() + 1) % 2);
        if (plbutton)
            plbutton->Draw(nullptr, false, false);
    } else if (is(name, "OneFolder")) {
        c.PlayFolderOnlyt = 1 - c.PlayFolderOnlyt;
        c.cp_updateLayers(0);
        if (const Ref<compLayerListsc> parts = listviewbyindex(0))
            parts->listn(true, parts->listn());
    }
    return std::nullopt;
}
