// A stand-in engine library for the part binding tests: it answers the
// part, layer and pair exports by writing each call into a log, one line
// each ("clPart_setf <handle> <index> <value>"), which the test reads back
// through recordingengine_log. Handles are never dereferenced.
#include "vorta.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

std::string& callLog()
{
    static std::string log;
    return log;
}

template <class Handle>
void record(const char* name, Handle* handle, int index, double value)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s %ju %d %g\n", name, std::uintmax_t(reinterpret_cast<std::uintptr_t>(handle)),
                  index, value);
    callLog() += line;
}

} // namespace

extern "C" {

VORTA_API const char* recordingengine_log() { return callLog().c_str(); }
VORTA_API void recordingengine_clear() { callLog().clear(); }

VORTA_API int clPart_setI(clPart* part, int index, int, int, int value)
{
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

// One stream object; its tempo-mode values are counted, not logged.
VORTA_API clStreamInfo* clStreamInfo_Create(void)
{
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
    record("clStreamInfo_updated", static_cast<clStreamInfo*>(nullptr), 0, 0);
    return 0;
}

} // extern "C"
