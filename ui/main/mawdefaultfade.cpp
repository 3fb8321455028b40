#include "ui/main/maw.h"

#include "model/transitions/fadtemlist.h"

void maw::SetDefaultFade(const platform::Ref<fadtem>& templ, std::int64_t)
{
    if (templ)
        MoreGlobals::DefaultFade(templ);
}
