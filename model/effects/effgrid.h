// The grid of effect chains that belong to fixed places of the mixer, and
// the effects module's other variables. Row r of the grid is chain row r of
// the engine (the deck, bus or player whose signal the chains process), with
// ten chain positions; rows 0 to 39 hold chains, row 40 stays empty. Rows 0
// to 12 have names ("Deck Left" ... "Editor C").
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class effChain;
class effe;
class effepres;

namespace effm {

constexpr std::int64_t gridRows = 41;
constexpr std::int64_t gridPositions = 10;
// Rows 0 to 39 are the engine's mixer rows.
constexpr std::int64_t chainRows = 40;

template <class T>
using Grid = std::array<std::array<T, gridPositions>, gridRows>;

// The chain grid; every cell empty until Init. Never destroyed, since its
// engine chains must not be freed after the engine library has ended.
extern Grid<platform::Ref<effChain>>& Container;
// Ten placeholder effects of type 6 ("Empty"), made by Init.
extern std::array<platform::Ref<effe>, 10> pNothingEffect;
// The preset an effect panel copied, for pasting.
extern platform::Ref<effepres> copiedPreset;
// The transition chains bound to the engine, by sound-system kind (0 main,
// 1 prelisten), deck and part; kept by the deck objects. Never destroyed.
extern std::array<std::array<std::array<platform::Ref<effChain>, 2>, 2>, 2>& transEff;
// A copy of the setting "trans eff safe".
extern std::int64_t transEffSafe;
// Per chain row 0 to 19 and knob 0 or 1: which effect of the row's first
// chain a MIDI or key knob addresses.
extern std::array<std::array<std::int64_t, 2>, 20> effchainmidiknobind;
// Set once the main window is ready; effects update displays only then.
extern bool initialized;
// Read by the main window's key filter; nothing sets it.
extern bool fxtxtwinopen;

// Mode 1: builds the menu list of effect names anew. Any other mode: the
// start-up set-up: the menu list, a chain with one engine chain in every cell
// of rows 0 to 39 knowing its row and position, the partners (rows 0 and 1 at
// positions 0 to 2), and the placeholder effects.
void Init(std::int64_t mode);
// The name of a chain row, "" for a row without one.
QString chainname(std::int64_t row);
// Always false: every chain slot is available.
bool chainNotBuild(std::int64_t row);
// The grid row and position of effect-chain panel `position` of the current
// tab, and its chain.
std::int64_t EIndex(std::int64_t position);
std::int64_t CurrentSlot(std::int64_t position);
platform::Ref<effChain> CurrentContainer(std::int64_t position);
platform::Ref<effChain> curChain(std::int64_t position, std::int64_t chainPosition);
// The chain MIDI control addresses: rows 10 to 12 give the chain that the
// effect panel of composition editor row - 10 edits; other rows the grid.
platform::Ref<effChain> getContainer(std::int64_t row, std::int64_t chainPosition);
// Always false.
bool IsInvidualSampleSlot(std::int64_t slot);
// Does nothing.
void Uninit();

} // namespace effm
