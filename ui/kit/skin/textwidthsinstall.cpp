// Texts are measured on the graphics of a picture of one pixel, at the text
// size, in the interface's fonts, as drawn text is.
#include "ui/kit/skin/textwidthsinstall.h"

#include "model/songs/textwidths.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"

namespace {

textwidths::Measure measureAt(std::int64_t textSize)
{
    const platform::Ref<Pocture> picture = Globals::DNewPocture(1, 1);
    const platform::Ref<Grophics> graphics = picture->Grophics();
    graphics->TextSize(textSize);
    return [picture, graphics](const QString& text) { return Globals::strWid(graphics, text, -1); };
}

} // namespace

void InstallTextWidths() { textwidths::install(&measureAt); }
