// The transition view's navigation along the main playlist and the
// navigator's caption.
#include "ui/transitions/transviewsc.h"

#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/panelhost.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitionnavigatorsc.h"

#include <algorithm>

using platform::Ref;

// A position other than -1 is the wanted offset itself and step is then ignored for it; with -1
// the step is added to the present offset. The offset is kept in the shown list, while the count
// and the current entry come from entries, which may be another list.
void transViewsc::Navi(std::int64_t step, std::int64_t position)
{
    const Ref<songListsc> shown = list ? list : mawra::sublist;
    const Ref<songListsc> entries = sublist ? sublist : shown;
    if (!shown || !entries)
        return;
    // Taken before anything moves, since the test for NaviChanged below compares with it.
    lastnnavi = shown->audioNavi;
    // Stepping back from the first transition while neither main deck plays
    // moves the start of the automatically mixed part back one entry.
    if (step < 0 && mawra::sublist && mawra::sublist->audioNavi == 0 && mawra::sublist->rTopRow > 0) {
        const auto plays = [](std::int64_t deck) {
            const Ref<ppla> player = mawra::deckPlayer(deck);
            return player && player->IsPlaying();
        };
        // A deck without a player counts as not playing. With rTopRow 3 and step -1 the call gets
        // 2, and the offset itself then stays at 0 through the lower bound below.
        if (!plays(0) && !plays(1))
            mawra::sublist->IncrementrTopRow(mawra::sublist->rTopRow + step);
    }
    // With 10 audio entries and rTopRow 3, a wanted offset of 8 is cut to 10 - 3 - 1 = 6, entry
    // index 9. An empty list ends at 0.
    shown->audioNavi = std::max<std::int64_t>(0, position != -1 ? position : shown->audioNavi + step);
    // The largest offset shows the last playable entry as entry A.
    if (entries->ListCountAudio() <= shown->audioNavi + entries->rTopRow)
        shown->audioNavi = std::max<std::int64_t>(0, entries->ListCountAudio() - entries->rTopRow - 1);
    if (Globals::mmoMan())
        shown->audioNavi = 0;
    Redraw();
    // NaviChanged is called only for a changed offset, NaviChanged2 on each navigation that gets
    // this far.
    if (shown->audioNavi != lastnnavi && NaviChanged)
        NaviChanged();
    SetView(-1, 2);
    if (NaviChanged2)
        NaviChanged2();
}

// Builds the caption from one-based positions: rTopRow 2 and offset 1 give "4 - 5 : " and the two
// titles. A caption that stays empty is still written, which clears the old text.
void transViewsc::Setnavitext()
{
    QString caption;
    const Ref<songListsc> shown = list ? list : mawra::sublist;
    const Ref<songListsc> entries = sublist ? sublist : shown;
    if (Globals::mmoAS() && shown && entries) {
        const std::int64_t n = shown->audioNavi;
        const std::int64_t c = entries->ListCountAudioT();
        const std::int64_t t = entries->rTopRow;
        const auto pair = [&](const Ref<plit>& a, const Ref<plit>& b) {
            return QString::number(t + n + 1) + QStringLiteral(" - ") + QString::number(t + n + 2) +
                   QStringLiteral(" : ") + a->Title(0) + QStringLiteral(" - ") + b->Title(0);
        };
        const Ref<plit> a = n < c ? entries->AudioItemT(n, 0) : nullptr;
        const Ref<plit> b = n < c ? entries->AudioItemT(n, 1) : nullptr;
        // If the entry's two sides are the same or one is missing, the following audio entry
        // serves as the second title. Without a following one, the "End" form names the last entry
        // alone.
        if (a && b && a != b)
            caption = pair(a, b);
        else if (n + 1 < c && entries->AudioItemT(n, 0) && entries->AudioItemT(n + 1, 0))
            caption = pair(entries->AudioItemT(n, 0), entries->AudioItemT(n + 1, 0));
        else if (n < c && b)
            caption = QString::number(t + n + 1) + QStringLiteral(" - End : ") + b->Title(0);
    }
    if (const Ref<TransitionNavigatorSC> strip = navigator.Get(); strip && strip->textarea)
        strip->textarea->Text(caption);
    // The decks and the preview players follow the shown transition.
    panelhost::Host().CheckLoadTransitionPlayers(0);
    mawra::SetPlayerStateGUI(0);
}
