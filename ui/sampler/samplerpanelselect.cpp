// The sampler panel's selection of a slot, its coupling with the one sample
// editor, the loading of an entry into a slot and the panel's redraws.
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "platform/checked.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

// All panels share the one sample editor, so a load started from any of them makes every panel
// busy. A missing editor or source counts as not busy.
bool SamplerDisplayClass::SourceBusy()
{
    const Ref<samplereditorsc>& editor = mawra::samplereditor;
    return editor && editor->samplersource && editor->samplersource->IsBusy();
}

// Copies the editor's fade knobs into the selected slot. It must run before the selection or the
// bank changes, because CurrentSample would then be the new slot and would receive the old one's
// fades. It does nothing when the editor shows another sampler.
void SamplerDisplayClass::StoreProperties()
{
    const Ref<samplereditorsc>& editor = mawra::samplereditor;
    if (!EditorShowsThis() || !editor || !editor->fadein || !editor->fadeout)
        return;
    const Ref<SamplerItemClass> slot = platform::need(sampmo::Main[std::size_t(ind)], "SamplerClass").CurrentSample();
    slot->fadein = editor->fadein->value();
    slot->fadeout = editor->fadeout->value();
}

// Selects a slot in a fixed order: store the old slot's fades, change the selection, bring the
// editor in line, then redraw the buttons. A busy source refuses the whole step.
void SamplerDisplayClass::pressselect(std::int64_t position, std::int64_t flag)
{
    if (SourceBusy())
        return;
    StoreProperties();
    sampler()->Selected(position);
    SelectChanged(flag);
    DrawSelectButtons();
}

void SamplerDisplayClass::SelectBank(std::int64_t value)
{
    if (SourceBusy())
        return;
    // As in pressselect, the fades are stored while the old bank still decides which slot is
    // current.
    StoreProperties();
    sampler()->Bank(value);
    SelectChanged(0);
}

void SamplerDisplayClass::SelectChanged(std::int64_t)
{
    ++selectChanges;
    const Ref<samplereditorsc>& editor = mawra::samplereditor;
    const Ref<SamplerClass> s = sampler();
    if (s && EditorShowsThis() && editor && editor->samplersource) {
        const Ref<SamplerItemClass> slot = s->CurrentSample();
        SamplerSourceView& view = *editor->samplersource;
        // If the slot's source cannot be loaded, the view is emptied and given the slot's fid
        // instead, and the timeline is refreshed.
        if (!view.LoadSample(slot->fpa, s->CacheName(s->bns(s->Selected())))) {
            view.ClearSample(false, false, slot->fid);
            view.UpdateTimeline();
        }
        // The knobs take the new slot's fades, which StoreProperties will later copy back.
        if (editor->fadein)
            editor->fadein->value(slot->fadein);
        if (editor->fadeout)
            editor->fadeout->value(slot->fadeout);
    }
    // The strip is redrawn even when the editor shows another sampler.
    if (const Ref<SamplerControlsDisplaysc>& strip = platform::At(sampmo::cnt, ind))
        strip->DrawAllControls2();
}

// Loads an entry through the shared editor, which is pointed at this sampler for the purpose. If
// the editor was elsewhere and clipped1 is 0 after the load, the earlier state is put back.
void SamplerDisplayClass::LoadFile(std::int64_t position, const Ref<plit>& entry, const Ref<ppla>& deck)
{
    TabClass& tab = *Globals::ctab;
    // The state is captured before anything changes, as the restore below needs the old values.
    const bool showedThis = EditorShowsThis();
    const std::int64_t previous = tab.samplereditori();
    const bool previousFlag = platform::At(tab.SamplerEditor, ind);
    const Ref<samplereditorsc>& editor = mawra::samplereditor;
    if (SourceBusy()) {
        Globals::MessD(QStringLiteral("Currently loading sample, wait and try again."), 0);
        return;
    }
    if (!editor || !editor->samplersource)
        return;
    if (!showedThis) {
        platform::At(tab.SamplerEditor, ind) = true;
        tab.samplereditori(ind);
        // The source view's Eject puts its clip into sampmo::maine, so this must name the sampler
        // being loaded.
        sampmo::maine = sampler();
    }
    // A position of -1 keeps the current selection.
    if (position != -1)
        pressselect(position, 0);
    editor->samplersource->LoadFile(entry, 1, 1, deck);
    if (showedThis)
        return;
    if (editor->samplersource->clipped1 == 0) {
        platform::At(tab.SamplerEditor, ind) = previousFlag;
        tab.samplereditori(previous);
        // The previous index may name no sampler, so it is checked before use.
        if (previous >= 0 && previous < 10 && sampmo::Main[std::size_t(previous)]) {
            SamplerClass& former = *sampmo::Main[std::size_t(previous)];
            sampmo::maine = sampmo::Main[std::size_t(previous)];
            // Selecting the former slot again makes the editor load that slot's sample.
            if (former.display)
                former.display->pressselect(former.Selected(), 0);
        }
    } else {
        panelhost::Host().UpdUI(false, 0, 0);
    }
}

void SamplerDisplayClass::RedrawControls()
{
    for (const Ref<sc>& control : Controls)
        if (control)
            control->Draw(nullptr, false, false);
}

void SamplerDisplayClass::DrawSelectButtons()
{
    for (const Ref<modebuttonRA>& button : SelectButton)
        if (button)
            button->Draw(nullptr, false, false);
}
