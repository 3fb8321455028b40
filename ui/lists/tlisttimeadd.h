// The running times of a song list's rows: when each row's entry starts,
// counted from the top of the list or from the last pause entry, and from
// that the playlist's elapsed and remaining time. The list resets it at each
// load and when its timed redraw falls due and adds its rows as it loads
// them; the "Counter" and "Clock" columns read rowStr, the main window's
// slow timer the totals.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class plit;
class songListsc;

namespace Globals {
enum class InterfaceRefresh;
}

class tlistTimeAdd : public platform::Object {
public:
    // Appends the next row: its start time, then the entry's share of the
    // running time and of the total.
    void add(const platform::Ref<plit>& entry);
    // 1 stops the manual-mode clock; otherwise starts it unless it runs.
    void playStartInit(std::int64_t mode);
    // Resets, then adds the entry of every row of the list in order.
    void reload(const platform::Ref<songListsc>& list);
    // Forgets the computed times; playStart, clockda, p and lister stay.
    void reset();
    // The start time of row r in seconds, adding rows on demand as far as
    // the clock mode asks.
    double row(std::int64_t r);
    // The "Counter" (form 0) or "Clock" (form 1) text of row r, offset being
    // the seconds already played of the now-playing entry.
    QString rowStr(double offset, std::int64_t r, std::int64_t form);
    double TotalElaps();
    double TotalRemain();

    // The reaction to the interface refresh of the list times: the totals
    // start again. Answers whether the refresh was one for the times.
    bool refresh(Globals::InterfaceRefresh what);

    // ---- Properties -------------------------------------------------
    std::int64_t acc = 0;
    platform::Date clockda;
    std::int64_t co = 0;
    std::vector<double> dur;
    double lastm1 = 0;
    double lat = 0;
    // The list whose rows are timed; held weakly, the list owns this.
    platform::WeakRef<songListsc> lister;
    platform::Ref<plit> p;
    double playStart = 0;
    platform::Ref<plit> prep;
    std::vector<double> ti;
    std::vector<std::int16_t> tiac;
    double tot = 0;
    std::int64_t totk = 0;
    // How often the times were forgotten.
    std::int64_t resets = 0;

private:
    // The sum of the first n values of dur, as far as they exist.
    double durSum(std::int64_t n) const;
    // The seconds already played of the now-playing deck's entry.
    static double playedNow();
};
