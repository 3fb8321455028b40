/*
 * Fills, copies and beat-aligns stored loops.
 */
#include "model/songs/bookmarks.h"

#include "base/settings/prefs.h"

#include <cmath>

void bookmarkpl::loop_init()
{
    val[0] = double(Globals::Prefs->Int(QStringLiteral("prev loop as sample"), 0));
    cr = Globals::Prefs->Float(QStringLiteral("prev loop cf"), 0.25);
}

platform::Ref<bookmarkpl> bookmarkpl::Duplicate() const
{
    // The constructor takes only position and name; other fields must be copied one by one.
    auto copy = platform::New<bookmarkpl>(p, s);
    copy->l = l;
    copy->cr = cr;
    copy->val = val;
    return copy;
}

void bookmarkpl::lSync(double bpm, std::int64_t unit)
{
    if (bpm == 0)
        return;
    // At 120 bpm unit 0 steps by 1 second: 2.5 becomes 3, and 0.2 becomes 1.
    const double beat = 60 / bpm;
    const double step = unit == 0 ? 2 * beat : unit == 2 ? 0.5 * beat : beat;
    // Halves round upward.
    l = std::max(1.0, std::floor(l / step + 0.5)) * step;
}
