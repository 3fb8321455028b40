// The application's effect chain: an ordered list of effect units and the
// one or two engine effect chains that run them (han(0) on the main sound
// system, han(1) on the second one). The engine chain's contents are only
// ever replaced as a whole: UpdateEffectChainStart (which takes the engine
// chain's lock, the lock the audio threads take for every block, and empties
// the chain), one UpdateEffectChainIndex per effect, UpdateEffectChainStop.
// All three exports are bound before the first of them is called, and Stop
// follows Start in every case, also when pushing an entry fails.
//
// Engine exports are bound by name at the call; a missing one raises
// FunctionNotFoundException, which propagates with the steps already done
// left done.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class effe;
class effepres;
struct VortaEffChain;

class effChain : public platform::Object {
public:
    // count: the highest engine chain index (0: one engine chain, 1: two);
    // the engine chains are made at once.
    explicit effChain(std::int64_t count);
    // Frees the engine chains (not the effects; they free their own).
    ~effChain() override;

    // Stores the bypass state and sends it to the engine chains (stopping at
    // the first missing one); from 0, and when every engine chain got it, the
    // partner chain gets it too.
    void bypass(std::int64_t from, std::int64_t value);
    // Empties the list and the name and pushes the empty list.
    void Clear();
    std::int64_t Count() const { return std::int64_t(Eff.size()); }
    // Creates engine chain index (-1: all up to mcc).
    void Creat(std::int64_t index);
    // A copy with engine chains of its own and copies of the effects.
    platform::Ref<effChain> Duplicate() const;
    // Rebuilds the chain from a preset (nothing: no entries). Modes: 0
    // replace (the chain's own effects are kept when their types match the
    // preset's position by position), 1 the preset's effects first, 2 last,
    // 3 replace without the partner chain, 4 replace keeping each position's
    // on/off state where the type stays; modes 0 and 4 take the preset's name.
    // Every mode but 3 loads the partner chain as well.
    void FromPreset(const platform::Ref<effepres>& preset, std::int64_t mode);
    // The latest end (start + length) of an envelope area in point set `set`
    // of the enabled effects, at least 0; 0 for a bypassed chain.
    double maxlen(std::int64_t set) const;
    // 1 when an effect is modified, else the chain's own mark.
    std::int64_t modified() const;
    void modified(std::int64_t value);
    // Moves the effect by offset places (-2: removes it from the list without
    // destroying it), mirrored on the partner; nothing for an effect that is
    // not in the chain.
    void Move(const platform::Ref<effe>& effect, std::int64_t offset);
    // Position of the effect object in the list, -1 when absent.
    std::int64_t Position(const platform::Ref<effe>& effect) const;
    // Rebuilds the engine objects of handle index (-1: both): mode 0
    // recreates the effects' engine effects and the engine chain, mode 1 only
    // what is missing or made under another mono-mix setting.
    void reconstruct(std::int64_t mode, std::int64_t index);
    // Detaches the effects, frees their engine effects and the engine chain
    // of index (-1: all); the effects stay in the list.
    void releas(std::int64_t index);
    // Frees engine chain index (-1: all).
    void releash(std::int64_t index);
    // Resets the engine chains' running state (mode 1: then 13,000 frames
    // unprocessed).
    void reset(std::int64_t mode);
    // The engine chains run their effects on silence (deck mode).
    void setNoInput(bool flag);
    // The text of a changed effect parameter; nothing is done with it.
    void SetValueField(const QString& text) { (void)text; }
    // A chain preset (kind 20) of the first 40 effects; flag 0 keeps their
    // automation point sets.
    platform::Ref<effepres> ToPreset(std::int64_t flag) const;
    // Pushes the list into engine chain index (-1: all), each effect's engine
    // effect of that index made first where it is missing.
    void Update(std::int64_t index);
    // The list becomes the chain's; effects that left it are destroyed after
    // the engine chains were updated. (The list is taken as a copy, so the
    // chain's own list may be passed.)
    void UpdateEffects(std::vector<platform::Ref<effe>> effects);
    // Every effect selects a parameter that carries points (point set 1 over
    // point set 0).
    void selectfirstparams_withpointsedited();
    // Every envelope of the effects gets start 0 and length 0 (its points
    // stay), and the automation goes to the engine.
    void removeeffectparamareas_sonotransition();
    void viewupdate_previouseff_load();
    // Whether the list differs from the snapshot.
    bool viewupdate_previouseff_test() const;

    std::int64_t bypassv = 0;
    // The partner chain whose list mirrors this one (not kept alive by it).
    platform::WeakRef<effChain> chainB;
    std::vector<platform::Ref<effe>> Eff;
    std::int64_t flag1 = 0;
    std::int64_t FromPresetl = 0;
    std::array<VortaEffChain*, 2> han{};
    std::int64_t InputIndex = 0;
    std::int64_t listn = 0;
    std::int64_t mcc = 0;
    // The chain's place: its grid row (mixer player slot) and position.
    std::int64_t myindex = 0;
    std::int64_t myslot = 0;
    QString Name;
    std::int64_t presetid = 0;
    std::int64_t modifiedv = 0;
    std::vector<platform::Ref<effe>> viewupdate_previouseff;

private:
    // The handle indices 0..mcc; bypass, setNoInput and reset stop at the
    // first missing engine chain.
    std::int64_t lastIndex() const;
};
