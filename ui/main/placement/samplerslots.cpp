// The sampler slot devices "Samples 1" to "Samples 3": the slot's sampler
// panel, then, as the current tab asks, the one sample editor and the
// slot's controls panel below it. "Samples", the name the factory tabs and
// the tab's sampler query give the first sampler, places "Samples 1"; a
// panel already placed in the pass stays where it is.
#include "ui/main/maw.h"

#include "base/common/timetext.h"
#include "base/globals/globalobjects.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "base/values/tabclass.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;

namespace {

// Only the first three slots are interface devices.
constexpr int deviceSlots = 3;

// Shows the panel at the running top and moves the top below it, unless the
// user hid it.
void placePanel(maw& window, const Ref<sc>& panel, std::int64_t& top)
{
    if (!panel)
        throw platform::MissingObjectException("UpdUIAddDevSampler");
    if (maw::updUItestifhidden(panel))
        return;
    panel->s_visible(false, true);
    panel->lef = window.tabl;
    panel->topp = top;
    top += panel->hei;
}

} // namespace

bool maw::UpdUIAddDevSampler(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    const bool first = platform::TextEquals(name, QStringLiteral("Samples"));
    for (int i = 0; i < deviceSlots; ++i) {
        if (!(first && i == 0)
            && !platform::TextEquals(name, QStringLiteral("Samples ") + Globals::samplesindextostring(i)))
            continue;
        const Ref<SamplerDisplayClass> slot = platform::At(sampmo::disp, i);
        if (!slot)
            throw platform::MissingObjectException("UpdUIAddDevSampler");
        if (slot->s_Visibleget())
            return false;
        const Ref<SamplerClass> sampler = slot->Sampler.Get();
        // The first slot placed in a pass becomes the last-used sampler.
        if (sampmo::samptt1 == 0) {
            sampmo::samptt1 = 1;
            sampmo::lastsampler = sampler;
        }
        if (sampler)
            sampler->Editorsetflag();
        placePanel(*this, slot, top);

        TabClass& tab = *Globals::ctab;
        if (platform::At(tab.SamplerEditor, i)) {
            const Ref<samplereditorsc>& editor = mawra::samplereditor;
            if (!editor)
                throw platform::MissingObjectException("UpdUIAddDevSampler");
            const bool other = !(editor->lastsampler == slot);
            // The editor goes under the slot it is bound to, or under this one
            // when the tab does not show the bound slot; once placed in a pass
            // it stays.
            const bool here = tab.samplereditori() == i || !tab.ShowSampler(tab.samplereditori());
            if (here && !editor->s_Visibleget()) {
                tab.samplereditori(i);
                sampmo::maine = platform::At(sampmo::Main, i);
                editor->lastsampler = slot;
                UpdUIAddDevM(top, editor, nullptr);
                if (other)
                    slot->SelectChanged(0);
            }
        }
        if (platform::At(tab.SamplerControls, i))
            placePanel(*this, platform::At(sampmo::cnt, i), top);
        return false;
    }
    return false;
}
