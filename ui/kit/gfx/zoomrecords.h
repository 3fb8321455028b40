// What the interface zoom pass works from: the design geometry of a control
// captured before its first zoom, rows of controls kept edge to edge after
// zooming, and a store of pictures stretched to a target size.
#pragma once

#include "platform/ref.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

class giffext;
class Pocture;
class sc;

// A control's design geometry, kept in its originalsp from its first zoom on.
class sczoomoriginalproperties : public platform::Object {
public:
    // Copies the control's lef, topp, wid and hei and, for a container, its
    // background skin picture; scale starts at 0.
    explicit sczoomoriginalproperties(const platform::Ref<sc>& control);

    std::int64_t lef = 0;
    std::int64_t topp = 0;
    std::int64_t wid = 0;
    std::int64_t hei = 0;
    platform::Ref<giffext> bd;
    double scale = 0;
};

// A row of controls laid edge to edge from left to right.
class sczoombuttongroup : public platform::Object {
public:
    void add(const platform::Ref<sc>& control) { scitem.push_back(control); }
    // Each control after the first starts where its left neighbour ends.
    void apply();

    std::vector<platform::Ref<sc>> scitem;
};

// Pictures stretched by a factor, one shared picture per target size.
class images_scaled : public platform::Object {
public:
    // The picture stretched to its size times the factor (truncated), drawn
    // over the picture kept for that size ("150x48"), which is made on the
    // first call of that size (at least 1 x 1). The name plays no part.
    platform::Ref<Pocture> load(const platform::Ref<Pocture>& picture, const QString& name, double factor);

    QHash<QString, platform::Ref<Pocture>> dict;
};
