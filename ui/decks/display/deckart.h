// The artwork of a deck's loaded entry: the square beside a main deck and
// the mini artwork of the deck panel. Its owner hands it a picture and the
// artwork item it came from; no picture shows the skin's blank deck
// artwork. A new picture either shows at once or cross-fades in over what
// is on screen, one twentieth of opacity per IncreaseFade, so that the
// owner's timer runs the fade. A contextual click opens the large artwork
// window on the item shown.
//
// Two pictures of the view's size hold the drawing: CurrentPic is what
// shows when no fade runs (and the fade's start while one runs), NewPic the
// incoming artwork, whose grey mask sets its opacity when it is drawn over
// CurrentPic.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class Pocture;
class zembrioartworkitem;

class DeckArt : public sc {
public:
    // The fade step at which no fade runs.
    static constexpr std::int64_t noFade = 21;

    // ---- Handlers of the base's events -------------------------------
    // True while a fade runs, so the host keeps redrawing the view.
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void Open() override;
    // A contextual click opens the large artwork window on the item shown;
    // the press is never captured.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;

    // ---- Operations ----------------------------------------------------
    // Makes sure both pictures exist at the view's width (never below one
    // pixel); unless keep, a re-created NewPic gets the last artwork at once.
    virtual void Checkpics(bool keep);
    // CurrentPic, and NewPic over it at the fade's opacity while one runs.
    virtual void DrawFaded(const platform::Ref<GrophicsCustom>& g);
    // One step of a running fade; the 21st makes the new artwork current.
    // Nothing on a hidden view, so its fade pauses.
    virtual void IncreaseFade();
    // Shows the picture (none: the blank artwork) of the item. Mode -1
    // cross-fades from what is on screen, any other mode shows it at once.
    // Nothing at all on a hidden view.
    virtual void SetNewPic(const platform::Ref<Pocture>& picture, const platform::Ref<zembrioartworkitem>& item,
                           std::int64_t mode);

    // ---- Properties ----------------------------------------------------
    platform::Ref<Pocture> CurrentPic;
    // 0 to 20 while a fade runs (the new picture's opacity is Fade / 20),
    // 21 when none does.
    std::int64_t Fade = 0;
    platform::Ref<Pocture> lastsetnewpic;
    platform::Ref<Pocture> NewPic;
    platform::Ref<zembrioartworkitem> theitem;
    platform::Ref<zembrioartworkitem> lastsetnewitem;

private:
    // NewPic's mask at the opacity of the step (0 transparent, 20 opaque).
    void maskAt(std::int64_t step);
    // NewPic drawn onto CurrentPic through its mask.
    void settle();
};
