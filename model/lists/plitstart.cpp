// The entry's start, cue and end points, its play time and its deck state.
#include "model/lists/plit.h"

#include "model/transitions/amixmodule.h"
#include "model/songs/bookmarks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/songs/song.h"
#include "model/transitions/ttransi.h"
#include "model/lists/clstreaminfo.h"
#include "platform/checked.h"
#include "model/decks/mawradecks.h"

#include <algorithm>

using platform::Ref;

// Takes the first start that applies: the song's start point at pind, the alternative start (kind
// 0 only), the sampler start, the entry's pstarttime (-1 for none), then the song's own or
// automatic start.
double plit::StartTime(std::int64_t kind, bool sampler) const
{
    if (pind != 0) {
        const ::Song& s = song();
        const std::int64_t last = s.pstartUb();
        if (pind <= last)
            return platform::At(s.pstarttime, pind)->p;
        // Index 0 is not a selectable point, so a list that holds no more falls back to the
        // entry's own time; otherwise a pind past the end uses the last point.
        if (last <= 0)
            return pstarttime;
        return s.pstarttime[last]->p;
    }
    if (rare().pstarttimeAltMode == 1 && kind == 0)
        return rare().pstarttimeAlt;
    if (amixModule::songsamplermode() && amixModule::songsamplerstarttimemode() && sampler)
        return amixModule::SongSamplerStart(Time(0));
    if (pstarttime != -1)
        return kind == 2 ? pstarttime : pstarttime + linkAdjustSecs();
    const double own = song().starttime.value(0, -1);
    return own == -1 ? song().autostarttime : own;
}

void plit::SetStartTime(std::int64_t kind, double time) { StartTime_(kind, 0, time); }

void plit::SetStartTime(std::int64_t kind, std::int64_t keepSong, double time) { StartTime_(kind, keepSong, time); }

// Writes the start point at pind, else the alternative start, else the entry's own start, which
// the song takes over too unless keepSong is nonzero.
void plit::StartTime_(std::int64_t, std::int64_t keepSong, double time)
{
    if (pind != 0) {
        ::Song& s = song();
        if (pind <= s.pstartUb())
            platform::At(s.pstarttime, pind)->p = time;
    } else {
        if (rare().pstarttimeAltMode == 1) {
            rareMade().pstarttimeAlt = time;
        } else {
            if (keepSong == 0) {
                QList<double>& own = song().starttime;
                if (own.isEmpty())
                    own.append(time);
                else
                    own[0] = time;
            }
            pstarttime = time;
        }
        playerStateCreateIf(0, nullptr);
    }
    if (PlayerState)
        PlayerState->Clstreaminfo_update();
}

// An end of 0 counts as unset. The split end wins over the song's end time, and that wins over
// song().time; kind 2 passes over both ends.
double plit::Time(std::int64_t kind) const
{
    if (kind != 2 && spID != 0 && spEnd != 0)
        return spEnd;
    if (kind != 2 && song().endtime != 0)
        return song().endtime;
    return song().time(kind);
}

void plit::applyosoTime()
{
    if (pstarttime != -1)
        return;
    const double own = song().starttime.value(0, -1);
    pstarttime = own == -1 ? song().autostarttime : own;
}

double plit::Autostarttime() const { return song().autostarttime; }

void plit::AutoStartTime(std::int64_t gap, double time)
{
    // The values are made only for a gap that differs from the one held.
    if (gap != song().rare().autoStartTimeGap)
        song().rareMade().autoStartTimeGap = gap;
    song().autostarttime = time;
}

double plit::CuePoint(std::int64_t kind) const { return kind == 0 ? StartTime(0, false) : 0; }

void plit::CuePoint(std::int64_t kind, double time)
{
    if (kind == 0 || kind == 1)
        SetStartTime(kind, time);
    else if (kind == 2)
        song().endtime = time;
}

// Maps linkAdjust linearly to seconds: 0 gives -2, 0.5 gives 0 and 1 gives 2.
double plit::linkAdjustSecs() const { return (2 * linkAdjust - 1) * 2; }

// A nonzero step moves relative to pind; otherwise index is taken, where -2 appends a new point at
// 0.0 and selects it. Only the lower bound is held here, and StartTime copes with a pind past the
// last point.
void plit::pindNav(std::int64_t step, std::int64_t index)
{
    if (step != 0) {
        pind = std::max<std::int64_t>(0, pind + step);
    } else if (index != -2) {
        pind = std::max<std::int64_t>(0, index);
    } else {
        QList<Ref<bookmarkp>>& points = song().pstarttime.edit();
        pind = points.size();
        points.append(platform::New<bookmarkp>(0.0));
    }
    if (PlayerState && PlayerState->clstreaminfop)
        PlayerState->clstreaminfop->updateFrom(PlayerState, platform::Self(this));
}

// An existing state is kept as it is. Mode 0 copies the first deck's defaults, mode 1 those of the
// given deck, which must then exist; other modes leave the new state without a copy.
void plit::playerStateCreateIf(std::int64_t mode, const Ref<ppla>& deck)
{
    if (PlayerState)
        return;
    PlayerState = platform::New<pplastate>(deck);
    Ref<pplastate> source;
    if (mode == 0)
        source = platform::At(mawra::pla, 0)->DefaultPlayerState;
    else if (mode == 1)
        source = deck->DefaultPlayerState;
    else
        return;
    PlayerState->Copy(source, false, false);
}

double plit::playTime(std::int64_t whole) const
{
    // Unless the whole is asked for, a transition sets the end: OffsetA 180, adjust 2 and a start
    // of 10 give 172.
    const double end = whole != 0 || !transiv ? Time(0) : transiv->OffsetA + transiv->adjust;
    return std::max(0.0, end - StartTime(0, false));
}

// Sets out only when there is no transition, so a caller gives it a value first, as ValueByKey
// does.
double plit::playTimeB(std::int64_t& out) const
{
    double end = 0;
    if (!transiv) {
        out = 0;
        end = Time(0);
    } else if (Stopper()) {
        end = transiv->fadeoutstartA + transiv->adjust + transiv->fadeoutlength;
    } else if (action() != 0) {
        return 0;
    } else {
        end = transiv->OffsetA + transiv->adjust;
    }
    return std::max(0.0, end - StartTime(0, false));
}

Ref<bookmarkp> plit::pStartTimeP() const
{
    if (pind <= 0 || pind > song().pstartUb())
        return nullptr;
    return song().pstarttime[pind];
}

void plit::pStartTimeP(double time) { SetStartTime(0, time); }

// The time of a sample deck goes to the entry alone, because isSmpDeck is passed as keepSong.
void plit::pStartTimeP(const Ref<ppla>& deck) { SetStartTime(0, deck->isSmpDeck(), deck->Position(0)); }

const Ref<pplastate>& plit::pstCreateIf()
{
    if (!PlayerState)
        PlayerState = platform::New<pplastate>(QStringLiteral("?"));
    return PlayerState;
}
