// A stand-in engine library for the part binding tests: it answers the
// part, layer and pair exports by writing each call into a log, one line
// each ("clPart_setf <handle> <index> <value>"), which the test reads back
// through recordingengine_log. Handles are never dereferenced.
//
// The composition exports log their name and arguments after the
// composition ("compLayer_setint 4 0 0 1"). Composition 1 is the only one;
// compLayer_getptr answers made-up handles that say what was asked:
// 1000000 x (n + 1) + 10000 x part + 10 x index + half.
#include "vorta.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace {

// The log is created on first use and grows across tests until recordingengine_clear empties it.
std::string& callLog()
{
    static std::string log;
    return log;
}

// Writes a line of fixed shape: name, handle as a decimal number, index, value. The value is
// rounded to six significant digits, so 0.2 sent as float reads back as plain 0.2. Calls without
// an index or value pass 0 and still get all four fields.
template <class Handle>
void record(const char* name, Handle* handle, int index, double value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s %ju %d %g\n", name, std::uintmax_t(reinterpret_cast<std::uintptr_t>(handle)),
                  index, value);
    callLog() += line;
}

// Writes as many arguments as the call has, with 15 significant digits. That keeps handles passed
// as double whole: 7000001 stays 7000001, where six digits would give 7e+06. It also makes float
// rounding visible, so 0.2f appears as 0.200000002980232.
void recordArgs(const char* name, std::initializer_list<double> args)
{
    std::string line = name;
    char number[40];
    for (double a : args) {
        std::snprintf(number, sizeof number, " %.15g", a);
        line += number;
    }
    callLog() += line + "\n";
}

std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// What compLayer_getint and compLayer_getf answer for selectors 0 to 15.
double answers[16] = {};

// A selector outside the table answers 0, the same as one that no test has set.
double answerFor(int n) { return n >= 0 && n < 16 ? answers[n] : 0; }

} // namespace

extern "C" {

// Engine effect chains: made-up handles from 5000001 on, unlogged.
VORTA_API VortaEffChain* effChain_new(void)
{
    // Counted up before use, so the first handle is 5000001 and no two chains share one.
    static std::uintptr_t made = 5000000;
    return reinterpret_cast<VortaEffChain*>(++made);
}
VORTA_API int effChain_del(VortaEffChain*) { return 0; }

VORTA_API compLayer* compLayer_new(int channels, int rate)
{
    // Logs the channels and the rate, then answers handle 1 however often it is called. Deleting
    // is only logged and frees nothing.
    recordArgs("compLayer_new", {double(channels), double(rate)});
    return reinterpret_cast<compLayer*>(std::uintptr_t(1));
}
VORTA_API void compLayer_delete(compLayer*) { recordArgs("compLayer_delete", {}); }
VORTA_API void compLayer_listBuffers(compLayer*) { recordArgs("compLayer_listBuffers", {}); }
VORTA_API void compileLayers_disconnectUnits(compLayer*) { recordArgs("compileLayers_disconnectUnits", {}); }
VORTA_API int compLayer_listBuffersPost(compLayer*)
{
    recordArgs("compLayer_listBuffersPost", {});
    return 0;
}
VORTA_API int complayer_openingNewclFile(compLayer*, int, int)
{
    recordArgs("complayer_openingNewclFile", {});
    return 0;
}
VORTA_API int complayer_noallocation_for_memoryobjects(compLayer*, int, int value)
{
    // Only the last argument is logged; the number in the middle is dropped.
    recordArgs("complayer_noallocation_for_memoryobjects", {double(value)});
    return 0;
}
VORTA_API int compLayer_setNoOutputBusy(compLayer*, int value)
{
    recordArgs("compLayer_setNoOutputBusy", {double(value)});
    return 0;
}
VORTA_API void compLayer_mut(compLayer*) { recordArgs("compLayer_mut", {}); }
VORTA_API void compLayer_mutun(compLayer*) { recordArgs("compLayer_mutun", {}); }
VORTA_API void compLayer_mut_output(compLayer*) { recordArgs("compLayer_mut_output", {}); }
VORTA_API void compLayer_mutun_output(compLayer*) { recordArgs("compLayer_mutun_output", {}); }
VORTA_API void compLayer_setLayer(compLayer*, int part, int layer, int half, BC* player)
{
    recordArgs("compLayer_setLayer", {double(part), double(layer), double(half), double(address(player))});
}
VORTA_API void compLayer_setLayerStreamInfo(compLayer*, int part, int layer, int half, clStreamInfo* info)
{
    // Logs 1 or 0 for whether a stream was given instead of its address, which keeps the line the
    // same from run to run.
    recordArgs("compLayer_setLayerStreamInfo", {double(part), double(layer), double(half), double(address(info) != 0)});
}
VORTA_API void compLayer_sub(compLayer*, int command) { recordArgs("compLayer_sub", {double(command)}); }
VORTA_API int compLayer_setint(compLayer*, int n, int index, int b, int value)
{
    recordArgs("compLayer_setint", {double(n), double(index), double(b), double(value)});
    return 0;
}
VORTA_API void compLayer_setf(compLayer*, int n, int a, int b, float x)
{
    // The float is widened to double and written with 15 digits, so 0.1f is logged as
    // 0.100000001490116. A test has to build its expected text from the float.
    recordArgs("compLayer_setf", {double(n), double(a), double(b), double(x)});
}
VORTA_API int compLayer_getint(compLayer*, int n, int sub, int index, int value)
{
    recordArgs("compLayer_getint", {double(n), double(sub), double(index), double(value)});
    // The scripted answer is cut to a whole number here, so 2.7 reads as 2, while compLayer_getf
    // returns the fraction.
    return int(answerFor(n));
}
VORTA_API float compLayer_getf(compLayer*, int n, int, int, float)
{
    // Only the selector is logged, unlike the integer getter, which logs its four arguments.
    recordArgs("compLayer_getf", {double(n)});
    return float(answerFor(n));
}
VORTA_API void compLayer_setptr(compLayer*, int n, int kind, int part, int layer, int half, void* pointer)
{
    recordArgs("compLayer_setptr",
               {double(n), double(kind), double(part), double(layer), double(half), double(address(pointer))});
}
VORTA_API void* compLayer_getptr(compLayer*, int n, int part, int index, int half)
{
    // For n 2, part 1, index 3 and half 1 this gives 3000000 + 10000 + 30 + 1 = 3010031. The
    // fields stay apart while half is below 10, index below 1000 and part below 100. The call
    // itself is not logged.
    return reinterpret_cast<void*>(std::uintptr_t(1000000 * (n + 1) + 10000 * part + 10 * index + half));
}

// The settings blocks of the documents' own deck players: made-up
// handles, unlogged.
VORTA_API pplaSetting* pplaSetting_new(void)
{
    // A range of its own, from 6000001 on, keeps these handles apart from those of the effect
    // chains.
    static std::uintptr_t made = 6000000;
    return reinterpret_cast<pplaSetting*>(++made);
}
VORTA_API void pplaSetting_delete(pplaSetting*) {}
VORTA_API void pplaSetting_setfval(pplaSetting*, int, float) {}
VORTA_API void pplaSetting_setival(pplaSetting*, int, int) {}

// The editor's player borrows none: logged, null.
VORTA_API BC* compLayer_getBCHandle(compLayer*, int flag, int half)
{
    recordArgs("compLayer_getBCHandle", {double(flag), double(half)});
    return nullptr;
}

// The pointer leads into the log's own buffer, so the caller must copy the text before the next
// logged call or a clear.
VORTA_API const char* recordingengine_log() { return callLog().c_str(); }
// Empties the text only. Scripted answers, the vocoder count and the handle counters keep their
// values.
VORTA_API void recordingengine_clear() { callLog().clear(); }
// Sets what the composition's getters answer for the selector (0 to 15).
VORTA_API void recordingengine_answer(int n, double value)
{
    // Selectors outside the table are ignored, matching the getters, which answer 0 for them. An
    // answer stays until it is set again.
    if (n >= 0 && n < 16)
        answers[n] = value;
}

VORTA_API int clPart_setI(clPart* part, int index, int, int, int value)
{
    // The two arguments between index and value are dropped, so a test cannot see them. The float
    // setter and the layer setters below do the same.
    record("clPart_setI", part, index, value);
    return 0;
}
VORTA_API int clPart_setf(clPart* part, int index, int, int, float value)
{
    record("clPart_setf", part, index, value);
    return 0;
}
VORTA_API int clPart_partmutlo(clPart* part)
{
    // Locking is only logged, with 0 for index and value. Nothing is really locked, so a test
    // checks the order of the lines and not the exclusion.
    record("clPart_partmutlo", part, 0, 0);
    return 0;
}
VORTA_API int clPart_partmutun(clPart* part)
{
    record("clPart_partmutun", part, 0, 0);
    return 0;
}
VORTA_API int clLayer_setint(clLayer* layer, int index, int, int, int value)
{
    record("clLayer_setint", layer, index, value);
    return 0;
}
VORTA_API int clLayer_setFloat(clLayer* layer, int index, int, int, float value)
{
    record("clLayer_setFloat", layer, index, value);
    return 0;
}
VORTA_API void compLayer_setLayerStreamInfoNoIndex(clLayer* layer, clStreamInfo* info)
{
    record("compLayer_setLayerStreamInfoNoIndex", layer, 0, double(reinterpret_cast<std::uintptr_t>(info)));
}

// Vocoders: made-up handles from 7000001 on; making and deleting them is
// counted (recordingengine_vocoders: those alive), the rest logged.
namespace {
// Goes up with each creation and down with each deletion of a non-null handle. Handles are not
// checked, so deleting one twice shows up as a count that is too low.
int vocodersAlive = 0;
std::uintptr_t nextVocoder = 7000000;
} // namespace
VORTA_API compVocoder* compVocoder_create(void)
{
    ++vocodersAlive;
    return reinterpret_cast<compVocoder*>(++nextVocoder);
}
VORTA_API int compVocoder_delete(compVocoder* vocoder)
{
    // Deleting null leaves the count as it is.
    if (vocoder)
        --vocodersAlive;
    return 0;
}
VORTA_API int recordingengine_vocoders(void) { return vocodersAlive; }
VORTA_API int compVocoder_setMode(compVocoder* vocoder, int mode)
{
    // The mode takes the index field, so the line ends in a 0 that carries no meaning: mode 1 on
    // the first vocoder reads "compVocoder_setMode 7000001 1 0".
    record("compVocoder_setMode", vocoder, mode, 0);
    return 0;
}
VORTA_API int compVocoder_setParamF(compVocoder* vocoder, int row, int column, float value)
{
    // Row and column are the item's page and its place on the page. The 15 digits show the exact
    // float that was sent.
    recordArgs("compVocoder_setParamF", {double(address(vocoder)), double(row), double(column), double(value)});
    return 0;
}
VORTA_API int compVocoder_setParamI(compVocoder* vocoder, int row, int column, int value)
{
    recordArgs("compVocoder_setParamI", {double(address(vocoder)), double(row), double(column), double(value)});
    return 0;
}
VORTA_API int compVocoder_setEnabled(compVocoder* vocoder, int enabled)
{
    record("compVocoder_setEnabled", vocoder, enabled, 0);
    return 0;
}
VORTA_API int SC_setPtr(SC* sc, int kind, int ignored, void* pointer)
{
    // The system and the pointer are both written as numbers, so a test can check which vocoder
    // went to which system.
    recordArgs("SC_setPtr", {double(address(sc)), double(kind), double(ignored), double(address(pointer))});
    return 0;
}
VORTA_API int compLayer_partAboutToDelete(clPart* part)
{
    recordArgs("compLayer_partAboutToDelete", {double(address(part))});
    return 0;
}
VORTA_API int clPart_setcompVocoder(clPart* part, compVocoder* vocoder)
{
    // A null vocoder is logged as 0, which is how a test recognises that a part's vocoder was
    // taken off.
    recordArgs("clPart_setcompVocoder", {double(address(part)), double(address(vocoder))});
    return 0;
}

// One stream object; its tempo-mode values are counted, not logged.
VORTA_API clStreamInfo* clStreamInfo_Create(void)
{
    // Only the address of this byte is used. Every caller gets the same non-null stream, which is
    // why deleting it does nothing.
    static char stream;
    return reinterpret_cast<clStreamInfo*>(&stream);
}
VORTA_API int clStreamInfo_Delete(clStreamInfo*) { return 0; }
VORTA_API convs* clStreamInfo_getConvHandle(clStreamInfo*) { return nullptr; }
VORTA_API int clStreamInfo_SetParam_Double(clStreamInfo* info, int index, double value)
{
    record("clStreamInfo_SetParam_Double", info, index, value);
    return 0;
}
VORTA_API int clStreamInfo_SetParam_Int(clStreamInfo* info, int index, int value)
{
    record("clStreamInfo_SetParam_Int", info, index, value);
    return 0;
}
VORTA_API int clStreamInfo_SetParam_TempoMode_Double(clStreamInfo*, int, int, double) { return 0; }
VORTA_API int clStreamInfo_SetParam_TempoMode_Int(clStreamInfo*, int, int, int) { return 0; }
VORTA_API int clStreamInfo_updated(int)
{
    // The call has no stream, so the handle field reads 0. The number it was given is not logged.
    record("clStreamInfo_updated", static_cast<clStreamInfo*>(nullptr), 0, 0);
    return 0;
}

// Analyzers: made-up handles from 8000001 on, made and deleted unlogged
// (every document makes one); their other calls are logged. A
// part's pass answers as scripted (recordingengine_analysis): the results
// the pass ends with, or -1 for the part handle that is to fail; an
// unscripted part ends at once without results.
namespace {
std::uintptr_t nextAnalyzer = 8000000;
// The handle of the part whose pass is to fail. While it is 0, only a null part matches it.
std::uintptr_t failingPart = 0;
// The script stays in place for later passes, while passResults below holds what the current pass
// has delivered.
std::vector<std::pair<unsigned, unsigned>> scriptedResults;
std::vector<std::pair<unsigned, unsigned>> passResults;
} // namespace
VORTA_API companalyzer* compAnalyzer_create(int) { return reinterpret_cast<companalyzer*>(++nextAnalyzer); }
VORTA_API int compAnalyzer_delete(companalyzer*) { return 0; }
VORTA_API int compAnalyzer_reset(companalyzer* analyzer)
{
    recordArgs("compAnalyzer_reset", {double(address(analyzer))});
    return 0;
}
VORTA_API void recordingengine_analysis(std::uintptr_t failing, const unsigned* results, int count)
{
    failingPart = failing;
    scriptedResults.clear();
    // The array holds count pairs laid out flat, so it needs 2 * count numbers: 10, 20, 30, 40
    // with a count of 2 become (10, 20) and (30, 40). They are copied, so the caller's array may
    // go afterwards.
    for (int i = 0; i < count; ++i)
        scriptedResults.emplace_back(results[2 * i], results[2 * i + 1]);
}
VORTA_API int compAnalyzer_inputClPart_reset(companalyzer*, clPart* part)
{
    recordArgs("compAnalyzer_inputClPart_reset", {double(address(part))});
    // Each pass starts without results. A pass that then fails reports a count of 0 and not the
    // results of the part before it.
    passResults.clear();
    return 0;
}
VORTA_API int compAnalyzer_inputClPart(companalyzer*, clPart* part)
{
    // Returns before the script is applied, so the results stay as the reset left them.
    if (address(part) == failingPart)
        return -1;
    // The whole script arrives in one call, and every part that does not fail gets the same
    // results.
    passResults = scriptedResults;
    return 0;
}
VORTA_API int compAnalyzer_setParamF(companalyzer* analyzer, int index, int, float value)
{
    recordArgs("compAnalyzer_setParamF", {double(address(analyzer)), double(index), double(value)});
    return 0;
}
VORTA_API int compAnalyzer_setParamInt(companalyzer* analyzer, int index, int, int value)
{
    recordArgs("compAnalyzer_setParamInt", {double(address(analyzer)), double(index), double(value)});
    return 0;
}
VORTA_API int compAnalyzer_getCount(companalyzer*) { return int(passResults.size()); }
VORTA_API unsigned compAnalyzer_getParamUInt(companalyzer*, int list, int index)
{
    // An index outside the results answers 0, so a caller that needs to tell this from a real 0
    // has to ask for the count.
    if (index < 0 || index >= int(passResults.size()))
        return 0;
    // List 0 gives the first number of the pair, and any other list gives the second.
    return list == 0 ? passResults[std::size_t(index)].first : passResults[std::size_t(index)].second;
}

} // extern "C"
