// The audio fixtures of scripts/make-test-audio (ffmpeg and lame), generated
// once per test program into a folder under the test's HOME.
#pragma once

#include <cstdlib>
#include <string>

namespace generatedaudio {

// The path of the generated file of that name; empty when the generation
// failed.
inline std::string path(const std::string& name)
{
    static const std::string folder = [] {
        const std::string dir = std::string(std::getenv("HOME")) + "/generated-audio";
        const std::string command = std::string(ZEMBRIO_SOURCE_DIR) + "/scripts/make-test-audio '" + dir + "'";
        return std::system(command.c_str()) == 0 ? dir : std::string();
    }();
    return folder.empty() ? std::string() : folder + "/" + name;
}

} // namespace generatedaudio
