// An effect preset: a named, ordered list of stored effect settings
// (effpresetin), of one of three kinds: one effect (0), a whole effect chain
// (20, "Effect Chain"), the multiband dynamics panel (9924, "Multiband
// Dynamics"). Any other kind behaves like 0.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class effpresetin;

class effepres : public platform::Object {
public:
    static constexpr std::int64_t kindEffect = 0;
    static constexpr std::int64_t kindChain = 20;
    static constexpr std::int64_t kindMultiband = 9924;

    // A preset of that kind with a new presetid.
    explicit effepres(std::int64_t kind = kindEffect);

    // Appends the entry; nothing is checked.
    void AddPreset(const platform::Ref<effpresetin>& entry);
    std::int64_t Count() const;
    // A new, independent preset (its own presetid, copies of the entries).
    platform::Ref<effepres> Duplicate() const;
    // The stored entry itself; OutOfRangeException outside the list.
    platform::Ref<effpresetin> GetPreset(std::int64_t index) const;
    // A chain preset's nname, else the first entry's name.
    QString name() const;
    QString name(std::int64_t index) const;
    // Keeps only point set `keep` (0 or 1) in every entry.
    void pointIndRemove(std::int64_t keep);
    // The effect type of the entry; 0 past the last entry.
    std::int64_t type(std::int64_t index) const;
    // "Effect Chain", "Multiband Dynamics", or the first entry's type name.
    QString TypeString() const;
    // Shift the starts of point set 1 of every entry (see effpresetin).
    void points_adjuststart_topreset(double offset);
    void points_adjuststart_frompreset(double offset);
    // Whether some entry's point set `set` has an envelope with points and a
    // length other than 0.
    bool iswithpoints_and_startlength(std::int64_t set) const;
    // The earliest start below 0 of the entries' point set 1, or 0.
    double points_adjuststart_frompreset_getfirstparamstart() const;

    std::int64_t bypass = 0;
    QString nname;
    std::int64_t ntype = 0;
    std::vector<platform::Ref<effpresetin>> pp;
    std::int64_t presetid = 0;
};
