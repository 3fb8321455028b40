// The application's binding of the engine: exports are found by name in a
// library loaded at run time, and a missing library or export fails loudly.

#include <gtest/gtest.h>

#include "platform/softlib.h"
#include "vorta.h"

using platform::FunctionNotFoundException;
using platform::SoftLibrary;

namespace {

const char* const bundleEngine = ZEMBRIO_BUNDLE_DIR "/Frameworks/libvorta.so";

// Runs the call and returns the exception it throws (failing when it throws none).
template <class Call>
FunctionNotFoundException expectNotFound(Call call)
{
    try {
        call();
    } catch (const FunctionNotFoundException& e) {
        return e;
    }
    ADD_FAILURE() << "no FunctionNotFoundException";
    return FunctionNotFoundException("", "");
}

} // namespace

TEST(EngineBinding, BundleEngineStartsListsDevicesAndCloses)
{
    SoftLibrary engine(bundleEngine);
    ASSERT_EQ(VORTA_IN(engine, System_Init)(), 0);
    int count = VORTA_IN(engine, System_GetNumDevices)();
    EXPECT_GE(count, 1) << "the ALSA null device should be listed";
    bool anyOutput = false;
    for (int device = 0; device < count; ++device)
        anyOutput |= *VORTA_IN(engine, System_GetOutputDeviceName)(device) != '\0';
    EXPECT_TRUE(anyOutput);
    // Indices outside the list answer with empty values instead of crashing.
    EXPECT_STREQ(VORTA_IN(engine, System_GetOutputDeviceName)(count), "");
    EXPECT_STREQ(VORTA_IN(engine, System_GetInputDeviceName)(-5), "");
    EXPECT_EQ(VORTA_IN(engine, System_GetOutputDeviceChannelCount)(count + 3), 0);
    EXPECT_FALSE(VORTA_IN(engine, System_GetOutputDeviceIsAsio)(0));
    EXPECT_EQ(VORTA_IN(engine, System_Close)(), 0);
}

TEST(EngineBinding, MissingExportNamesExportAndLibraryAndOthersStillWork)
{
    SoftLibrary engine(PARTIAL_ENGINE);
    EXPECT_EQ(VORTA_IN(engine, System_Init)(), 0);

    FunctionNotFoundException e = expectNotFound([&] { VORTA_IN(engine, System_GetNumDevices)(); });
    EXPECT_EQ(e.function(), "System_GetNumDevices");
    EXPECT_EQ(e.library(), PARTIAL_ENGINE);
    EXPECT_NE(std::string(e.what()).find("System_GetNumDevices"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find(PARTIAL_ENGINE), std::string::npos);

    // A failed look-up is not remembered: it fails again the same way.
    EXPECT_EQ(expectNotFound([&] { VORTA_IN(engine, System_GetNumDevices)(); }).function(),
              "System_GetNumDevices");
    // The exports that exist keep working.
    EXPECT_EQ(VORTA_IN(engine, System_Close)(), 7);
    EXPECT_EQ(VORTA_IN(engine, System_Init)(), 0);
}

TEST(EngineBinding, MissingLibraryThrowsTheSameKind)
{
    const std::string path = std::string(ZEMBRIO_BUNDLE_DIR) + "/nowhere/libvorta.so";
    SoftLibrary engine(path);
    FunctionNotFoundException e = expectNotFound([&] { VORTA_IN(engine, System_Init)(); });
    EXPECT_EQ(e.function(), "System_Init");
    EXPECT_EQ(e.library(), path);
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
}

TEST(EngineBinding, EngineLibraryLiesInFrameworksBesideTheExecutable)
{
    auto expected = (platform::executableDirectory() / ".." / "Frameworks" / "libvorta.so").lexically_normal();
    EXPECT_EQ(platform::engineLibrary().path(), expected);
}
