// The cue-point strip's children: the marker buttons step through, add,
// move and delete the song's cue points, the label shows and renames the
// current one, and on the alternative deck views the options button, the
// headphones switch and the two sliders, which edit the deck's crossfader
// and headphone level, or, on the strip that prelistens transition samples
// in automatic mix mode, the sample's fade-in and fade-out.
#include "ui/kit/widgets/panels/splitterviewsc.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/transitions/transsamples.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/decks/deckcontrols.h"
#include "ui/controls/nameis.h"
#include "ui/transitions/transviewsc.h"
#include "ui/decks/deckoptionsmenu.h"

#include <algorithm>
#include <cmath>

using platform::Variant;

namespace {

// The entry's current cue point; none at index 0 (the entry's own start)
// and outside the song's list.
platform::Ref<bookmarkp> currentPoint(const plit& entry)
{
    return entry.pind < 1 ? nullptr : entry.pStartTimeP();
}

// The current cue point's name, or at index 0 "Cue" ("Length" on a
// composition-layer strip whose composition sets cue lengths), then where
// there are two or more cue points the position among them.
QString cuePointLabel(const plit& entry, const ppla& deck, std::int64_t complayerMode)
{
    const std::int64_t last = entry.Song()->pstartUb();
    QString base;
    if (entry.pind != 0) {
        if (const platform::Ref<bookmarkp> point = currentPoint(entry))
            base = point->s;
    } else {
        const platform::Ref<compLayer> composition =
            platform::IsA<compLayer>(deck.clp.Get()) ? platform::Cast<compLayer>(deck.clp.Get()) : nullptr;
        base = complayerMode == 1 && composition && composition->cuelengthmodev == 1 ? QStringLiteral("Length")
                                                                                     : QStringLiteral("Cue");
    }
    if (last <= 0)
        return base;
    const QString count = QString::number(last + 1);
    if (entry.pind < 1)
        return base + QStringLiteral(" / ") + count;
    return QString::number(entry.pind + 1) + QStringLiteral(" / ") + count + QStringLiteral(" ") + base;
}

} // namespace

Variant splitterViewsc::cuePointEvent(const platform::Ref<ppla>& deck, const QString& name, const Variant& value,
                                      std::int64_t kind, const platform::Ref<sc>& sender)
{
    const platform::Ref<plit> entry = deck ? deck->TheItem : nullptr;
    const platform::Ref<splitterViewsc> self = platform::Self(this);
    const bool press = kind == 2;

    if (is(name, "m")) {
        // Every event that names the button ends in a refresh; only a press
        // with an entry removes, cues and refreshes the other strips.
        if (press && entry) {
            QList<platform::Ref<bookmarkp>>& points = entry->Song()->pstarttime.edit();
            const std::int64_t last = entry->Song()->pstartUb();
            if (last > 0 && entry->pind > 0 && entry->pind <= last) {
                points.removeAt(entry->pind);
                entry->pind = std::max<std::int64_t>(0, std::min<std::int64_t>(entry->pind, entry->Song()->pstartUb()));
            }
            deck->Cue(false, 0, 0);
            Globals::updateBookmarkers(self);
        }
        labelwaveupd();
        return Variant();
    }
    if (is(name, "labeli")) {
        if (kind == 1)
            return entry ? Variant(cuePointLabel(*entry, *deck, complayerMode)) : Variant();
        if (kind == 9 && entry)
            if (const platform::Ref<bookmarkp> point = currentPoint(*entry))
                Globals::AskForName(QStringLiteral("labelre"), self, point->s, nullptr);
        return Variant();
    }
    if (is(name, "l") || is(name, "r") || is(name, "p") || is(name, "set")) {
        if (!press)
            return Variant();
        if (is(name, "l")) {
            if (entry) {
                entry->pindNav(-1, -1);
                deck->Cue(deck->IsPlaying(), 0, 0);
            }
            labelwaveupd();
        } else if (is(name, "r")) {
            if (entry && entry->pind < entry->Song()->pstartUb()) {
                entry->pindNav(1, -1);
                deck->Cue(deck->IsPlaying(), 0, 0);
            }
            labelwaveupd();
        } else if (is(name, "p")) {
            if (entry) {
                entry->pindNav(0, -2);
                entry->pStartTimeP(deck);
                labelwaveupd();
                Globals::updateBookmarkers(self);
            }
        } else if (entry) {
            entry->pStartTimeP(deck);
            Globals::updateBookmarkers(self);
            deck->saveAsStartT();
        }
        return Variant();
    }

    // The rest act on the deck and need one.
    if (!deck)
        return Variant();
    if (is(name, "headphones")) {
        std::int64_t& phones = deck->Settingsp->swit[0];
        if (!press)
            return Variant(phones == 1);
        phones = 1 - phones;
        deck->Settingsp->upd();
        return Variant();
    }
    if (is(name, "s1") || is(name, "s2"))
        return sliderEvent(*deck, name, value, kind, sender);
    if (!press)
        return Variant();
    if (is(name, "options")) {
        deckoptions::showOptionsMenu(*deck, sender->lef + lef, sender->topp + topp, self);
    } else if (is(name, "pp")) {
        deck->playPause(RightClick(), 0);
    } else if (is(name, "cue")) {
        if (RightClick())
            deck->CueAlt();
        else
            deck->Cue(false, 0, 0);
    }
    return Variant();
}

Variant splitterViewsc::sliderEvent(ppla& deck, const QString& name, const Variant& value, std::int64_t kind,
                                    const platform::Ref<sc>& sender)
{
    const bool first = is(name, "s1");
    const bool hovered = sender && sender->mentered == 1;
    if (trv && Globals::mmoAuto()) {
        // A fade value v of 0 to 1 stands for v^1.66 × 30 seconds.
        const platform::Ref<plit> e = trv->item[0];
        if (!e)
            return kind == 0 ? Variant(std::int64_t(0)) : kind == 31 ? Variant(QString()) : Variant();
        double& fade = platform::At(platform::At(e->smpPlay, trvsind), first ? 2 : 3);
        switch (kind) {
        case 0:
            return Variant(std::clamp(fade, 0.0, 1.0));
        case 2:
            fade = value.DoubleValue();
            Globals::TransSampleDSPUpdate();
            return Variant();
        case 31:
            if (hovered)
                return Variant(platform::Format(std::pow(fade, 1.66) * 30, QStringLiteral("#.#")) +
                               QStringLiteral("s"));
            return Variant(first ? QStringLiteral("Fade In") : QStringLiteral("Fade Out"));
        default:
            return Variant();
        }
    }
    pplaSettings& settings = *deck.Settingsp;
    double& level = first ? settings.crossf : settings.headf;
    switch (kind) {
    case 0:
        return Variant(level);
    case 2:
        level = value.DoubleValue();
        settings.upd();
        return Variant();
    case 31:
        if (hovered)
            return Variant(platform::Format(level * 100, QStringLiteral("#.#")));
        return Variant(first ? QStringLiteral("Crossfader") : QStringLiteral("headph"));
    default:
        return Variant();
    }
}
