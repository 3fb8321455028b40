// The transition view's set-up: it takes entry A (the navigated entry), the
// entry that holds the transition and entry B from its song list, opens
// their decoders, sets the content state and takes over the transition with
// its zoom and scroll. A position at or below the navigation offset only
// prepares the decoders of that pair.
#include "ui/transitions/transviewsc.h"

#include "base/settings/prefs.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "base/globals/globalaccessors.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/fzoomsub.h"
#include "ui/decks/wavecpic.h"
#include "ui/lists/songlistsc.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/transitions/transsamples.h"
#include "ui/transitions/pointeditor/xydisp.h"

using platform::Ref;

namespace {

// Ticks until the list recomputes its clock times for the new transition.
constexpr std::int64_t kListTimesTicks = 90;

std::int64_t songId(const Ref<plit>& entry) { return entry && entry->Song() ? entry->Song()->LibraryUniqueID : 0; }

// The decoder instance of an entry's file, when one is open: the decoder
// module opens the coming entries' files (and reports those it cannot open)
// when the list or its navigation changes, so the view never opens a file
// itself, nor reports one in the middle of a list event. A decoder source
// installed in the decoder module's place answers instead.
Ref<pconv> decoderOf(const Ref<plit>& entry)
{
    auto openOnly = platform::New<converterSettings>();
    openOnly->mode = 1;
    const Ref<decoderBounds> decoder = filemod::GetpconvMode(entry, openOnly);
    return platform::IsA<pconv>(decoder) ? platform::Cast<pconv>(decoder) : nullptr;
}

bool samplesFollow()
{
    return Globals::Prefs && Globals::Prefs->Int(QStringLiteral("transition sample"), 0) == 1;
}

} // namespace

void transViewsc::ClearTransition()
{
    transiv = nullptr;
    item = {};
    itemwithTrans = nullptr;
}

bool transViewsc::Setview2(std::int64_t position, const Ref<fadtem>&)
{
    if (Globals::mmoMan()) {
        ContentOK(false, 1);
        return false;
    }
    item = {};
    itemwithTrans = nullptr;
    if (!list) {
        Converter = {};
        ContentOK(true, 1);
        return false;
    }
    const std::int64_t n = list->audioNavi;
    if (position != -1 && position - 1 < n) {
        Converter[0] = decoderOf(list->AudioItemT(position, 0));
        Converter[1] = decoderOf(list->AudioItemT(position + 1, 0));
        ContentOK(true, 3);
        contentokplid = songId(list->AudioItemN(0, 0));
        return false;
    }
    item[0] = list->AudioItemN(0, 0);
    itemwithTrans = list->AudioItemN(0, 1);
    tmode = itemwithTrans == item[0] ? 0 : 1;
    item[1] = list->AudioItemN(1, 0);
    Converter[0] = decoderOf(item[0]);
    Converter[1] = decoderOf(item[1]);
    SetContentOKWithConverters(Converter[0], Converter[1]);
    if (ContentOKv != 0)
        return false;
    if (!itemwithTrans || !itemwithTrans->transiv) {
        ContentOK(true, 3);
        return false;
    }
    list->TimeEvent(0, kListTimesTicks);
    transiv = itemwithTrans->transi();
    const bool recomputed = transiv->resetScroll == 1;
    transiv->resetScroll = 0;
    if (CueUpcoming)
        CueUpcoming();
    if (wavePocture[0])
        wavePocture[0]->nzoom(Globals::WaveZoomInRange(pzoomval));
    if (recomputed) {
        zoom(0, pzoomval);
    } else {
        pzoomval = transiv->zoomvalue;
        if (const Ref<fzoomsubvert> strip = zoomcont.Get())
            strip->Draw(nullptr, false, false);
    }
    AutoPreviewStart();
    lastpreviewposition = {0, 0};
    LastDrawNowPlayingPositionTime = {0, 0};
    Setnavitext();
    return true;
}

void transViewsc::SetView(std::int64_t position, std::int64_t mode)
{
    viewPosition = position;
    viewMode = mode;
    if (!Setview2(position, nullptr)) {
        if (list && list->transiResetList)
            list->transiResetList->finishedList = -1;
        Setnavitext();
    }
    if (const Ref<transEffDisp> panel = fxmain.Get()) {
        if (panel->pxydisp)
            panel->pxydisp->Draw(nullptr, false, false);
    }
    if (mode == 2 && samplesFollow()) {
        Globals::TransSampleLoadTimer();
        const std::int64_t now = list ? list->audioNavi : 0;
        const bool crossing = (lastnnavi == 0 && now > 0) || (lastnnavi > 0 && now == 0);
        if (crossing && item[0]) {
            for (std::size_t s = 0; s < 2; ++s) {
                const Ref<plit> sample = item[0]->smp[s];
                const Ref<deckaltviewsc>& deck = playbackOptions::deckaltview[3 + s];
                if (sample && deck)
                    deck->upd();
            }
        }
    }
    drawing = 1;
    Redraw();
}
