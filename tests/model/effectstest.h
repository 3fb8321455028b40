// Helpers of the effects model's tests: the module state each test starts
// from, parameter definitions made in code, and envelopes with points.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/effects/effectdefaultstore.h"
#include "model/bridge/amo.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/effects/efftypes.h"
#include "model/effects/pointarrc.h"
#include "platform/exceptions.h"
#include "platform/ref.h"
#include "tests/platform/qstring_printer.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/pointxylist.h"
#include "model/transitions/pointarr.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using platform::New;
using platform::Ref;

// Calls the stand-in engine logged, one line each.
using Log = std::vector<std::string>;

// Empty parameter definitions and defaults store, a settings object, mono
// mixing off, no sound system, the effects model not yet initialised.
inline void freshEffectsModel()
{
    effm::effparamdefinep = New<effParamDefine>();
    Globals::effectdefaultstorep = New<effectdefaultstore>();
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
    amo::sysmonomix = false;
    amo::syshap = {};
    amo::CueSystemAvailable = false;
    effm::initialized = false;
}

// A constructed unit with engine effects for chain indices 0..mcc.
inline Ref<effe> liveUnit(std::int64_t type, std::int64_t mcc = 0)
{
    Ref<effe> unit = New<effe>(type, mcc);
    unit->Construct(0);
    unit->Reconstruct(1, -1);
    return unit;
}

struct ParamDefinition {
    const char* name;
    std::int64_t UIorder = 0;
    double default_ = 0;
    const char* group = "";
};

// Adds the definition of the effect type's name with its parameters, in
// index order.
inline Ref<effParamDefineItem> defineEffect(const QString& effectName, std::initializer_list<ParamDefinition> params)
{
    auto item = New<effParamDefineItem>();
    item->names.append(effectName);
    for (const ParamDefinition& p : params) {
        auto param = New<effparamDefineitemparam>();
        param->name = QString::fromUtf8(p.name);
        param->UIorder = p.UIorder;
        param->default_ = p.default_;
        param->group = QString::fromUtf8(p.group);
        item->params.push_back(param);
    }
    effm::effparamdefinep->item.push_back(item);
    return item;
}

// Appends the points (x, y) to the envelope.
inline void addPoints(PointArr& envelope, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto& [x, y] : points)
        envelope.points->append(New<PointXY>(x, y));
}

// A point set whose envelope at `place` has the area and the points.
inline Ref<pointarrc> pointSetWith(std::int64_t place, double start, double length,
                                   std::initializer_list<std::pair<double, double>> points)
{
    auto set = New<pointarrc>();
    PointArr& envelope = *set->params[std::size_t(place)];
    envelope.start = start;
    envelope.lenp = length;
    addPoints(envelope, points);
    return set;
}
