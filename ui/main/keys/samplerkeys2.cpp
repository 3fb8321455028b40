// The sampler keys that address a clip by its slot name ("Play A1" ...
// "Play/Pause H5"), "Stop All", the bank keys "Select Bank A" to "H" and the
// switches of the sampler's panel and controls strip.
#include "ui/main/keys/samplerkeys.h"

#include "platform/text.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplercontrols.h"
#include "input/vocabulary/sampslots.h"

#include <array>

using platform::Ref;
using platform::TextEquals;

namespace {

// The switches in the order their names are tested: the panel's four,
// then the controls strip's two.
enum class Switch { Headphones, Controls, Editor, Limiter, Reverse, Multi };

constexpr std::array<std::pair<const char16_t*, Switch>, 6> switches{{
    {u"Headphones", Switch::Headphones},
    {u"Controls", Switch::Controls},
    {u"Editor", Switch::Editor},
    {u"Limiter", Switch::Limiter},
    {u"Reverse", Switch::Reverse},
    {u"Multi", Switch::Multi},
}};

Ref<sc> switchOf(const SamplerDisplayClass& panel, Switch which)
{
    const auto strip = [&panel](std::size_t index) -> Ref<sc> {
        if (!panel.cnt || index >= panel.cnt->btn.size())
            return nullptr;
        return panel.cnt->btn[index];
    };
    switch (which) {
    case Switch::Headphones:
        return panel.headphones;
    case Switch::Controls:
        return panel.controlbutton;
    case Switch::Editor:
        return panel.edit;
    case Switch::Limiter:
        return panel.limiterbutton;
    case Switch::Reverse:
        return strip(0);
    case Switch::Multi:
        return strip(1);
    }
    return nullptr;
}

// "Stop All", the bank keys and the switches: the first equal name acts.
// Each needs the sampler's panel; without one (no sampler in use) they do
// nothing.
void singleNames(const QString& name, const Ref<SamplerClass>& target, const QString& prefix)
{
    const Ref<SamplerDisplayClass> panel = samplerkeys::hasPanel(*target) ? target->display : nullptr;
    if (TextEquals(name, prefix + QStringLiteral("Stop All"))) {
        if (panel)
            for (std::int64_t p = 0; p <= 4; ++p)
                target->Stop(p);
        return;
    }
    for (std::int64_t bank = 0; bank < 8; ++bank) {
        if (TextEquals(name, prefix + QStringLiteral("Select Bank ") + QChar(u'A' + char16_t(bank)))) {
            // As the panel's bank pop-up selects a bank.
            if (panel)
                panel->SelectBank(bank);
            return;
        }
    }
    for (const auto& [text, which] : switches) {
        if (TextEquals(name, prefix + QString::fromUtf16(text))) {
            if (panel)
                if (const Ref<sc> button = switchOf(*panel, which))
                    button->setValue();
            return;
        }
    }
}

} // namespace

void samplerkeys::clipBankAndPanelKeys(const QString& name, const Ref<SamplerClass>& target, const QString& prefix)
{
    for (std::int64_t slot = 0; slot < 40; ++slot) {
        const QString slotName = sampmo::sampBankAlpha(slot);
        if (TextEquals(name, prefix + QStringLiteral("Play/Pause ") + slotName))
            target->PlayL(slot, 0);
        else if (TextEquals(name, prefix + QStringLiteral("Play ") + slotName))
            target->PlayL(slot, 6);
    }
    singleNames(name, target, prefix);
}
