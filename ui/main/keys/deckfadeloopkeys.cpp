// The fade keys (the deck's volume slider faded over the record's seconds)
// and the loop keys of grouping 19 (loop points, steps, halving and
// doubling, sample mode and the stored loop).
#include "ui/main/keys/deckactions.h"

#include "base/values/keyshortcutcontainer.h"
#include "model/decks/ppla.h"
#include "ui/controls/nameis.h"
#include "ui/decks/loops/looppanel.h"
#include "ui/kit/values/base/valuetempsetsc.h"
#include "ui/main/keys/timedchanges.h"

#include <array>

using platform::Ref;

namespace {

// LoopModify's kinds: move left, move right, halve, double.
constexpr std::int64_t loopLeft = 0;
constexpr std::int64_t loopRight = 1;
constexpr std::int64_t loopHalve = 2;
constexpr std::int64_t loopDouble = 3;

struct LoopModifyRow {
    const char* name;
    std::int64_t kind;
    std::int64_t direct; // 1 changes the engine players at once and ends the call
};
constexpr std::array<LoopModifyRow, 8> loopModifyRows{{
    {"loop left len", loopLeft, 0},
    {"loop right len", loopRight, 0},
    {"loop double", loopDouble, 0},
    {"loop halve", loopHalve, 0},
    {"loop left direct", loopLeft, 1},
    {"loop right direct", loopRight, 1},
    {"loop double direct", loopDouble, 1},
    {"loop halve direct", loopHalve, 1},
}};

// The step keys on the loop panel: length (lengthen/shorten) or start.
struct LoopStepRow {
    const char* name;
    bool length;
    std::int64_t direction;
};
constexpr std::array<LoopStepRow, 8> loopStepRows{{
    {"loop +", true, 1},
    {"loop -", true, -1},
    {"loop + _", true, 1},
    {"loop - _", true, -1},
    {"loop left", false, -1},
    {"loop right", false, 1},
    {"loop left _", false, -1},
    {"loop right _", false, 1},
}};

// The sample-mode keys: 1 as a sample, 0 as a loop, -1 switch.
void loopSampleMode(const deckkeys::Pass& pass, double mode)
{
    if (const Ref<Loopsc> loop = pass.deck->cont_loop.Get())
        loop->Loopsampleswit(mode);
}

bool fadeNameStarts(const QString& action, const char* start)
{
    return action.startsWith(QLatin1String(start), Qt::CaseInsensitive);
}

} // namespace

namespace deckkeys {

void fadeKeys(const Pass& pass)
{
    std::int64_t target;
    if (fadeNameStarts(pass.action, "fade in/out"))
        target = -1;
    else if (fadeNameStarts(pass.action, "fade in"))
        target = 1;
    else if (fadeNameStarts(pass.action, "fade out"))
        target = 0;
    else
        return;
    keybmod::keybfader(pass.deck, valueControl(pass.deck->cont_vol), pass.record->fval[0], target);
}

bool loopKeys(const Pass& pass)
{
    for (const LoopModifyRow& row : loopModifyRows) {
        if (is(pass.action, row.name)) {
            pass.deck->LoopModify(row.kind, 2, row.direct);
            return row.direct == 1;
        }
    }
    if (is(pass.action, "loop in")) {
        pass.deck->LoopIn(0.0);
        return true;
    }
    if (is(pass.action, "loop out")) {
        pass.deck->LoopOut(0.0);
        return true;
    }
    if (is(pass.action, "loop out from cue")) {
        pass.deck->LoopOut(-1.0);
        return true;
    }
    if (is(pass.action, "loop as sample")) {
        loopSampleMode(pass, 1.0);
        return true;
    }
    if (is(pass.action, "loop as sample/loop")) {
        loopSampleMode(pass, -1.0);
        return true;
    }
    if (is(pass.action, "loop as loop")) {
        loopSampleMode(pass, 0.0);
        return true;
    }
    for (const LoopStepRow& row : loopStepRows) {
        if (!is(pass.action, row.name))
            continue;
        if (pass.loop) {
            if (row.length)
                pass.loop->Looplenadj(row.direction, pass.record->fval[0]);
            else
                pass.loop->Loopshift(row.direction, pass.record->fval[0]);
        }
        return false;
    }
    if (is(pass.action, "loop go")) {
        pass.deck->looppGo(nullptr, false, 0);
        return true;
    }
    return false;
}

} // namespace deckkeys
