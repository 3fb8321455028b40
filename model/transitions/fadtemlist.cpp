/*
 * Keeps the template list in name order and the engine's transition sample in step with the
 * default template. Choosing a default through DefaultFade does both; assigning DefaultFadeval
 * directly would leave the engine with the former sample.
 */
#include "model/transitions/fadtemlist.h"

#include "model/bridge/amo.h"
#include "model/transitions/fadtem.h"

#include <algorithm>

using platform::Ref;

namespace MoreGlobals {

QList<Ref<fadtem>> fadtemlist;
Ref<fadtem> DefaultFadeval;

Ref<fadtem> DefaultFade() { return DefaultFadeval; }

void DefaultFade(const Ref<fadtem>& templ)
{
    DefaultFadeval = templ;
    const fadtem& t = *templ;
    if (!t.SampleData)
        amo::CleatransiSample();
    else
        amo::LoadTransitionSample(t.SampleData, t.SampleGain, t.SampleOffsetv());
}

std::int64_t fadTemListCount() { return fadtemlist.size(); }

Ref<fadtem> getNamedFade(const QString& name)
{
    const QString fadeOut = QStringLiteral("For Fade Out");
    const QString pause = QStringLiteral("For Pause Playlist");
    const bool isFadeOut = name.compare(fadeOut, Qt::CaseInsensitive) == 0;
    if (!isFadeOut && name.compare(pause, Qt::CaseInsensitive) != 0)
        return nullptr;
    for (const Ref<fadtem>& templ : fadtemlist) {
        if (templ->name.compare(name, Qt::CaseInsensitive) == 0)
            return templ;
    }
    auto made = platform::New<fadtem>();
    // The new template keeps the caller's spelling; later lookups ignore letter case, so they find
    // it instead of adding a second one.
    made->name = name;
    made->FadeOutMS = isFadeOut ? 2000 : 100;
    fadtemlist.append(made);
    // Sorting may move the new template within the list, but made still refers to it.
    SortFades();
    return made;
}

void SortFades()
{
    std::sort(fadtemlist.begin(), fadtemlist.end(), [](const Ref<fadtem>& a, const Ref<fadtem>& b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
}

} // namespace MoreGlobals
