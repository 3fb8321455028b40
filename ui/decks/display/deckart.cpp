#include "ui/decks/display/deckart.h"

#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/skinlookup.h"

using platform::Ref;

void DeckArt::SetNewPic(const Ref<Pocture>& picture, const Ref<zembrioartworkitem>& artwork, std::int64_t)
{
    if (!s_Visibleget())
        return;
    pic = picture;
    item = artwork;
    Draw(nullptr, false, false);
}

void DeckArt::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (pic)
        g->DrawPicture(pic, 0, 0, wid, hei, 1, 0, 0, -10000, -10000, false, false);
    else
        g->DrawPicture(imageModul::giffe(QStringLiteral("cdeckartblank")), 0, 0, wid, hei, 1, 0, 0, -10000, -10000,
                       false);
}
