// The choices of the menus that the deck transport strip opens (the split
// step "split plus right", the split file menu, the deck options "plaopts"
// and the loop memories "cuer"), and the answers of the name window
// ("labelre") and the file chooser ("openfile"). Menus are told apart by
// name, their items by text, the loop memory menu's by index.
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include "base/common/numbertext.h"
#include "base/dialogs/valueask.h"
#include "model/songs/songfromfile.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/deckoptionsmenu.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"

#include <algorithm>
#include <cmath>

using platform::Variant;

namespace {

const QString stepKey = QStringLiteral("split move forward sec");

// The main playlist panel's song list, which receives the parts of a split.
songListsc& mainList()
{
    plistertsyd& host = platform::need(mawra::sublistview, "the main playlist's list host");
    return platform::need(platform::Cast<songListsc>(host.Item), "the main playlist's song list");
}

void splitStep(splitterViewsc& strip, const QString& item)
{
    const double step = Globals::Prefs->Float(stepKey, 60);
    if (is(item, "Move Forward by...")) {
        strip.Splitmarkers_add(0, step);
        return;
    }
    // The duration item: a new step typed in, a point or a comma as the
    // decimal mark; what is not a number counts as 0, and so does a
    // negative step. A cancelled window gives back the step as it was.
    const QString shown = Globals::formatIntegerfloat(std::int64_t(std::trunc(step * 1000)), 1000);
    const double typed = Globals::decimalvaluefromstring(prefmo::valueAsk(shown));
    Globals::Prefs->SetFloat(stepKey, std::max(0.0, typed));
}

void splitFile(splitterViewsc& strip, ppla& deck, const platform::Ref<plit>& entry, const QString& item)
{
    if (is(item, "Split Markers to Multiple")) {
        // The list is found first: a split whose parts had nowhere to go
        // would leave the entry cut short at its first marker.
        songListsc& list = mainList();
        if (const auto parts = entry->spPreDo()) {
            list.AddAfter(entry, songListsc::Entries(parts->begin(), parts->end()));
            strip.labelwaveupd();
        }
    } else if (is(item, "Merge Previously Split to One")) {
        mainList().SplitterMerge();
    } else if (is(item, "Bookmarks to Splitter Markers")) {
        // The cue points from index 1 on become the markers; index 0 is
        // the song's own start. The follow-up below refreshes and cues.
        const Song& song = *entry->Song();
        const std::int64_t last = song.pstartUb();
        if (last > 0) {
            entry->pstarttime = -1;
            entry->spPre.clear();
            for (std::int64_t i = 1; i <= last; ++i)
                if (const platform::Ref<bookmarkp>& point = song.pstarttime[i])
                    entry->spPre.append(point->p);
            entry->spIndex = 0;
            entry->spPreSort();
        }
    } else {
        return;
    }
    entry->spIndex = 0;
    strip.labelwaveupd();
    deck.Cue(false, 0, 0);
}

void loopMemory(splitterViewsc& strip, ppla& deck, plit& entry, std::int64_t chosen)
{
    switch (chosen) {
    case 0:
        if (const platform::Ref<bookmarkpl> memory = entry.loopMemGetn())
            strip.copiedloop = memory->Duplicate();
        break;
    case 1:
        if (strip.copiedloop) {
            entry.loopMemSet(strip.copiedloop);
            strip.LoopModeUpd();
        }
        break;
    case 2:
        entry.loopMemSet(deck.GetLoopStart(), deck.GetLoopLength());
        strip.LoopModeUpd();
        break;
    default:
        break;
    }
}

} // namespace

void splitterViewsc::MenuSelectionev(const platform::Ref<DMenu>& menu)
{
    if (!menu)
        return;
    const platform::Ref<ppla> deck = actingDeck();
    const platform::Ref<plit> entry = deck ? deck->TheItem : nullptr;
    const QString& name = menu->name;
    if (is(name, "split plus right")) {
        splitStep(*this, menu->text());
    } else if (is(name, "split file menu")) {
        if (entry)
            splitFile(*this, *deck, entry, menu->text());
    } else if (is(name, "plaopts")) {
        deckoptions::MenuChoice(deck, platform::Self(this), menu);
    } else if (is(name, "cuer")) {
        if (entry)
            loopMemory(*this, *deck, *entry, menu->SelectedItem());
    }
}

void splitterViewsc::actionc(std::int64_t kind, const Variant& request, const Variant& name, const Variant&)
{
    if (kind != 1 || !is(request.StringValue(), "labelre"))
        return;
    const platform::Ref<ppla> deck = actingDeck();
    const platform::Ref<plit> entry = deck ? deck->TheItem : nullptr;
    if (!entry)
        return;
    if (ttmode == 2) {
        entry->loopMemRename(name.StringValue());
    } else {
        // Index 0 is the entry's own start, which has no name.
        const platform::Ref<bookmarkp> point = entry->pind < 1 ? nullptr : entry->pStartTimeP();
        if (!point)
            return;
        point->s = name.StringValue();
    }
    const platform::Ref<splitterViewsc> self = platform::Self(this);
    update();
    Globals::updateBookmarkers(self);
    Globals::updateLoopers(nullptr, self, 0);
}

void splitterViewsc::actione_plain(std::int64_t kind, const Variant& file, const Variant& request)
{
    if (kind != 55 || !is(request.StringValue(), "openfile"))
        return;
    const platform::Ref<platform::FolderItem> chosen = file.ObjectValue<platform::FolderItem>();
    const platform::Ref<plit> entry = Globals::FileToplit(QString(), chosen, false, nullptr);
    if (entry && deckalt)
        deckalt.Get()->OpenFileEsOne(entry, 0);
}
