// The analyzer run: every part of the current folder, one after another,
// rendered offline through the engine analyzer while the composition's
// live output is off (setting 24) and the play mode is 0. The run yields
// between engine blocks, results and parts so that the program's other
// threads go on, and gives the live output and the play mode back on every
// way out, a failing step included.
#include "composition/companalyzer.h"

#include "composition/complayer.h"
#include "composition/complayerpart.h"
#include "platform/exceptions.h"
#include "platform/scopeexit.h"
#include "platform/softlib.h"
#include "platform/thread.h"

using platform::Ref;

namespace {

// A test run ends a part's pass once this many silences have begun.
constexpr int testRunSilences = 10;

} // namespace

void companalyzer::process(std::int64_t kind)
{
    compLayer& document = platform::need(clp, "The analyzer has no composition.");
    if (!cpp)
        throw platform::RuntimeException("The analyzer has no engine analyzer.");
    storeaspreference();
    paramsin();
    VORTA(compAnalyzer_reset)(cpp);

    const std::int64_t playmodeBefore = document.playmode();
    document.playmode(0);
    bool restored = false;
    // A failure anywhere below still gives the composition its output and
    // its play mode back before it reaches the caller.
    const platform::ScopeExit restore([&] {
        if (restored)
            return;
        try {
            document.Cp_setInt(24, 0, 0, 0);
            document.playmode(playmodeBefore);
        } catch (...) {
            // The failure on its way out is the one the caller hears of.
        }
    });
    process_begin();
    partlist.clear();

    for (std::int64_t i = 0; i <= document.PartCount() - 1; ++i) {
        document.list(0)->listn(i, true);
        const Ref<compLayerPart> part = document.Curp();
        if (!part)
            continue;
        clPart* const handle = part->xh[0];
        // A part the engine does not hold has nothing to render.
        if (!handle)
            continue;
        partlist.push_back(part);
        if (VORTA(compAnalyzer_inputClPart_reset)(cpp, handle) < 0)
            throw platform::RuntimeException("The engine could not analyse the part \"" + part->name.toStdString() + "\".");
        for (;;) {
            const int r = VORTA(compAnalyzer_inputClPart)(cpp, handle);
            if (r < 0)
                throw platform::RuntimeException("The engine could not analyse the part \"" + part->name.toStdString() +
                                                 "\".");
            if (r == 0 || (kind == testRun && r >= testRunSilences)) {
                process_getresults(part);
                break;
            }
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    process_resultsfinish_silencemarkers();
    process_finish();
    restored = true;
    document.playmode(playmodeBefore);
}

void companalyzer::process_begin()
{
    platform::need(clp, "The analyzer has no composition.").Cp_setInt(24, 0, 0, 1);
    results.clear();
}

void companalyzer::process_finish()
{
    compLayer& document = platform::need(clp, "The analyzer has no composition.");
    document.Cp_setInt(24, 0, 0, 0);
    document.list(0)->Update(1);
    document.list(0)->ScrollVisible();
    document.listChange(0);
    document.list(1)->listn(0, true);
}

void companalyzer::process_getresults(const Ref<compLayerPart>& part)
{
    const int n = VORTA(compAnalyzer_getCount)(cpp);
    if (n <= 0)
        return;
    auto found = platform::New<companalyzerresults>();
    for (int index = 0; index < n; ++index) {
        const unsigned position = VORTA(compAnalyzer_getParamUInt)(cpp, 0, index);
        const unsigned kind = VORTA(compAnalyzer_getParamUInt)(cpp, 1, index);
        found->resultitem.push_back(platform::New<companalyzerresultitem>(position, std::int64_t(kind)));
        platform::YieldToNextThread();
    }
    found->thepart = part;
    results.push_back(found);
}
