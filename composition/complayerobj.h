// The common base of a composition's folders, parts and layers: a name, the
// selection flag and the list bookkeeping of the editor.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class compLayerObj : public platform::Object {
public:
    QString name;
    bool selected = false;
    std::vector<std::int64_t> currentfxintv = std::vector<std::int64_t>(4, 0);
    std::int64_t listn_stored = -1;
};
