/*
 * Routes a request for an entry's decoder to an installed source when there is one, otherwise to
 * Getpconv with the settings passed on unchanged.
 */
#include "model/bridge/decoderbounds.h"

#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"

namespace filemod {

namespace {

pconvSource& installedSource()
{
    static pconvSource source;
    return source;
}

} // namespace

void SetpconvSource(pconvSource source) { installedSource() = std::move(source); }

platform::Ref<decoderBounds> GetpconvMode(const platform::Ref<plit>& entry,
                                          const platform::Ref<converterSettings>& settings)
{
    const pconvSource& source = installedSource();
    if (!source)
        return Getpconv(entry, settings);
    if (!entry)
        return nullptr;
    // Null settings count as a new object, mode 0, so opening is allowed.
    const bool mayOpen = !settings || settings->mode != 1;
    return source(entry, mayOpen);
}

} // namespace filemod
