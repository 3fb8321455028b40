// The sampler panel's answers to its controls: what each shows, read from
// the sampler, its slots and the current tab, and what a press or a new
// value does. Names compare without regard to case.
#include "base/globals/globalobjects.h"
#include "base/values/tabclass.h"
#include "model/bridge/amo.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/registry/mawra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"
#include "ui/sampler/samplerprogressbar.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplereditorsc.h"
#include "ui/sampler/samplerprogressbar.h"

#include "base/settings/prefmo.h"

using platform::Ref;
using platform::TextEquals;
using platform::Variant;

namespace {

// A time text, blank at zero in either decimal form.
Variant timeText(const QString& text)
{
    return Variant(text == QLatin1String("00.0") || text == QLatin1String("00,0") ? QString() : text);
}

} // namespace

// Not every caller tests the result. The event, menu and rename paths differ, so a new caller that
// can run without a sampler must check for null itself.
Ref<SamplerClass> SamplerDisplayClass::sampler() const { return Sampler.Get(); }

bool SamplerDisplayClass::EditorShowsThis() const
{
    // The order of the tests matters: the tab's editor index is read only once a sampler exists
    // and its Editor flag is set. The tab holds one such index, so at most one value of ind can
    // match it.
    const Ref<SamplerClass> s = sampler();
    return s && s->Editor() && Globals::ctab->samplereditori() == ind;
}

// Dispatches on the control's name first and the request code second. Code 0 asks for the value
// and code 2 reports a press or a new value; the bank popup reports its choice with code 3, and
// the slot name uses 1, 8 and 9. The argument p is the slot's position in the current bank, 0 to
// 4. A name or code that matches no branch falls through to the empty Variant at the end.
Variant SamplerDisplayClass::interfacEvents(const QString& n, const Variant& value, std::int64_t code,
                                            std::int64_t p, const Ref<sc>& control, bool, bool)
{
    const Ref<SamplerClass> target = sampler();
    if (!target)
        return {};
    SamplerClass& s = *target;
    const auto is = [&n](const char* text) { return TextEquals(n, QLatin1String(text)); };

    if (is("bankpopup")) {
        if (code == 0)
            return Variant(s.Bank());
        if (code == 3)
            SelectBank(value.IntegerValue());
    } else if (is("headphones")) {
        if (code == 0)
            return Variant(std::int64_t(s.headphones() ? 1 : 0));
        if (code == 2)
            s.headphones(!s.headphones());
    } else if (is("sidechain")) {
        // The side chain flag lives in amo under the panel's index, not in the sampler, so it is
        // read and written there.
        const bool on = platform::At(amo::samplersidechainval, ind);
        if (code == 0)
            return Variant(std::int64_t(on ? 1 : 0));
        if (code == 2)
            amo::SetSamplerSideChain(ind, !on);
    } else if (is("Limiter")) {
        // The limiter is integer parameter 0 of the sampler, where 1 means on. One minus the value
        // flips it: 0 becomes 1 and 1 becomes 0.
        if (code == 0)
            return Variant(s.ival(0) == 1);
        if (code == 2)
            platform::need(sampmo::Main[std::size_t(ind)], "SamplerClass").ival(0, 1 - s.ival(0));
    } else if (is("edit")) {
        if (code == 0)
            return Variant(std::int64_t(EditorShowsThis() ? 1 : 0));
        if (code == 2) {
            // A right click opens the import, export and memory menu, and any other press toggles
            // the editor.
            if (RightClick())
                showMemoryMenu(control);
            else
                pressEdit(s);
        }
    } else if (is("Controls")) {
        if (code == 0)
            return Variant(std::int64_t(s.Controls() ? 1 : 0));
        if (code == 2)
            s.Controls(!s.Controls());
    } else if (is("gain")) {
        if (code == 0)
            return Variant(s.Gain(p));
        if (code == 2)
            s.Gain(p, value.DoubleValue());
        else if (code == 13)
            return Variant(0.5);
    } else if (is("play")) {
        if (code == 0)
            return Variant(s.IsPlaying(p));
        if (code == 2) {
            if (RightClick())
                s.play5();
            else
                s.Play(p, 0);
        }
    } else if (is("stop")) {
        if (code == 2) {
            // A right click stops all five positions of the current bank through the same Stop as
            // a single press, so each one's controls are redrawn too.
            if (RightClick())
                for (std::int64_t q = 0; q < 5; ++q)
                    s.Stop(q);
            else
                s.Stop(p);
        }
    } else if (is("select")) {
        if (code == 0)
            return Variant(std::int64_t(s.Selected() == p ? 1 : 0));
        if (code == 2)
            pressselect(p, 0);
    } else if (is("progress")) {
        if (code == 0)
            return Variant(s.Progress(p));
        if (code == 2) {
            s.Progress(double(p), value.DoubleValue());
            // Setting the progress draws nothing by itself, so the two time displays and the bar
            // of this position are redrawn here, after the seek. A panel may lack some of them,
            // hence the test.
            for (const Ref<sc>& shown : {Ref<sc>(platform::At(elapsed, p)), Ref<sc>(platform::At(remaining, p)),
                                         Ref<sc>(platform::At(progress, p))})
                if (shown)
                    shown->Draw(nullptr, false, false);
        }
    } else if (is("name")) {
        // The label asks for its text with code 1 rather than 0. While the sampler is not loaded
        // to memory a name gets a prefix, so "Kick" shows as "///Kick", but an empty name stays
        // empty.
        if (code == 1) {
            const QString text = s.Name(p);
            return Variant(s.mLoaded || text.isEmpty() ? text : QStringLiteral("///") + text);
        }
        if (code == 8 && RightClick())
            showShortcutMenu(p, control);
        else if (code == 9)
            renameSlot(p);
    } else if (is("loopicon")) {
        if (code == 0)
            return Variant(s.IsLoop(p));
    } else if (is("elapsed")) {
        if (code == 0)
            return timeText(s.ElapsedString(p));
    } else if (is("remaining")) {
        if (code == 0)
            return timeText(s.RemainingString(p));
    }
    return {};
}

void SamplerDisplayClass::pressEdit(SamplerClass& target)
{
    // The editor's source is cleared first, whether the press opens or closes the editor. If the
    // source is still busy after that, the press changes nothing more.
    if (mawra::samplereditor && mawra::samplereditor->samplersource)
        mawra::samplereditor->samplersource->ClearSample(false, false, QString());
    if (SourceBusy())
        return;
    if (EditorShowsThis()) {
        // Closing drops the tab's editor flag for each visible panel, not just this one, before
        // the sampler's own flag is cleared. The tables hold ten samplers, so the count from the
        // settings is capped at 10.
        for (std::int64_t j = 0; j < prefmo::numSamplers && j < 10; ++j) {
            const Ref<SamplerDisplayClass>& panel = sampmo::disp[std::size_t(j)];
            if (panel && panel->s_Visibleget())
                platform::At(Globals::ctab->SamplerEditor, j) = false;
        }
        target.Editor(false);
    } else {
        target.Editor(true);
    }
    // The editor is shared, so a change here can alter what another panel's Edit switch shows. All
    // of them are redrawn.
    for (std::int64_t j = 0; j < prefmo::numSamplers && j < 10; ++j) {
        const Ref<SamplerDisplayClass>& panel = sampmo::disp[std::size_t(j)];
        if (panel && panel->edit)
            panel->edit->Draw(nullptr, false, false);
    }
    UpdateSampleEditor();
}
