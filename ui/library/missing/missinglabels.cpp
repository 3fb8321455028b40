/*
 * Gives the missing-files windows labels of one look; callers that pass an empty text set
 * TextValue later, and only width, height and text size differ between labels.
 */
#include "ui/library/missing/missinglabels.h"

#include "ui/kit/labels/labelsc.h"

namespace missinglabels {

platform::Ref<labelsc> make(const QString& text, std::int64_t width, std::int64_t height, std::int64_t size)
{
    auto label = platform::New<labelsc>();
    label->wid = width;
    label->hei = height;
    label->TextValue = text;
    label->TextAlign = 0;
    label->UseSystemFont = true;
    label->TextFontValue = QStringLiteral("System");
    label->TextSize = size;
    label->bold2nd = true;
    label->IconColorb = true;
    return label;
}

} // namespace missinglabels
