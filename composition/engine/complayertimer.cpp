// The document follows its engine composition by polling, since the engine
// never calls back: the editor view's refresh runs timer about 25 times a
// second. Passes that must not run every time keep the tick (1/60 s) of
// their last run and run again once more than their interval has passed.
#include "composition/complayer.h"

#include "model/decks/ppla.h"
#include "platform/clock.h"

using platform::Ref;

namespace {

// Ticks between two copies of the file effect's values.
constexpr std::int64_t fileEffectTicks = 40;
// Ticks between two checks of the part selection.
constexpr std::int64_t selectionCheckTicks = 20;
// Ticks a pitch-driven length update waits for the next one.
constexpr std::int64_t pitchUpdateTicks = 40;
// Ticks between a take's automatic end and the next take (4 s).
constexpr std::int64_t multiTakePauseTicks = 240;

} // namespace

void compLayer::timer()
{
    const std::int64_t now = platform::Ticks();
    if (now - fileeffectupdateticks > fileEffectTicks) {
        fileeffectupdateticks = now;
        // While the effects panel shows the file effect, its edits reach
        // the other layers of the file.
        if (clfxp->prepopupint == 3)
            updateFileEffectParams();
    }
    compositionPanels().limiterTimer(pmband->view);
    videotimer();
    clextp->timer();
    if (now - pchaticks > selectionCheckTicks) {
        pchaticks = now;
        const Ref<clFolder>& folder = CurFold();
        const compLayerList& parts = *list(0);
        if (AutoSelectPart == 1 && !parts.busy && parts.Selcount() <= 1 && list(1)->Selcount() <= 1 &&
            playmodev >= 1 && folder->nParts() > 0 && list(4)->Selcount() <= 1) {
            // The part list follows the part that plays, without cueing.
            const std::int64_t a = AllPartsNTofoldPartNSet(Cp_getint(1, 0, 0, 0));
            const Ref<compLayerPart> playing = a >= 0 && a < CurFold()->nParts() ? CurFold()->part[std::size_t(a)] : nullptr;
            if (playing && (a != listN() || !playing->selLayer())) {
                lockchange = 1;
                list(0)->listn(a, true);
                lockchange = 0;
            }
        }
    }
    if (multirerec == 1)
        multiTakeTimer(now);
    // A render pass that has ended is collected: its audio is handed on.
    if (renderingUI && !rendering())
        renderFinish(0);
    pitchAdjustedTimer(-1);
}

void compLayer::multiTakeTimer(std::int64_t now)
{
    // The next take starts once the last one, ended at the part's end, was
    // loaded and the pause after that end has passed.
    if (multirerec_loaded == 1 && multirerec_cancel == 0 && now - multirerec_ticks > multiTakePauseTicks) {
        multirerec_ticks = 0;
        multirerec_loaded = 0;
        record(multirerec_source, nullptr);
        redrawView();
    }
    const Ref<compLayerPart> part = Curp();
    if (isrec && part && isPlayingAny(-1) && partPositionSecs() >= part->lenSecsScaled()) {
        multirerec_ticks = now;
        multirerec_loaded = 0;
        multirerec_cancel = 0;
        record(0, nullptr);
        redrawView();
    }
}

void compLayer::pitchAdjustedTimer(std::int64_t mode)
{
    const std::int64_t now = platform::Ticks();
    if (mode != 1) {
        if (now - pitchAdjustedTicks <= pitchUpdateTicks)
            return;
        if (mode != 0 && pitchAdjustedTicks == 0)
            return;
    }
    // The length again: the part sends it scaled to the deck's new rate.
    if (const Ref<compLayerPart> p = Curp())
        p->len(p->lenSecs());
    redrawView();
    ++pitchAdjustedRefreshes;
    pitchAdjustedTicks = mode == -1 ? 0 : now;
}

void compLayer::plamessages()
{
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& p : folder->part)
            for (const Ref<complayerLayer>& l : p->layer)
                if (const Ref<ppla> deck = l->pla())
                    deck->messages(0);
}
