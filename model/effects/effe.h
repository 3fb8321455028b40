// The effect unit: the application's side of one effect of an effect chain.
// It keeps the effect's whole state (100 float parameters on a 0 to 1 scale,
// a grid of integer parameters, on/off, reverb hold, two automation point
// sets, a name) and owns one engine effect for each engine chain of the
// chain that holds it (xh(0) for the main sound system, xh(1) for the
// second), to which every setter sends its value at once: the value is
// stored first, then sent to every engine effect in ascending order (also a
// value equal to the stored one). Engine exports are bound by name at the
// call; a missing one raises FunctionNotFoundException, leaving what was
// stored in place.
//
// Where an operation has a reading and an assigning form of one name
// (Enabled, fParam, ...), the assigning form takes the value as its last
// argument.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class effChain;
class effedisp;
class effeparamdefinition;
class effepres;
class effParamDefineItem;
class effpresetin;
class pointarrc;
class PointArr;
class reverbp;
struct VortaEffect;

class effe : public platform::Object {
public:
    static constexpr std::int64_t floatCount = 100;
    static constexpr std::int64_t intRows = 5;
    static constexpr std::int64_t intColumns = 100;

    // A unit of the type with engine effect places 0..highestChainIndex: no
    // engine effect, no panel, parameters at 0 until Initialize.
    effe(std::int64_t type, std::int64_t highestChainIndex);
    // Frees the engine effects.
    ~effe() override;

    // First call only: remembers the chain place and sets the factory state.
    void Construct(std::int64_t chainIndex);
    // Creates engine effect chainIndex (0..mcc) with CreateEffect.
    void Createhandle(std::int64_t chainIndex);
    // Delay time (integer 0, 0) = a note length at the deck's tempo, in ms,
    // at most 2000: choice 0 1/4 beat, 1 1/2, 2 3/4, 3 one beat, 4 1 1/2,
    // 5 two beats, any other one beat.
    void DelayBPM(std::int64_t choice);
    // Detaches the unit from panel, reverb text presets and chain, and frees
    // its engine effects.
    void Destruct();
    // 0 creates the panel, 1 disposes of it.
    void Disp(std::int64_t action);
    // The panel, created first when there is none.
    platform::Ref<effedisp> Display();
    // A new unit of the type with copies of the parameters, point sets and
    // on/off state; no engine effect, panel or chain.
    platform::Ref<effe> Duplicate();
    // The option goes to the first engine effect only; 0 without one. The
    // engine reads no coordinates, so x and y go nowhere.
    std::int64_t eff_setOption(std::int64_t option, std::int64_t value, double x, double y);
    bool Enabled() const { return EnabledVal; }
    void Enabled(bool on);
    double fParam(std::int64_t index) const;
    void fParam(std::int64_t index, double value);
    // The text of parameter index showing value (-1: the stored value): a
    // percentage with up to two decimals; the "semitones" parameters of type
    // 15 as a ratio percentage or as semitones by integer (0, 1). "" while the
    // unit has no first engine effect.
    QString fParamString(std::int64_t index, double value) const;
    QString fParamStringB(std::int64_t index) const;
    // Applies the first entry of the list; nothing for nothing.
    void FromPreset(const platform::Ref<effepres>& list);
    // Applies the entry: name, on/off, parameters, point sets; then the
    // panel is redrawn and the point sets go to the engine.
    void FromPreset(const platform::Ref<effpresetin>& entry);
    // The largest level the engine effects report, at least 0; 0 for a unit
    // that is off (the engine is not asked).
    double GetLevel(std::int64_t which);
    QString GetName() const;
    // The factory state of the type, then the user's defaults; keepEnabled 0
    // also switches the unit on. `other` is not read.
    void Initialize(std::int64_t keepEnabled, std::int64_t other);
    std::int64_t IParam(std::int64_t row, std::int64_t column) const;
    void iParam(std::int64_t row, std::int64_t column, std::int64_t value);
    // The index of main parameter k of the type; 0 when it has none.
    std::int64_t mainind(std::int64_t k) const;
    double mainvalue(std::int64_t k) const;
    void mainvalue(std::int64_t k, double value);
    // name = the type name, a blank and 1 + the units of the same type in
    // the list.
    void nameNumber(const std::vector<platform::Ref<effe>>& list);
    // Point set index itself, possibly nothing.
    platform::Ref<pointarrc> Pointsp(std::int64_t index) const;
    // For each engine chain index (which -1: all): recreates the engine
    // effect (mode 1 keeps one that exists and was made under the current
    // mono-mix setting) and sends it the whole state.
    void Reconstruct(std::int64_t mode, std::int64_t which);
    // Frees engine effect which (-1: all).
    void releasehandle(std::int64_t which);
    bool ReverbFreeze() const { return ReverbFreezeval; }
    void ReverbFreeze(bool on);
    // A one-effect preset holding ToPresetn(withoutPoints).
    platform::Ref<effepres> ToPreset(std::int64_t withoutPoints) const;
    // The unit's settings; the point sets (as copies) only for 0.
    platform::Ref<effpresetin> ToPresetn(std::int64_t withoutPoints) const;
    void UpdateDisplay() {}
    // Type 14: the reverb text presets go to the engine.
    void updateHandleData();
    // The panel's meter shows the level; the panel's timer runs.
    void UpdateLevelMeter();
    // Sends both point sets to every engine effect, each point set of each
    // engine effect under that effect's envelope lock.
    void updatePoints();
    double midiknobvalue(std::int64_t index) const { return fParam(index); }
    void midiknobvalue(std::int64_t index, double value);
    // The envelope of the selected parameter in point set 0, or a new empty
    // one that belongs to nothing.
    platform::Ref<PointArr> selparamPointsp() const;
    // The user's stored defaults of the type override the factory state.
    void initialize_defaults_user();
    // Stores the unit's settings as the user's default of its type.
    void makeDefaultPreset() const;
    std::int64_t selparam() const { return selParamv; }
    void selparam(std::int64_t index);
    // The tempo the engine last gave the unit: the first non-zero answer of
    // its engine effects; 0 for a unit that is off.
    double GetBPM() const;

    bool constructed = false;
    // The chain that holds the unit (not kept alive by it).
    platform::WeakRef<effChain> Container;
    std::array<bool, 2> crechan{};
    std::int64_t dispid = 0;
    platform::Ref<effedisp> Displayp;
    bool EnabledVal = false;
    std::array<double, floatCount> fParamVal{};
    std::array<std::array<std::int64_t, intColumns>, intRows> iParamVal{};
    std::int64_t isdeck = 0;
    std::int64_t listn = 0;
    std::int64_t mcc = 0;
    std::int64_t mode = 0;
    std::int64_t modified = 0;
    QString name;
    std::array<platform::Ref<pointarrc>, 2> pPoints;
    platform::Ref<reverbp> prev;
    bool ReverbFreezeval = false;
    std::int64_t scid1 = 0;
    std::int64_t selParamv = 0;
    std::int64_t Type = 0;
    bool ViewValueInMain = false;
    std::array<VortaEffect*, 2> xh{};
    std::int64_t otherparam_editedPreviously = -1;
    platform::Ref<effeparamdefinition> effeparamdefinitionp;
    std::int64_t iparamCount = 21;
    std::int64_t iParamDimCount = 1;
    platform::Ref<effParamDefineItem> definep;

private:
    // The engine chain indices 0..mcc that hold an engine effect, ascending.
    std::vector<VortaEffect*> engineEffects() const;
    // The factory values of the type (Initialize, step 4).
    void factoryState();
    void floats(std::int64_t first, std::initializer_list<double> values);
    // The value read-outs after a float parameter changed.
    void showValue(std::int64_t index, double value);
};
