// The controller selector keys and the effect keys, for keys and MIDI
// buttons alike: a selector key steps or sets the position of one of the
// controller selectors and shows it; an effect key switches an effect, or
// moves a controller knob on to the next effect of its chain and shows the
// effect it now addresses. A selector, chain or knob slot that the tables do
// not have does nothing.
#include "ui/main/maw.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/midi/midimod.h"
#include "model/effects/effgrid.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/host/pgui.h"
#include "input/keys/keybmod.h"

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t knobSwitch = 700;

bool begins(const QString& name, const char* start)
{
    return name.startsWith(QLatin1String(start), Qt::CaseInsensitive);
}

// "Controller several " + letter + position + 1 + " (None)", or the
// position's display name when it has one.
QString selectorMessage(std::int64_t selector, std::int64_t position)
{
    const std::int64_t slot = selector * midiMod::severalPositions + position;
    if (position >= 0 && slot < midiMod::severalSlots) {
        const QString& shown = midiMod::severaldisplist[std::size_t(slot)];
        if (!shown.isEmpty())
            return shown;
    }
    return QStringLiteral("Controller several ") + keybmod::alphaindex(selector) + QString::number(position + 1) +
           QStringLiteral(" (None)");
}

} // namespace

void maw::KeyControllerSelect(const QString& name, const KeyRef& key)
{
    const bool isSwitch = begins(name, "Controller several switch");
    if (!isSwitch && !begins(name, "Controller se"))
        return;
    const std::int64_t k = key->ind[1];
    if (k < 0 || k >= midiMod::severalGroups)
        return;
    const std::int64_t highest = midiMod::severalub[std::size_t(k)];
    std::int64_t& position = midiMod::severalind[std::size_t(k)];
    if (!isSwitch)
        position = std::min(highest, key->ind[0]);
    else if (highest >= 1)
        position = (position + 1) % (highest + 1);
    interf->DisplayBoxnm(selectorMessage(k, position), 14, 50, nullptr, 0);
}

void maw::KeyEffectsNames(const QString& name, const KeyRef& key)
{
    if (!begins(name, "effects"))
        return;
    if (key->ind[1] != knobSwitch) {
        midiMod::midieffectskey(key);
        return;
    }
    const std::int64_t chain = key->ind[0];
    const std::int64_t slot = key->ind[2];
    if (chain < 0 || chain >= std::int64_t(effm::effchainmidiknobind.size()) || slot < 0 || slot > 1)
        return;
    ++effm::effchainmidiknobind[std::size_t(chain)][std::size_t(slot)];
    interf->DisplayBoxnm(effm::chainname(chain) + QStringLiteral(": ") + midiMod::effnamecurrent(chain, slot), 14,
                         50, midiMod::effcurrentdisp(chain, slot), 0);
}
