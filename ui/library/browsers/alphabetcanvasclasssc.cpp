#include "ui/library/browsers/alphabetcanvasclasssc.h"

#include "platform/exceptions.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/ownsize.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"

using platform::Color;
using platform::Ref;

namespace {

// The room left of the first entry and between two entries.
constexpr std::int64_t margin = 2;
constexpr std::int64_t gap = 3;
// The background strip is drawn in tiles of this width; a wider bar gets a
// second tile, never a third.
constexpr std::int64_t tileWidth = 1024;
// The faint entry's mask grey where the skin picture is black: 17/255 of
// the solid entry's opacity.
constexpr Color faintGrey{238, 238, 238};
constexpr Color white{255, 255, 255};

// A new picture of the source's size filled in the icon colour; no source
// is the missing-object error.
Ref<Pocture> iconColoured(const Ref<Pocture>& src)
{
    const Pocture& source = platform::need(src, "an alphabet entry's skin picture");
    const Ref<Pocture> picture = Globals::DNewPocture(source.width(), source.height());
    picture->Grophics()->ForeColor(imageModul::iconColor());
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    return picture;
}

} // namespace

QString AlphabetCanvasClasssc::PictureName(std::size_t index)
{
    if (index == 0)
        return QStringLiteral("d12ic");
    return QStringLiteral("d") + QChar(char16_t(u'a' + index - 1)) + QStringLiteral("ic");
}

Ref<Pocture> AlphabetCanvasClasssc::CreateMaskedPocture(const Ref<Pocture>& src) const
{
    const Ref<Pocture> picture = iconColoured(src);
    picture->mask()->Grophics()->DrawPicture(src, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
    return picture;
}

Ref<Pocture> AlphabetCanvasClasssc::CreateMaskedPoctureDisabled(const Ref<Pocture>& src) const
{
    const Ref<Pocture> picture = iconColoured(src);
    // The stencil in the faint grey, then laid into a fully transparent mask.
    const Ref<Pocture> stencil = Globals::DNewPocture(src->width(), src->height());
    stencil->Grophics()->ForeColor(faintGrey);
    stencil->Grophics()->FillRect(0, 0, stencil->width(), stencil->height());
    stencil->mask()->Grophics()->DrawPicture(src, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
    const Ref<Grophics>& mask = picture->mask()->Grophics();
    mask->ForeColor(white);
    mask->FillRect(0, 0, picture->width(), picture->height());
    mask->DrawPicture(stencil, 0, 0, ownSize, ownSize, 0, 0, ownSize, ownSize, 1.0, false, false);
    return picture;
}

void AlphabetCanvasClasssc::CreatePics()
{
    for (std::size_t i = 0; i < entries; ++i)
        AlphabetIcon[i] = CreateMaskedPocture(imageModul::giff(PictureName(i)));
    for (std::size_t i = 0; i < entries; ++i)
        AlphabetIconDisabled[i] = CreateMaskedPoctureDisabled(imageModul::giff(PictureName(i)));
}

template <class Visit> void AlphabetCanvasClasssc::eachEntry(Visit visit) const
{
    // Before the first build, or after one that a missing skin picture
    // ended, an entry without its picture has no width: the entries from
    // there on are neither drawn nor pressable.
    std::int64_t left = margin;
    for (std::size_t i = 0; i < entries; ++i) {
        if (!AlphabetIcon[i])
            return;
        if (!visit(i, left))
            return;
        left += AlphabetIcon[i]->width() + gap;
    }
}

void AlphabetCanvasClasssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const Ref<Pocture> background = imageModul::giff(QStringLiteral("nvalphabets"));
    g->DrawPicture(background, 0, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    if (wid > tileWidth)
        g->DrawPicture(background, tileWidth, 0, ownSize, ownSize, 1.0, 0, 0, ownSize, ownSize, false, false);
    eachEntry([&](std::size_t i, std::int64_t left) {
        g->DrawPicture(HasAlpha[i] ? AlphabetIcon[i] : AlphabetIconDisabled[i], left, 0, ownSize, ownSize, 1.0, 0, 0,
                       ownSize, ownSize, false, false);
        return true;
    });
}

bool AlphabetCanvasClasssc::MouseDown(std::int64_t x, std::int64_t, bool)
{
    // Only the horizontal span counts: a press anywhere in the bar's height.
    std::int64_t pressed = -1;
    eachEntry([&](std::size_t i, std::int64_t left) {
        if (HasAlpha[i] && left <= x && x < left + AlphabetIcon[i]->width()) {
            pressed = std::int64_t(i);
            return false;
        }
        return true;
    });
    if (pressed >= 0)
        PressedAlphabet(pressed);
    return false;
}

void AlphabetCanvasClasssc::PressedAlphabet(std::int64_t index)
{
    platform::need(tlist, "the alphabet bar's song list").SetAlphabetScrollposition(index);
}
