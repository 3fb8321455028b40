// The one route of every control event of the editor's surface: the
// button dispatcher answers first, the value-field dispatcher only when the
// button dispatcher answers -100, and -100 never reaches the control. Names
// compare without letter case. Nothing is caught: a failure inside a branch
// reaches whatever made the control raise the event.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "platform/exceptions.h"
#include "platform/variant.h"

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t clvDecline = -100;

bool clvIs(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

} // namespace

Variant complayerview::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                      const Ref<sc>& control, bool, bool)
{
    Variant answer = Buttons(name, value, code, control);
    if (answer.IntegerValue() != clvDecline)
        return answer;
    answer = Others(name, value, code, control);
    if (answer.IntegerValue() == clvDecline)
        return Variant();
    return answer;
}

Variant complayerview::Buttons(const QString& name, const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    if (!clp)
        throw platform::MissingObjectException("complayerview.clp");
    // The branches of single buttons: each answers a query at once, or acts
    // and goes on to the common end.
    if (clvIs(name, "Vocoder") || clvIs(name, "Analyzer")) {
        const Variant shown = panelButton(control ? control : Ref<sc>(clvIs(name, "Vocoder") ? vocoderb : analyzerb),
                                          code);
        if (!shown.IsNull())
            return shown;
    }
    if (std::optional<Variant> answer = editButtons(name, value, code, control))
        return *answer;
    if (std::optional<Variant> answer = toolButtons(name, value, code, control))
        return *answer;
    // The common end: a state query goes on to the state answers; every
    // other path declines.
    if (code == 0)
        return buttonState(name);
    return Variant(clvDecline);
}

Variant complayerview::buttonState(const QString& name)
{
    compLayer& c = *clp;
    const auto partFlag = [this](auto read) -> Variant {
        const Ref<compLayerPart> p = Curp();
        return p ? Variant(read(*p)) : Variant(clvDecline);
    };
    const auto layerFlag = [this](auto read) -> Variant {
        const Ref<compLayerPart> p = Curp();
        const Ref<complayerLayer> l = p ? p->selLayer() : nullptr;
        return l ? Variant(read(*l)) : Variant(clvDecline);
    };
    if (clvIs(name, "Show FX"))
        return c.showEffv == 1;
    if (clvIs(name, "M-Limit"))
        return c.showmbandlim == 1;
    if (clvIs(name, "Cue Pa"))
        return c.isCued() && !c.isPlayingAll();
    if (clvIs(name, "Play Pa"))
        return c.isPlayingAll();
    if (clvIs(name, "Rec"))
        return Variant(clvDecline);
    if (clvIs(name, "FX w Rep"))
        return partFlag([](const compLayerPart& p) { return p.fxwRepeatv == 1; });
    if (clvIs(name, "Lock FXP"))
        return partFlag([](const compLayerPart& p) { return p.lockFXP(); });
    if (clvIs(name, "Cue Length"))
        return c.cuelengthmodev == 1;
    if (clvIs(name, "Cue Len Test"))
        return c.cuelengthtestmode == 1;
    if (clvIs(name, "Solo"))
        return layerFlag([](const complayerLayer& l) { return l.solo; });
    if (clvIs(name, "Mute"))
        return layerFlag([](const complayerLayer& l) { return l.mute; });
    if (clvIs(name, "Mono")) {
        const Variant mono = layerFlag([](const complayerLayer& l) { return l.mono() == 1; });
        return mono.IntegerValue() == clvDecline ? Variant(false) : mono;
    }
    if (clvIs(name, "PL Mode"))
        return c.playmodeB() >= 1;
    if (clvIs(name, "Set Len"))
        return Variant(clvDecline);
    if (clvIs(name, "Repeat"))
        return c.repeatModeB() > 0;
    if (clvIs(name, "OneFolder"))
        return c.PlayFolderOnlyt > 0;
    return Variant(clvDecline);
}

Variant complayerview::Others(const QString& name, const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    // Three sections in turn: the composition mix controls, the current
    // part's controls (while there is a current part) and the remaining
    // fields and displays; a name no section answers gets nothing.
    if (std::optional<Variant> answer = mixOthers(name, value, code, control))
        return *answer;
    if (Curp())
        if (std::optional<Variant> answer = partOthers(name, value, code, control))
            return *answer;
    if (std::optional<Variant> answer = docOthers(name, value, code, control))
        return *answer;
    if (std::optional<Variant> answer = fieldOthers(name, value, code, control))
        return *answer;
    return Variant();
}

Ref<compLayerPart> complayerview::Curp() const { return clp ? clp->Curp() : nullptr; }

Ref<compLayerPart> complayerview::Curp_prev() const { return clp ? clp->Curp_prev() : nullptr; }

Ref<complayerLayer> complayerview::Sellayer() const
{
    const Ref<compLayerPart> p = Curp();
    return p ? p->selLayer() : nullptr;
}
