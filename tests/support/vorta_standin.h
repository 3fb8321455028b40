// Tests against the recording stand-in engine (vorta_standin/control.h).
// A test program registered with zembrio_use_vorta_standin creates one
// VortaStandin before its first engine call; the application's binding then
// loads the stand-in in place of the engine, and the test reads the calls
// the code under test made. One stand-in serves a whole program: the binding
// keeps the library it loaded first.
//
// VortaStandin::line builds a log line the way the stand-in writes it:
// line("UpdateEffectChainIndex", chain, 0, effect) with handles as pointers.
#pragma once

#include "platform/softlib.h"
#include "tests/support/vorta_standin/control.h"

#include <charconv>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class VortaStandin {
public:
    // The program's folder is the stand-in's while the object lives, and the
    // one it was before (where the skin is found) afterwards.
    VortaStandin() : previousDirectory(platform::executableDirectory())
    {
        platform::SetExecutableDirectory(VORTA_STANDIN_BIN);
        clear();
        forgetFreedUses();
    }
    ~VortaStandin() { platform::SetExecutableDirectory(previousDirectory); }
    VortaStandin(const VortaStandin&) = delete;
    VortaStandin& operator=(const VortaStandin&) = delete;

    // The calls logged since the last clear, in order.
    static std::vector<std::string> calls()
    {
        std::vector<std::string> lines;
        const int count = VORTA(standin_count)();
        for (int i = 0; i < count; ++i)
            lines.emplace_back(VORTA(standin_call)(i));
        return lines;
    }
    // Only the calls of exports whose names start with one of the prefixes.
    static std::vector<std::string> calls(std::initializer_list<std::string_view> prefixes)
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
    static void clear() { VORTA(standin_clear)(); }
    // The calls that passed a handle after it was freed, since the last
    // forgetFreedUses (the constructor starts with none).
    static std::vector<std::string> freedUses()
    {
        std::vector<std::string> lines;
        const int count = VORTA(standin_freed_use_count)();
        for (int i = 0; i < count; ++i)
            lines.emplace_back(VORTA(standin_freed_use)(i));
        return lines;
    }
    static void forgetFreedUses() { VORTA(standin_forget_freed_uses)(); }
    // The nth call of the export from now on fails (see control.h).
    static void failThrowing(const char* name, int nth) { VORTA(standin_fail)(name, nth, 0); }
    static void failEmpty(const char* name, int nth) { VORTA(standin_fail)(name, nth, 1); }
    static void result(const char* name, double value) { VORTA(standin_result)(name, value); }
    // The result of the calls whose first integer argument is key.
    static void resultAt(const char* name, long long key, double value) { VORTA(standin_result_at)(name, key, value); }
    // The text a text export answers to the calls whose first integer
    // argument is key.
    static void text(const char* name, long long key, const char* value) { VORTA(standin_text)(name, key, value); }
    // Values for the out-parameters of one later call of the export.
    static void output(const char* name, std::initializer_list<double> values)
    {
        const std::vector<double> copy(values);
        VORTA(standin_output)(name, copy.data(), int(copy.size()));
    }

    // One argument as the log writes it.
    static std::string arg(const void* handle)
    {
        if (handle == nullptr)
            return "null";
        const int id = VORTA(standin_handle)(handle);
        return id == 0 ? "ptr" : "#" + std::to_string(id);
    }
    static std::string arg(std::nullptr_t) { return "null"; }
    static std::string arg(bool value) { return value ? "true" : "false"; }
    static std::string arg(const char* text) { return "\"" + std::string(text) + "\""; }
    template <class T>
        requires std::is_arithmetic_v<T>
    static std::string arg(T value)
    {
        char buffer[64];
        auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    }

    template <class... Args>
    static std::string line(const char* name, const Args&... args)
    {
        std::string text = std::string(name) + "(";
        bool first = true;
        ((text += (first ? "" : ", ") + arg(args), first = false), ...);
        return text + ")";
    }

private:
    std::filesystem::path previousDirectory;
};

// The stand-in loaded in place of the engine for the rest of the program,
// before a window is built on it; the program's own folder (where the skin
// is found) is given back afterwards.
struct VortaStandinLoaded {
    VortaStandinLoaded()
    {
        const std::filesystem::path bundle = platform::executableDirectory();
        {
            VortaStandin engine;
            VortaStandin::clear();
        }
        platform::SetExecutableDirectory(bundle);
    }
};
