// The document verbs of a composition editor's menu and of the main menu's
// "Editor ..." items: new, open, save and save as act on the document;
// rendering comes with the composition's render, so its requests are kept
// with their documents until then.
#pragma once

#include "composition/complayer.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace complayermenu {

struct Request {
    platform::Ref<compLayer> document;
    QString verb;
    std::int64_t mode = 0;
};
inline std::vector<Request> requests;

inline void menunew(const platform::Ref<compLayer>& d) { d->menunew(); }
inline void menuopen(const platform::Ref<compLayer>& d) { d->menuopen(); }
inline void menusave(const platform::Ref<compLayer>& d, std::int64_t mode) { d->menusave(mode); }
inline void menurender(const platform::Ref<compLayer>& d, std::int64_t mode)
{
    requests.push_back({d, QStringLiteral("render"), mode});
}

} // namespace complayermenu
