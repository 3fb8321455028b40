// The deck transport strip's handler of its children's events: the lit
// states of the play/pause and cue buttons in every marker mode, the
// dispatch by marker mode, and the splitter strip (the marker buttons on the
// entry's split markers, the split-step and split-file menus, the label of
// the split part). The cue-point strip is in stripcuepoints.cpp, the loop
// memory strip in striploops.cpp.
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/controls/nameis.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>

using platform::Variant;

namespace {

// While the mouse is held on the deck's waveform both buttons keep the state
// of the moment the press began.
bool litState(ppla& deck, const QString& name)
{
    const platform::Ref<wavec> view = deck.wave.Get();
    const bool held = view && view->isDown;
    if (is(name, "pp"))
        return held ? !view->pwaspaused : deck.IsPlaying();
    return held ? view->wascuedb() : deck.IsCued && !deck.IsPlaying();
}

// Shows the menu at the control on the main window's canvas, its choice
// coming back to the strip.
void showMenu(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& strip, const platform::Ref<sc>& at)
{
    menu->returnto(strip);
    if (panelhost::Host().Canvas())
        panelhost::Host().Canvas()->ShowMenu(menu, at);
}

// "Cue", or the part's number, then " / " and the number of markers when
// there are any, the part's length when it has one, and the title.
QString splitLabel(const plit& entry)
{
    const std::int64_t markers = entry.spPreCount();
    const std::int64_t part = std::min<std::int64_t>(entry.spIndex, markers);
    QString text = QStringLiteral("Cue");
    double length = 0;
    if (part > 0) {
        text = QString::number(part);
        length = part == 1 ? entry.spPre[0] - entry.StartTime(0, false) : entry.spPre[part - 1] - entry.spPre[part - 2];
    }
    if (markers >= 1)
        text += QStringLiteral(" / ") + QString::number(markers);
    if (length > 0)
        text += QStringLiteral("  ") + Globals::FormTimeH(length, 1);
    return text + QStringLiteral("  ") + entry.Title(1);
}

} // namespace

platform::Ref<ppla> splitterViewsc::actingDeck() const
{
    if (!trv)
        return p;
    return deckalt ? deckalt.Get()->pt() : nullptr;
}

Variant splitterViewsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                                       const platform::Ref<sc>& sender, bool, bool)
{
    const platform::Ref<ppla> deck = actingDeck();
    if (kind == 0 && deck && (is(name, "pp") || is(name, "cue")))
        return Variant(litState(*deck, name));
    switch (ttmode) {
    case 0:
        return deck ? splitterEvent(*deck, name, kind, sender) : Variant();
    case 1:
        return cuePointEvent(deck, name, value, kind, sender);
    case 2:
        return LoopmodeA(name, value, kind, sender);
    default:
        return Variant();
    }
}

Variant splitterViewsc::splitterEvent(ppla& deck, const QString& name, std::int64_t kind,
                                      const platform::Ref<sc>& sender)
{
    const platform::Ref<plit> entry = deck.TheItem;
    if (kind == 1)
        return is(name, "labeli") ? Variant(entry ? splitLabel(*entry) : QString()) : Variant();
    if (kind != 2)
        return Variant();
    const platform::Ref<sc> self = platform::Self(this);
    const auto refreshAndCue = [&] {
        labelwaveupd();
        deck.Cue(false, 0, 0);
    };
    if (is(name, "set")) {
        if (entry)
            deck.saveAsStartT();
    } else if (is(name, "p")) {
        if (!entry)
            return Variant();
        if (RightClick()) {
            auto menu = platform::New<DMenu>();
            menu->name = QStringLiteral("split plus right");
            menu->AddItem(QStringLiteral("Move Forward by..."), QString());
            const double step = Globals::Prefs->Float(QStringLiteral("split move forward sec"), 60);
            menu->AddItem(QStringLiteral("Set Duration (") +
                              Globals::formatIntegerfloat(std::int64_t(std::trunc(step * 1000)), 1000) +
                              QStringLiteral(")"),
                          QString());
            showMenu(menu, self, sender);
        } else {
            Splitmarkers_add(deck.Position(0), 0);
        }
    } else if (is(name, "pp")) {
        deck.playPause(RightClick(), 0);
    } else if (is(name, "cue")) {
        deck.Cue(false, 0, 0);
    } else if (is(name, "m")) {
        const std::int64_t markers = entry ? entry->spPreCount() : 0;
        if (markers == 0 || entry->spIndex <= 0)
            return Variant();
        entry->spPre.removeAt(std::min<std::int64_t>(entry->spIndex, markers) - 1);
        entry->spIndex = std::min<std::int64_t>(entry->spIndex, markers - 1);
        refreshAndCue();
    } else if (is(name, "l")) {
        if (!entry)
            return Variant();
        entry->spIndex = std::max<std::int64_t>(0, std::min<std::int64_t>(entry->spIndex - 1, entry->spPreCount()));
        refreshAndCue();
    } else if (is(name, "r")) {
        if (!entry)
            return Variant();
        entry->spIndex = std::min<std::int64_t>(entry->spIndex + 1, entry->spPreCount());
        refreshAndCue();
    } else if (is(name, "split")) {
        auto menu = platform::New<DMenu>();
        menu->name = QStringLiteral("split file menu");
        menu->AddItem(QStringLiteral("Split Markers to Multiple"), QString());
        menu->AddItem(QStringLiteral("Merge Previously Split to One"), QString());
        menu->addsep();
        menu->AddItem(QStringLiteral("Bookmarks to Splitter Markers"), QString());
        showMenu(menu, self, sender);
    }
    return Variant();
}
