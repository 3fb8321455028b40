// The waveform devices: "Waveforms", the horizontal waveforms of decks A and
// B as one band across the column (side by side at half width, or one above
// the other at full width with "Wider Waves"), each with its entire-wave view
// under it when the tab shows the entire wave; and "Waveform A" / "Waveform
// B", one deck's waveform in the right half of its deck's row, beside the
// deck panel, sharing the panel's height with the entire wave and the
// bookmark strip. Every row of the band is followed by a 1-pixel gap.
//
// An entire-wave view is shown only where it is also given its place: one
// the user hid, or one whose row is skipped, stays off rather than showing
// at wherever an earlier layout left it.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "platform/text.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/placement/placementhelpers.h"

using placementhelpers::columnLeft;
using placementhelpers::showAt;
using placementhelpers::tabOption;
using platform::Ref;

namespace {

// The band of both decks' waveforms.
bool placeWaveformBand(maw& main, std::int64_t& top)
{
    const Ref<wavec>& waveA = mawra::horizontalwave[0];
    const Ref<wavec>& waveB = mawra::horizontalwave[1];
    if (waveA->s_Visibleget() || maw::updUItestifhidden(waveA))
        return true;
    const bool entire = tabOption(8);
    const std::int64_t tabl = main.tabl;
    const std::int64_t second = columnLeft(tabl, 1);
    if (Globals::widerwaves) {
        const auto fullRow = [&](wavec& view) {
            showAt(view, tabl, top);
            top += view.hei + 1;
        };
        const auto entireRow = [&](std::int64_t deck) {
            const Ref<wavec> view = main.entwa(deck);
            if (!entire || maw::updUItestifhidden(view))
                return;
            view->setwid(1024);
            fullRow(*view);
        };
        waveA->setwid(1024);
        waveB->setwid(1024);
        fullRow(*waveA);
        entireRow(0);
        fullRow(*waveB);
        entireRow(1);
    } else {
        waveA->setwid(512);
        waveB->setwid(512);
        showAt(*waveA, tabl, top);
        showAt(*waveB, second, top);
        top += waveA->hei + 1;
        // The entire-wave row follows deck B's view: it stands or goes whole.
        if (entire && !maw::updUItestifhidden(main.entwa(1))) {
            wavec& entireA = *main.entwa(0);
            wavec& entireB = *main.entwa(1);
            entireA.setwid(512);
            entireB.setwid(512);
            showAt(entireA, tabl, top);
            showAt(entireB, second, top);
            top += entireB.hei + 1;
        }
    }
    return false;
}

// One deck's waveform in the right half of its deck's row. The free height
// is deck A's panel height for both decks, less the deck's bookmark strip
// when the tab shows it; the running top does not move.
bool placeDeckWaveform(maw& main, std::int64_t deck, std::int64_t top)
{
    const Ref<wavec>& wave = mawra::horizontalwave.at(std::size_t(deck));
    if (wave->s_Visibleget() || maw::updUItestifhidden(wave))
        return true;
    const Ref<wavec> entire = main.entwa(deck);
    const bool showEntire = tabOption(8);
    const bool bookmarks = tabOption(4);
    const std::int64_t right = columnLeft(main.tabl, 1);

    wave->setwid(512);
    showAt(*wave, right, top);
    PlayerContainer& panel = *mawra::playerbackground(deck);
    std::int64_t free = mawra::playerbackground(0)->hei;
    if (bookmarks)
        free -= panel.bm->hei;
    if (!maw::updUItestifhidden(entire)) {
        if (showEntire) {
            wave->hei = platform::Trunc(double(free) / 3.0 * 2.0);
            entire->setwid(512);
            showAt(*entire, right, wave->topp + wave->hei);
            entire->hei = free - wave->hei;
        } else {
            wave->sethei(free);
        }
    }
    if (bookmarks && !maw::updUItestifhidden(panel.bm))
        showAt(*panel.bm, right, top + free);
    return false;
}

} // namespace

bool maw::UpdUIAddDevWaveforms(const QString& name, std::int64_t& top, std::int64_t, std::int64_t)
{
    if (platform::TextEquals(name, QStringLiteral("Waveform A")))
        return placeDeckWaveform(*this, 0, top);
    if (platform::TextEquals(name, QStringLiteral("Waveform B")))
        return placeDeckWaveform(*this, 1, top);
    return placeWaveformBand(*this, top);
}
