/*
 * Turns tables of rows into registrations. registerRows sets the category and picks the rows that
 * apply, registerOne makes the one pprefs call each name needs, and eachEntry then changes the
 * stored entries for what that call does not take. Everything goes through two pieces of shared
 * state, the kreggroup of pprefs and the list of shortcut groups.
 */
#include "input/vocabulary/vocabularyrows.h"

#include "base/settings/prefs.h"
#include "base/values/keyshortcutcontainer.h"
#include "input/shortcuts/shortcutgroups.h"

namespace vocabulary {

namespace {

// A counter adds the name's place in its row: counter(0) gives 2 for the third name.
std::int64_t argument(const Arg& arg, const Block& block, std::int64_t count)
{
    switch (arg.kind) {
    case Arg::Kind::block:
        return block.number;
    case Arg::Kind::counter:
        return arg.value + count;
    case Arg::Kind::fixed:
        break;
    }
    return arg.value;
}

bool commonFlag(Common common, const Block& block)
{
    switch (common) {
    case Common::yes:
        return true;
    case Common::deck:
        return block.deckCommon;
    case Common::deckP:
        return block.deckCommonP;
    case Common::no:
        break;
    }
    return false;
}

void registerOne(pprefs& prefs, const Row& row, const Block& block, const QString& name, std::int64_t count)
{
    const bool common = commonFlag(row.common, block);
    const std::int64_t a = argument(row.i0, block, count);
    const std::int64_t b = argument(row.i1, block, count);
    switch (row.op) {
    case Op::kreg:
        prefs.kreg(name, -1, -1, common ? 1 : 0);
        break;
    case Op::kregcom:
        prefs.kregcom(name, common);
        break;
    case Op::kregcomcom:
        prefs.kregcomcom(name);
        break;
    case Op::kregind:
        prefs.kregind(name, a, b, argument(row.i2, block, count), row.mainGroup);
        break;
    case Op::kregindfval:
        prefs.kregindfval(name, a, b, row.value, QString::fromLatin1(row.unit), common);
        break;
    }
    // -1 stands for "leave as it is", so a row cannot write -1 into these three fields.
    if (row.grouping == -1 && row.repeat == -1 && row.notJustMaw == -1)
        return;
    eachEntry(name, [&row](KeyShortcutContainer& entry) {
        if (row.grouping != -1)
            entry.grouping = row.grouping;
        if (row.repeat != -1)
            entry.repeat = row.repeat;
        if (row.notJustMaw != -1)
            entry.notJustMaw = row.notJustMaw;
    });
}

} // namespace

void registerRows(pprefs& prefs, std::span<const Row> rows, const Block& block)
{
    prefs.kreggroup = block.kreggroup;
    for (const Row& row : rows) {
        // A negative position takes every row; position 3 takes the rows whose mask has bit 3
        // (value 8) set.
        if (block.position >= 0 && !(row.positions & (Positions(1) << block.position)))
            continue;
        std::int64_t count = 0;
        for (const char* name : row.names)
            registerOne(prefs, row, block, block.prefix + QString::fromUtf8(name), count++);
    }
    // Callers that register directly afterwards must set their category again.
    prefs.kreggroup = -1;
}

void eachEntry(const QString& name, const std::function<void(KeyShortcutContainer&)>& change)
{
    for (const platform::Ref<ksdict>& group : keybmod::ksdi) {
        if (!group->dic->HasKey(name))
            continue;
        // A stored value that is no shortcut entry is skipped, so change always receives a real
        // one.
        if (const auto entry = group->dic->Value(name).ObjectValue<KeyShortcutContainer>())
            change(*entry);
    }
}

} // namespace vocabulary
