// The one route of every control event of the editor's surface: the
// button dispatcher answers first, the value-field dispatcher only when the
// button dispatcher answers -100, and -100 never reaches the control. Names
// compare without letter case. Nothing is caught: a failure inside a branch
// reaches whatever made the control raise the event.
#include "ui/composition/view/complayerview.h"

#include "composition/complayerpart.h"
#include "platform/exceptions.h"
#include "platform/variant.h"
#include "ui/composition/view/viewnames.h"

using platform::Ref;
using platform::Variant;

Variant complayerview::interfacEvents(const QString& name, const Variant& value, std::int64_t code, std::int64_t,
                                      const Ref<sc>& control, bool, bool)
{
    Variant answer = Buttons(name, value, code, control);
    if (answer.IntegerValue() != clview::decline)
        return answer;
    answer = Others(name, value, code, control);
    if (answer.IntegerValue() == clview::decline)
        return Variant();
    return answer;
}

Variant complayerview::Buttons(const QString& name, const Variant& value, std::int64_t code, const Ref<sc>& control)
{
    if (!clp)
        throw platform::MissingObjectException("complayerview.clp");
    // The branches of single buttons: each answers a query at once, or acts
    // and goes on to the common end.
    if (clview::is(name, "Vocoder") || clview::is(name, "Analyzer")) {
        const Variant shown = panelButton(control ? control : Ref<sc>(clview::is(name, "Vocoder") ? vocoderb : analyzerb),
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
    return Variant(clview::decline);
}

Variant complayerview::buttonState(const QString& name)
{
    compLayer& c = *clp;
    const auto partFlag = [this](auto read) -> Variant {
        const Ref<compLayerPart> p = Curp();
        return p ? Variant(read(*p)) : Variant(clview::decline);
    };
    const auto layerFlag = [this](auto read) -> Variant {
        const Ref<compLayerPart> p = Curp();
        const Ref<complayerLayer> l = p ? p->selLayer() : nullptr;
        return l ? Variant(read(*l)) : Variant(clview::decline);
    };
    if (clview::is(name, "Show FX"))
        return c.showEffv == 1;
    if (clview::is(name, "M-Limit"))
        return c.showmbandlim == 1;
    if (clview::is(name, "Cue Pa"))
        return c.isCued() && !c.isPlayingAll();
    if (clview::is(name, "Play Pa"))
        return c.isPlayingAll();
    if (clview::is(name, "Rec"))
        return Variant(clview::decline);
    if (clview::is(name, "FX w Rep"))
        return partFlag([](const compLayerPart& p) { return p.fxwRepeatv == 1; });
    if (clview::is(name, "Lock FXP"))
        return partFlag([](const compLayerPart& p) { return p.lockFXP(); });
    if (clview::is(name, "Cue Length"))
        return c.cuelengthmodev == 1;
    if (clview::is(name, "Cue Len Test"))
        return c.cuelengthtestmode == 1;
    if (clview::is(name, "Solo"))
        return layerFlag([](const complayerLayer& l) { return l.solo; });
    if (clview::is(name, "Mute"))
        return layerFlag([](const complayerLayer& l) { return l.mute; });
    if (clview::is(name, "Mono")) {
        const Variant mono = layerFlag([](const complayerLayer& l) { return l.mono() == 1; });
        return mono.IntegerValue() == clview::decline ? Variant(false) : mono;
    }
    if (clview::is(name, "PL Mode"))
        return c.playmodeB() >= 1;
    if (clview::is(name, "Set Len"))
        return Variant(clview::decline);
    if (clview::is(name, "Repeat"))
        return c.repeatModeB() > 0;
    if (clview::is(name, "OneFolder"))
        return c.PlayFolderOnlyt > 0;
    return Variant(clview::decline);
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
