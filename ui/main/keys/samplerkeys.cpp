// The sampler keys of the key-down dispatch: for the visible sampler
// ("Samples Visible: ") and each sampler in use ("Samples " + m + ": "), the
// keys of the current bank's five positions, then the clip, bank and panel
// keys. Every accepted name is built and compared whole, ignoring case;
// nothing is parsed out of the incoming name, so "Samples 01: " or a
// position 6 matches nothing.
#include "ui/main/maw.h"

#include "base/settings/prefmo.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"
#include "ui/main/keys/samplerkeys.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;
using platform::TextEquals;

namespace {

constexpr std::int64_t samplerKeyGroup = 17;

// The keys of the positions 1 to 5 of the target's current bank.
void selectedBankKeys(const QString& name, const Ref<SamplerClass>& target, const QString& prefix)
{
    const bool panel = samplerkeys::hasPanel(*target);
    for (std::int64_t n = 1; n <= 5; ++n) {
        const QString position = QString::number(n);
        if (TextEquals(name, prefix + QStringLiteral("Selected Bank: Play/Pause ") + position)) {
            // The play keys redraw the panel and the select key is the
            // panel's: without one (no sampler in use) they do nothing.
            if (panel)
                target->Play(n - 1, 0);
        } else if (TextEquals(name, prefix + QStringLiteral("Selected Bank: Play ") + position)) {
            if (panel)
                target->Play(n - 1, 6);
        } else if (TextEquals(name, prefix + QStringLiteral("Selected Bank: Select Sample ") + position)) {
            if (panel)
                target->display->pressselect(n - 1, 0);
        }
    }
}

} // namespace

bool samplerkeys::hasPanel(const SamplerClass& sampler)
{
    return sampler.ind >= 0 && sampler.ind < prefmo::numSamplers && sampler.display;
}

void maw::KeySampler(const QString& name, const KeyRef& key)
{
    if (!key || key->grouping != samplerKeyGroup)
        return;
    const std::int64_t count = std::min<std::int64_t>(prefmo::numSamplers, std::int64_t(sampmo::Main.size()));
    for (std::int64_t i = -1; i < count; ++i) {
        Ref<SamplerClass> visible = sampmo::visible();
        if (!visible)
            visible = sampmo::Main[0];
        const Ref<SamplerClass> target = i == -1 ? visible : sampmo::Main[std::size_t(i)];
        const QString prefix = i == -1 ? QStringLiteral("Samples Visible: ")
                                       : QStringLiteral("Samples ") + QString::number(i + 1) + QStringLiteral(": ");
        if (!target)
            continue;
        selectedBankKeys(name, target, prefix);
        samplerkeys::clipBankAndPanelKeys(name, target, prefix);
    }
}
