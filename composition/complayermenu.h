// The document verbs of a composition editor's menu (new, open, save, save
// as, render, render a part to a new part), as far as the program has them
// yet: each request is kept with its document. They come with the
// composition documents.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class compLayer;

namespace complayermenu {

struct Request {
    platform::Ref<compLayer> document;
    QString verb;
    std::int64_t mode = 0;
};
inline std::vector<Request> requests;

inline void menunew(const platform::Ref<compLayer>& d) { requests.push_back({d, QStringLiteral("new"), 0}); }
inline void menuopen(const platform::Ref<compLayer>& d) { requests.push_back({d, QStringLiteral("open"), 0}); }
inline void menusave(const platform::Ref<compLayer>& d, std::int64_t mode)
{
    requests.push_back({d, QStringLiteral("save"), mode});
}
inline void menurender(const platform::Ref<compLayer>& d, std::int64_t mode)
{
    requests.push_back({d, QStringLiteral("render"), mode});
}

} // namespace complayermenu
