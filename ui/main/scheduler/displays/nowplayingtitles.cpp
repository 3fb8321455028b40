// The slow pass's now-playing titles: the now-playing panel's two lines of
// title and artist, line 0 for the main deck that plays now and line 1 for
// the other one, refreshed at most every 180 ticks and only while the
// current tab shows the panel. While the program mixes on its own the lines
// follow the entries on the decks; in manual mixing they are emptied.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/labels/labelsc.h"
#include "base/values/tabclass.h"
#include "ui/mixer/playingsonginfosc.h"

using platform::Ref;

void maw::SlowTimer_NowPlayingTitles()
{
    // A window still being built has neither the panel nor a whole tab.
    if (!Constructed && !mawra::playingsonginfo)
        return;
    if (!Globals::ctab->ShowAutomixDisplay())
        return;
    // This gate opens at exactly 180 ticks.
    if (slowT - displays.lasttitleupdate < 180)
        return;
    // Advanced before the labels: a missing one ends the pass with the
    // refresh counted.
    displays.lasttitleupdate = slowT;
    const Ref<playingsonginfosc> info = mawra::playingsonginfo;
    if (!Globals::mmoAS()) {
        for (std::size_t line = 0; line < 2; ++line) {
            info->titlefield[line]->Text(QString());
            info->artistfield[line]->Text(QString());
        }
        return;
    }
    const std::int64_t decks[2] = {Globals::NowPlaying, Globals::otherdeck};
    for (std::size_t line = 0; line < 2; ++line) {
        // A deck without an entry blanks its line.
        const Ref<plit> entry = mawra::playerItem(decks[line]);
        info->titlefield[line]->Text(entry ? entry->Title(0) : QString());
        info->artistfield[line]->Text(entry ? entry->Artist() : QString());
    }
}
