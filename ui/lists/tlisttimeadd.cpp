/*
 * Adds up the playing times of a list's entries, so that each timed row gets a start time and the
 * playlist an elapsed and a remaining time. Rows are appended strictly in order by add, either all
 * at once through reload or on demand when row is asked for one not yet timed. The running sum
 * lat, the total tot and the row count co are shared by these methods and must be cleared together
 * by reset. rowStr turns a start time into text, and the totals combine the stored durations with
 * the playing deck's position.
 */
#include "ui/lists/tlisttimeadd.h"

#include "base/common/numbertext.h"
#include "base/common/timetext.h"
#include "base/globals/interfacerefresh.h"
#include "model/songs/smallservices.h"
#include "base/settings/prefmo.h"
#include "model/bridge/audiomodule.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/transitions/mixsettings.h"
#include "platform/clock.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>

using platform::Ref;

namespace {

// Clock mode 0 computes ahead only as far as four hours of running time.
constexpr double accurateAhead = 14400;

// The values of prefmo::slClockmode. They decide how far row times ahead of the asked row;
// justDurations also makes add use plain durations in automatic mixing.
enum ClockMode : std::int64_t { accurate4h = 0, accurateEntire = 1, accurateNoTotal = 2, justDurations = 3 };

} // namespace

void tlistTimeAdd::reset()
{
    lat = 0;
    co = 0;
    totk = 0;
    tot = 0;
    lastm1 = 0;
    prep = nullptr;
    acc = 1;
    dur.clear();
    ti.clear();
    tiac.clear();
    ++resets;
}

// ti, tiac and co grow together, one step per entry, so a row below co has a stored start. dur
// grows only for entries of action 0, which is why its index counts those entries and not rows.
void tlistTimeAdd::add(const Ref<plit>& entry)
{
    if (!entry)
        return;
    // Stored before the entry's own time is added, as a row starts where the earlier ones end.
    // tiac likewise takes acc as the earlier entries left it.
    ti.push_back(lat);
    tiac.push_back(std::int16_t(acc));
    const bool automatic = Globals::mmoAuto();
    double t = 0;
    if (entry->Stopper()) {
        // In automatic mixing the previous song plays on to the end of the
        // fade-out: its share is replaced by the time up to that point, and
        // the pause entry starts there.
        if (prep && prep->action() == 0 && automatic) {
            // With lat 500 after a song of 200 and a time of 180 up to the fade-out's end, lat
            // becomes 500 - 200 + 180 = 480, and the start just stored is corrected to it.
            t = entry->playTimeB(acc);
            lat = lat - lastm1 + t;
            ti.back() = lat;
        }
        // The rows after the pause count from 0 again, while the pause row keeps its own start.
        // totk stops the total at the first such pause.
        if (prefmo::pausetrackresetcounter == 1) {
            totk = 1;
            lat = 0;
        }
    } else {
        if (automatic && prefmo::slClockmode != justDurations)
            t = entry->playTimeB(acc);
        else
            t = entry->playTime(1);
        if (totk != 1)
            tot += t;
        lat += t;
    }
    if (entry->action() == 0)
        dur.push_back(t);
    lastm1 = t;
    prep = entry;
    ++co;
}

// A playStart of 0 means that the clock is stopped, so a repeated start keeps the first time.
void tlistTimeAdd::playStartInit(std::int64_t mode)
{
    if (mode == 1)
        playStart = 0;
    else if (playStart == 0)
        playStart = platform::Microseconds();
}

void tlistTimeAdd::reload(const Ref<songListsc>& list)
{
    reset();
    if (!list)
        return;
    const QList<Ref<plit>> entries =
        list->Current && list->Current->playlist ? list->Current->playlist->Items() : QList<Ref<plit>>();
    // VisibleItem holds positions in the playlist's items; those outside it are skipped.
    for (const std::int64_t index : list->VisibleItem)
        if (index >= 0 && index < entries.size() && entries[index])
            add(entries[index]);
}

double tlistTimeAdd::row(std::int64_t r)
{
    if (r < 0)
        return 0;
    if (r < co)
        return ti[std::size_t(r)];
    const Ref<songListsc> list = lister.Get();
    // Adds one row per turn until r is reached and the mode asks for no more. In mode 0, asking
    // for row 5 times rows 0 to 5 and goes on until lat reaches 14400 or the list ends. A row past
    // the end of the list gives 0.
    for (;;) {
        const std::int64_t mode = prefmo::slClockmode;
        const bool more = r >= co || mode == accurateEntire || mode == justDurations
            || (mode == accurate4h && lat < accurateAhead);
        if (!more)
            return ti[std::size_t(r)];
        p = list ? list->plit(co) : nullptr;
        if (!p)
            return r < co ? ti[std::size_t(r)] : 0;
        add(p);
    }
}

QString tlistTimeAdd::rowStr(double offset, std::int64_t r, std::int64_t form)
{
    // row runs first because it may add the rows whose tiac is read below. A start of 600 with 45
    // seconds played leaves 555; a time already past shows as 0.
    const double s = std::max(row(r) - offset, 0.0);
    QString text;
    if (form == 1) {
        clockda = platform::Date(platform::Date::Now().TotalSeconds() + s);
        // Compared as calendar days, so that the first of a month or year
        // is still tomorrow to the last day before it.
        const QDate day = clockda.ToDateTime().date();
        const QDate today = prefmo::pdateNow.ToDateTime().date();
        if (day == today.addDays(1))
            text = QStringLiteral("Tomorrow ") + clockda.ShortTime();
        else if (day != today)
            text = Globals::noyear(clockda.LongDate(), clockda.Year()) + QStringLiteral(" ") + clockda.ShortTime();
        else
            text = clockda.ShortTime();
    } else {
        text = Globals::FormTimeH(s, 1);
    }
    text.prepend(QStringLiteral("__ "));
    // A start time resting on an entry without mix timing is an estimate.
    if (Globals::mmoAuto() && r < co && tiac[std::size_t(r)] == 0)
        text += QStringLiteral(" ...");
    return text;
}

// With durations 200, 180 and 240, n = 2 gives 380 and n = 10 gives all 620; a negative n gives 0.
double tlistTimeAdd::durSum(std::int64_t n) const
{
    double sum = 0;
    const std::size_t count = std::min(std::size_t(std::max<std::int64_t>(n, 0)), dur.size());
    for (std::size_t i = 0; i < count; ++i)
        sum += dur[i];
    return sum;
}

double tlistTimeAdd::playedNow()
{
    const Ref<ppla> deck = AudioModule::nowp();
    return deck ? deck->playedPercSec(0, 0) : 0;
}

double tlistTimeAdd::TotalElaps()
{
    // These modes measure the time since playStart, in microseconds, instead of summing entries.
    if (Globals::mmoMan() || Globals::RealtimeAutoList())
        return playStart == 0 ? 0 : (platform::Microseconds() - playStart) / 1000000.0;
    const Ref<songListsc> list = lister.Get();
    const std::int64_t n = list ? list->rTopRow : 0;
    if (n >= co)
        return 0;
    return durSum(n) + playedNow();
}

double tlistTimeAdd::TotalRemain()
{
    const Ref<songListsc> list = lister.Get();
    const std::int64_t n = list ? list->rTopRow : 0;
    if (n >= co)
        return 0;
    // With a total of 620, one finished entry of 200 and 50 seconds played, 370 remain.
    return tot - durSum(n) - playedNow();
}

bool tlistTimeAdd::refresh(Globals::InterfaceRefresh what)
{
    if (what != Globals::InterfaceRefresh::ListTimes)
        return false;
    // Reset comes before the redraw, so that start times asked for while drawing are computed
    // afresh.
    reset();
    if (const Ref<songListsc> list = lister.Get())
        list->Draw(-1);
    return true;
}
