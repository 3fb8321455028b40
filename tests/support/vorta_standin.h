// Tests against the recording stand-in engine (vorta_standin/control.h).
// A test program registered with zembrio_use_vorta_standin creates one
// VortaStandin before its first engine call; the application's binding then
// loads the stand-in in place of the engine, and the test reads the calls
// the code under test made. One stand-in serves a whole program: the binding
// keeps the library it loaded first.
#pragma once

#include "platform/softlib.h"
#include "tests/support/vorta_standin/control.h"

#include <string>
#include <string_view>
#include <vector>

class VortaStandin {
public:
    VortaStandin()
    {
        platform::SetExecutableDirectory(VORTA_STANDIN_BIN);
        clear();
    }
    ~VortaStandin() { platform::SetExecutableDirectory({}); }
    VortaStandin(const VortaStandin&) = delete;
    VortaStandin& operator=(const VortaStandin&) = delete;

    // The calls logged since the last clear, in order.
    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        const int count = VORTA(standin_count)();
        for (int i = 0; i < count; ++i)
            lines.emplace_back(VORTA(standin_call)(i));
        return lines;
    }
    // Only the calls of exports whose names start with one of the prefixes.
    std::vector<std::string> calls(std::initializer_list<std::string_view> prefixes) const
    {
        std::vector<std::string> lines;
        for (std::string& line : calls()) {
            for (std::string_view prefix : prefixes) {
                if (line.starts_with(prefix)) {
                    lines.push_back(std::move(line));
                    break;
                }
            }
        }
        return lines;
    }
    void clear() { VORTA(standin_clear)(); }
    // The nth call of the export from now on fails (see control.h).
    void failThrowing(const char* name, int nth) { VORTA(standin_fail)(name, nth, 0); }
    void failEmpty(const char* name, int nth) { VORTA(standin_fail)(name, nth, 1); }
    void result(const char* name, double value) { VORTA(standin_result)(name, value); }
};
