// The action vocabulary as rows of data: each row registers a list of
// action names through one of the settings object's registration calls,
// with the same indices, value, unit and common flag, and then writes its
// fixed fields into the entries it reached. A block registers its rows in
// order under one name prefix and one category number.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class KeyShortcutContainer;
class pprefs;

namespace vocabulary {

// The registration call of a row.
enum class Op : std::uint8_t {
    kreg,        // name, common flag
    kregcom,     // name, common flag
    kregcomcom,  // name: always common
    kregind,     // name, three indices, main group
    kregindfval, // name, two indices, value, unit, common flag
};

// An index argument: a fixed number, the block's number (the deck
// position, the sampler number) or a counter over the row's names.
struct Arg {
    enum class Kind : std::uint8_t { fixed, block, counter };
    Kind kind = Kind::fixed;
    std::int64_t value = -1; // the number, or the counter's first value
};
constexpr Arg fixed(std::int64_t value) { return {Arg::Kind::fixed, value}; }
constexpr Arg block() { return {Arg::Kind::block, 0}; }
constexpr Arg counter(std::int64_t first) { return {Arg::Kind::counter, first}; }

// The common flag of a row: fixed, or one of the deck's two flags (D for
// the deck, P the same but off for the prelisten player).
enum class Common : std::uint8_t { no, yes, deck, deckP };

// Deck positions a row applies to, as a bit set over the positions 0 to 13.
using Positions = std::uint16_t;
constexpr Positions allPositions = 0x3fff;
constexpr Positions editorPositions = (1 << 10) | (1 << 11) | (1 << 12);
constexpr Positions prelistenPosition = 1 << 13;
constexpr Positions notEditors = allPositions & ~editorPositions;
constexpr Positions notPrelisten = allPositions & ~prelistenPosition;
constexpr Positions decksCtoG = (1 << 5) | (1 << 6) | (1 << 7) | (1 << 8) | (1 << 9);

struct Row {
    Op op = Op::kreg;
    Common common = Common::no;
    Arg i0{};
    Arg i1{};
    Arg i2{};
    std::int64_t mainGroup = -1; // the main group argument of kregind
    double value = 0;
    const char* unit = "";
    // Fields written into the entries right after each registration; -1
    // leaves a field alone.
    std::int64_t grouping = -1;
    std::int64_t repeat = -1;
    std::int64_t notJustMaw = -1;
    Positions positions = allPositions;
    std::initializer_list<const char*> names{};
};

// What the rows of one block share.
struct Block {
    QString prefix{};           // put before every name
    std::int64_t number = -1;   // what block() arguments stand for
    std::int64_t position = -1; // the deck position the rows filter by; -1 none
    bool deckCommon = false;    // D
    bool deckCommonP = false;   // P
    std::int64_t kreggroup = -1;
};

// Registers the rows in order, with the block's category number in
// kreggroup (set back to -1 afterwards).
void registerRows(pprefs& prefs, std::span<const Row> rows, const Block& block);

// Calls the function with the name's entry in every group that holds it.
// The fixed fields of an action go into every group, not only into the last
// group's entry that the registration leaves in lastkreg: the key dispatch
// reads them from the first group whichever group is current.
void eachEntry(const QString& name, const std::function<void(KeyShortcutContainer&)>& change);

} // namespace vocabulary
