// The transition effects panel's chain edits: every change of a chain's
// effect list goes through the effect chain window, unseen, and ends in its
// Done, which reports back with EditChainDone. Also the chain presets, the
// answers of the dialogs the panel opens, and the label texts.
#include "ui/transitions/effectspanel/transeffdisp.h"

#include "base/dialogs/messageboxes.h"
#include "composition/complayer.h"
#include "model/decks/pplastate.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/effpresetlist.h"
#include "model/effects/efftypes.h"
#include "model/lists/plit.h"
#include "ui/effects/effectchainwin.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

using platform::Ref;
using platform::Variant;

namespace {

// Opens the chain in the chain window without showing it, reporting to the
// panel.
Ref<EffectChainWin> transEffChainWindow(transEffDisp& panel, const Ref<effChain>& chain)
{
    // The window is one shared instance, so it has to be given its chain and the panel again
    // before each edit; otherwise it would work on, and report to, whatever was set last.
    const Ref<EffectChainWin> window = EffectChainWin::instance();
    window->Construct(chain, nullptr);
    window->transeff = platform::Self(&panel);
    return window;
}

} // namespace

// Negative codes are commands and the rest are effects to add: -1 clears the chain, -3 removes the
// effect selected in the pop-up, -2 shows the window for editing by hand. The chain is asked for
// with create 1, as an edit needs one to work on.
void transEffDisp::EditChain(std::int64_t code)
{
    const Ref<effChain> edited = CurChain(1, -1, -1);
    if (!edited)
        return;
    const Ref<EffectChainWin> window = transEffChainWindow(*this, edited);
    // Stored before the window touches the chain, so that the undo step holds the state from
    // before the edit. Only layer mode has a composition to store it in.
    if (clp)
        clp->undoStore(QStringLiteral("edit effect chain"), 0);
    if (code == -1) {
        window->Clear(-1);
        // Marked before Done, because Done reports back to the panel and the code run from there
        // should already find the chain marked.
        edited->modifiedv = 1;
        window->Done();
    } else if (code == -3) {
        edited->modifiedv = 1;
        window->Clear(popup ? popup->listn() : -1);
        window->Done();
    } else if (code == -2) {
        // Done is not called on this path: the window stays open with the chain for the user.
        window->Show();
    } else {
        window->AddToChain(code, -1);
        window->Done();
    }
}

// Brings the panel up to date after an edit. The pop-ups are loaded first, since the row chosen
// next may belong to an effect that was not listed before.
void transEffDisp::EditChainDone(std::int64_t flag, std::int64_t source)
{
    LoadSubPopup(0);
    // addeffect sets editchainDoneflag so that the effect just appended becomes the selected one:
    // with 3 effects in the chain, row 2. A flag of 1 leaves the selection alone.
    if (flag != 1 && editchainDoneflag == 1)
        if (const Ref<effChain> edited = CurChain(0, -1, -1))
            if (popup)
                popup->listn(edited->Count() - 1);
    // Row 3 is the target "File", the last of the four that adders lists in layer mode; its
    // effects are also kept as a preset by the composition.
    if (clp && prepopup && prepopup->listn() == 3)
        clp->updateFileEffectsPreset(CurChain(0, -1, -1));
    setpositionlen_in_waveform_update_button();
    if (source == 11)
        panelhost::Host().UpdUI(true, 0, 0);
}

// Replaces the chain's content directly, without the chain window, so EditChainDone is not reached
// and the refresh steps are done here.
void transEffDisp::frompreset_replace(const Ref<effepres>& preset)
{
    const Ref<effChain> edited = CurChain(0, -1, -1);
    if (!edited)
        return;
    edited->FromPreset(preset, 0);
    LoadSubPopup(0);
    panelhost::Host().UpdUI(true, 0, 0);
    DrawAllControls2();
}

// Receives the answers of dialogs by the request text they were opened with. "point value" has to
// match the text that clp_set_pointvalueinfo_ask passes.
void transEffDisp::actionc(std::int64_t code, const Variant& first, const Variant& second, const Variant&)
{
    const QString request = first.StringValue();
    if (code == 2 && request.compare(QLatin1String("point value"), Qt::CaseInsensitive) == 0) {
        clp_set_pointvalueinfo(second.StringValue());
        return;
    }
    if (code == 1 && request.compare(QLatin1String("save preset"), Qt::CaseInsensitive) == 0) {
        const QString name = second.StringValue();
        // The side may have changed while the naming dialog was open: with
        // no chain to save, the answer does nothing.
        const Ref<effChain> edited = CurChain(0, -1, -1);
        if (name.isEmpty() || !edited)
            return;
        // The chain carries the typed name only while the preset is made from it, and then gets
        // its own name back.
        const QString own = edited->Name;
        edited->Name = name;
        effm::AddPreset(edited->ToPreset(1));
        edited->Name = own;
    }
}

void transEffDisp::addeffect(std::int64_t index)
{
    // Set before the edit, because EditChain calls Done, and EditChainDone reads the flag to
    // select the new effect.
    editchainDoneflag = 1;
    EditChain(index);
}

void transEffDisp::Removeeffect() { EditChain(-3); }

void transEffDisp::Removealleffects()
{
    const Ref<effChain> edited = CurChain(0, -1, -1);
    if (!edited)
        return;
    // One effect or none goes without a question; from two on, only the answer 1 continues.
    if (edited->Count() >= 2 &&
        Globals::messAskerL(QStringLiteral("Remove all effects?"), QString(), QString(), QString()) != 1)
        return;
    if (clp)
        clp->undoStore(QStringLiteral("remove all effects"), 0);
    EditChain(-1);
}

void transEffDisp::Clearstarteffects()
{
    // Side 0 and chain 0 are given outright, so the pop-up's choice does not count here. A chain
    // set on the panel itself still takes precedence in CurChain.
    const Ref<effChain> start = CurChain(1, 0, 0);
    if (!start)
        return;
    const Ref<EffectChainWin> window = transEffChainWindow(*this, start);
    if (clp)
        clp->undoStore(QStringLiteral("edit effect chain"), 0);
    window->Clear(-1);
    start->modifiedv = 1;
    window->Done();
}

// Only asks, so it reads the entry's state as it is instead of going through CurChain. A missing
// entry, state or chain counts as having no effects.
bool transEffDisp::Clearstarteffects_haseffects()
{
    if (!main.Get() || clMode == 1 || !mawra::sublist)
        return false;
    const Ref<plit> entry = mawra::sublist->AudioItemN(prepopup ? prepopup->listn() : 0, 0);
    const Ref<pplastate> state = entry ? entry->pst() : nullptr;
    const Ref<effChain>& start = state ? state->effc[0] : nullptr;
    return start && start->Count() >= 1;
}

QString transEffDisp::Labelissa(bool flag, std::int64_t kind)
{
    if (kind == -1)
        return prepopup ? prepopup->Text() : QString();
    if (kind == 1)
        return popup ? popup->Text() : QString();
    if (!popup || !subpopup)
        return QString();
    // Builds the text from the rows remembered in lastv, not from the present selection.
    if (kind == 2)
        return popup->textAs(lastv[1][0]) + QStringLiteral(" : ") + subpopup->textAs(lastv[2][0]);
    if (flag) {
        // The remembered row may lie past the end of a chain that has since become shorter; navef
        // then gives null and the label is empty. A parameter "Gain" of type "EQ" would read
        // "Gain: EQ".
        const Ref<effe> e = navef(lastv[1][0]);
        if (!e)
            return QString();
        const QString type = e->GetName();
        return paramName(type, lastv[2][0]) + QStringLiteral(": ") + type;
    }
    return popup->Text() + QStringLiteral(": ") + subpopup->Text();
}

QString transEffDisp::Labelissa_effe(const Ref<effe>& effect, std::int64_t paramIndex)
{
    if (!effect)
        return QString();
    // -100 stands for the parameter edited before, which the effect itself remembers; other values
    // are used as given.
    const std::int64_t index = paramIndex == -100 ? effect->otherparam_editedPreviously : paramIndex;
    const QString type = effect->GetName();
    return paramName(type, index) + QStringLiteral(": ") + type;
}

QString transEffDisp::paramName(const QString& effectTypeName, std::int64_t paramIndex)
{
    // Either the table or the type may be missing; the name is then empty, and the labels built
    // from it hold only the separator and the type.
    const Ref<effParamDefineItem> definition =
        effm::effparamdefinep ? effm::effparamdefinep->effectbyname(effectTypeName) : nullptr;
    return definition ? definition->paramnamebyidx(paramIndex) : QString();
}
