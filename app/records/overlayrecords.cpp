/*
 * Stores and restores an interface overlay: woverlay writes two pictures and the scale between a
 * header and its closing offset, and roverlay reads them back in the same order.
 */
#include "app/records/overlayrecords.h"

#include "base/records/records.h"
#include "base/values/overlaylist.h"

namespace writers {

void woverlay(const platform::Ref<bmStream>& stream, const platform::Ref<overLayCont>& overlay)
{
    const std::int64_t end = writeheader(stream, 667);
    WPocture(stream, overlay->p);
    WPocture(stream, overlay->ap);
    stream->writeint32(overlay->scale);
    writenewPos(stream, end);
}

platform::Ref<overLayCont> roverlay(const platform::Ref<bmStream>& stream)
{
    if (checkHeader(stream, 667, 667) == 0)
        return nullptr;
    auto overlay = platform::New<overLayCont>();
    overlay->p = RPocture(stream);
    overlay->ap = RPocture(stream);
    overlay->scale = stream->readint32();
    // The pictures are tested only here, so the scale is consumed even when one of them is
    // missing.
    return overlay->p && overlay->ap ? overlay : nullptr;
}

} // namespace writers
