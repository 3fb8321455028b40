/*
 * Builds the pad's target menu and finds the effect behind a menu position. Both jobs go through
 * walkRow with the same rows, order and slot sharing, which is what keeps positions and entries in
 * step. Nothing is cached: each call walks the chains in effm::Container as they are at that
 * moment, so a position can mean another effect once the chains have changed.
 */
#include "model/effects/dualadjusttargets.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"

#include <algorithm>
#include <functional>
#include <vector>

using platform::Ref;

namespace dualadjust {

namespace {

// The listed effect types and the names their entries end with.
QString listedName(std::int64_t type)
{
    // A type without a case gets an empty name, which walkRow takes as not listed. Adding a case
    // here lengthens the menu and shifts the positions of the effect entries that follow.
    switch (type) {
    case 0: return QStringLiteral(" Delay");
    case 2: return QStringLiteral(" Filter");
    case 3: return QStringLiteral(" Chorus/Flanger");
    case 4: return QStringLiteral(" Phaser");
    case 5: return QStringLiteral(" Reverb");
    default: return {};
    }
}

// Calls visit with each listed effect of chain row `row`, slots 0 to 2 in
// order, each slot's effects first to last. One type is listed once per
// slot, or once over all three slots when `shareSlots` holds.
void walkRow(std::int64_t row, bool shareSlots, const std::function<void(const Ref<effe>&)>& visit)
{
    // The first effect of a type wins and later ones are passed over. With a Delay in slot 0 and
    // another in slot 1, a shared walk visits only the first, while a walk per slot visits both.
    std::vector<std::int64_t> met;
    for (std::size_t slot = 0; slot < 3; ++slot) {
        if (!shareSlots)
            met.clear();
        const Ref<effChain>& chain = effm::Container[std::size_t(row)][slot];
        if (!chain)
            continue;
        for (const Ref<effe>& effect : chain->Eff) {
            if (!effect || std::find(met.begin(), met.end(), effect->Type) != met.end())
                continue;
            met.push_back(effect->Type);
            if (!listedName(effect->Type).isEmpty())
                visit(effect);
        }
    }
}

// The listed chains after the decks' and their prefixes.
struct ListedRow {
    std::int64_t row;
    const char* prefix;
};
// The order of these rows sets the order of the menu, and EffectAt counts through them in the same
// way.
constexpr ListedRow laterRows[] = {{2, "Master"}, {3, "Mic"}, {4, "Sampler"}};

std::vector<Ref<effe>> listed(std::int64_t row, bool shareSlots)
{
    std::vector<Ref<effe>> effects;
    walkRow(row, shareSlots, [&](const Ref<effe>& e) { effects.push_back(e); });
    return effects;
}

} // namespace

QStringList TargetList()
{
    // These seven names take positions 0 to 6 and the five sample volumes 7 to 11, so the effects
    // start at 12. The order must match the Target values.
    QStringList list{QStringLiteral("None"),   QStringLiteral("-"),      QStringLiteral("Crossfader"),
                     QStringLiteral("Filter"), QStringLiteral("Pan"),    QStringLiteral("Rate"),
                     QStringLiteral("Volume")};
    for (int i = 1; i <= 5; ++i)
        list << QStringLiteral("Sample %1 Volume").arg(i);
    walkRow(0, true, [&](const Ref<effe>& e) { list << QStringLiteral("Deck") + listedName(e->Type); });
    for (const ListedRow& r : laterRows)
        walkRow(r.row, false, [&](const Ref<effe>& e) {
            list << QString::fromLatin1(r.prefix) + listedName(e->Type);
        });
    return list;
}

Ref<effe> EffectAt(std::int64_t target, std::int64_t deck)
{
    const std::int64_t n = target - FirstEffect;
    if (n < 0)
        return nullptr;
    // The left deck's list sets how many positions are deck entries, also when the right deck is
    // asked for. If the left lists Delay and Reverb, target 13 is rank 1: Reverb for deck 0, and
    // for deck 1 the right deck's second listed effect, whatever its type.
    const std::vector<Ref<effe>> deckEffects = listed(0, true);
    const std::int64_t deckCount = std::int64_t(deckEffects.size());
    if (n < deckCount) {
        if (deck == 0)
            return deckEffects[std::size_t(n)];
        if (deck != 1)
            return nullptr;
        const std::vector<Ref<effe>> right = listed(1, true);
        return n < std::int64_t(right.size()) ? right[std::size_t(n)] : nullptr;
    }
    // Counting goes on behind the deck entries: with two of those, the first effect of the later
    // rows has n = 2, which is target 14.
    std::int64_t index = deckCount;
    for (const ListedRow& r : laterRows)
        for (const Ref<effe>& e : listed(r.row, false))
            if (index++ == n)
                return e;
    return nullptr;
}

std::int64_t ParameterOf(const effe& effect) { return effect.Type == 2 ? 1 : 0; }

} // namespace dualadjust
