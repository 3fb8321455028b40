// Effect presets: a named list of stored effects, the preset of one effect, of
// an effect chain or of the multiband dynamics panel. Presets are made from
// and loaded into live effects by the effects model; so far they are kept,
// counted and copied.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

// The stored state of one effect unit.
class effpresetin : public platform::Object {
public:
    platform::Ref<effpresetin> Duplicate() const { return platform::New<effpresetin>(*this); }

    QString name;
    std::int64_t type = 0;
    bool on = true;
    QList<double> params;
};

class effepres : public platform::Object {
public:
    // kind: 0 one effect, 20 an effect chain, 9924 the multiband dynamics.
    explicit effepres(std::int64_t kind = 0);

    void AddPreset(const platform::Ref<effpresetin>& entry) { pp.append(entry); }
    std::int64_t Count() const { return pp.size(); }
    // A new preset of the same kind, name and bypass with a copy of each
    // stored effect, in order; it gets an identity number of its own.
    platform::Ref<effepres> Duplicate() const;

    std::int64_t bypass = 0;
    QString nname;
    std::int64_t ntype = 0;
    QList<platform::Ref<effpresetin>> pp;
    // Unique among the presets made since start-up; never stored.
    std::int64_t presetid = 0;
};
