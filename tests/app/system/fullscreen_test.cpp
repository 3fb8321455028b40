// The full-screen frame file and the main window's settings block.
#include "base/system/macfullscreen.h"
#include "base/settings/mawpreferences.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "base/globals/globalsettings.h"
#include "recordtest.h"
#include "ui/kit/windowmod.h"

#include <QDir>

using platform::New;
using platform::Ref;

namespace {

QString framePath() { return prefmo::GetSettingsFolder(0)->Child(QStringLiteral("macfullscreen.pref"))->NativePath(); }

// Zeroes the frame globals so that values found after a read were put there by it.
void resetFrame()
{
    Globals::IsFullscreen = false;
    macfullscreenmodule::mawleft = macfullscreenmodule::mawtop = 0;
    macfullscreenmodule::mawwidth = macfullscreenmodule::mawheight = 0;
    macfullscreenmodule::mawmaximized = false;
}

// The screen is 23 taller than its available area, which starts below that strip: an available
// height of 745 makes a screen of 768.
void useScreen(int width, int availableWidth, int availableHeight)
{
    windowmod::SetScreenSource([=] {
        return std::vector<windowmod::Screen>{{0, 0, width, availableHeight + 23, 0, 23, availableWidth, availableHeight}};
    });
}

} // namespace

TEST(FullScreenFrame, DefaultsFromTheScreenAndTheFactoryFile)
{
    // With no factory file in the bundle and the user's file removed, the screen is the only
    // source left for the frame.
    TestBundle bundle; // no factory defaults
    QFile::remove(framePath());

    resetFrame();
    // On this small screen the read chooses full screen and leaves the frame's size at zero.
    useScreen(1024, 1024, 745);
    macfullscreenmodule::readfromdisk();
    EXPECT_TRUE(Globals::IsFullscreen);
    EXPECT_EQ(macfullscreenmodule::mawwidth, 0);
    EXPECT_FALSE(macfullscreenmodule::mawmaximized);

    resetFrame();
    // A larger screen gets a window inset by 50 on each side of the available area: 1440 - 100 =
    // 1340 wide and 877 - 100 = 777 high.
    useScreen(1440, 1440, 877);
    macfullscreenmodule::readfromdisk();
    EXPECT_FALSE(Globals::IsFullscreen);
    EXPECT_EQ(macfullscreenmodule::mawleft, 50);
    EXPECT_EQ(macfullscreenmodule::mawtop, 50);
    EXPECT_EQ(macfullscreenmodule::mawwidth, 1340);
    EXPECT_EQ(macfullscreenmodule::mawheight, 777);
    EXPECT_TRUE(macfullscreenmodule::mawmaximized);

    // A factory-default file stands in for a missing one; the next save
    // writes the settings folder's own.
    QDir().mkpath(bundle.resources() + QStringLiteral("/defaults/main/main1"));
    // The layout is a full-screen byte, four 32-bit numbers for left, top, width and height, then
    // a maximized byte.
    writeFile(bundle.resources() + QStringLiteral("/defaults/main/main1/macfullscreen.pref"),
              RecordBytes().i8(1).i32(1).i32(2).i32(3).i32(4).i8(0).bytes);
    resetFrame();
    macfullscreenmodule::readfromdisk();
    EXPECT_TRUE(Globals::IsFullscreen);
    EXPECT_EQ(macfullscreenmodule::mawheight, 4);
    macfullscreenmodule::writetodisk();
    // One byte, four times four bytes and one byte more make 18. The file now exists in the
    // settings folder, although the values came from the bundle.
    EXPECT_EQ(fileBytes(framePath()).size(), 18);

    // A short file reads what it holds and zeros after.
    writeFile(framePath(), RecordBytes().i8(0).i32(-7).bytes);
    // Only the first byte and left are present. No reset precedes this read, so mawtop still holds
    // 2 from the factory file and must be overwritten with zero.
    macfullscreenmodule::readfromdisk();
    EXPECT_EQ(macfullscreenmodule::mawleft, -7);
    EXPECT_EQ(macfullscreenmodule::mawtop, 0);
    EXPECT_FALSE(macfullscreenmodule::mawmaximized);
    // The screen source is program-wide, so it is given up before other tests run.
    windowmod::SetScreenSource({});
}

TEST(MainWindowBlock, TheOwnerFillsAndAppliesTheBlock)
{
    std::vector<std::string> events;
    mawPreferences block;
    // The block owns the file and the owner supplies the values: Write hands this handler the
    // preference store to fill.
    block.Putmaw = [&](const Ref<pprefFile>& prefs) {
        events.push_back("Putmaw");
        prefs->PutDouble(0.7, QStringLiteral("volumeslidervalue0"));
        prefs->pin(8, QStringLiteral("apraterange01"));
        prefs->PutBoolean(true, QStringLiteral("crossfaderfiltermode0"));
    };
    block.Write();
    EXPECT_TRUE(QFile::exists(prefmo::GetSettingsFolder(0)->Child(QStringLiteral("maw Data"))->NativePath()));

    block.GetmawState = [&](const Ref<pprefFile>& prefs) {
        events.push_back("GetmawState");
        EXPECT_EQ(prefs->GetDouble(QStringLiteral("volumeslidervalue0"), -1), 0.7);
        EXPECT_EQ(prefs->gin(QStringLiteral("apraterange01"), 50), 8);
        // This key was never stored, so the caller's fallback of 120 comes back.
        EXPECT_EQ(prefs->gin(QStringLiteral("apraterange21"), 120), 120);
        // Also never stored, yet the result is 0.8 and not the fallback of -1: some keys have a
        // default of their own, which goes before the caller's.
        EXPECT_EQ(prefs->GetDouble(QStringLiteral("masterslidervalue"), -1), 0.8);
    };
    block.Done = [&] { events.push_back("Done"); };
    block.Read();
    // One list collects the calls of both Write and Read, so it also proves that Done comes after
    // the state was applied.
    EXPECT_EQ(events, (std::vector<std::string>{"Putmaw", "GetmawState", "Done"}));
    ASSERT_TRUE(block.Stream);

    // A damaged block gives every key its default; handlers left out are
    // skipped.
    writeFile(prefmo::GetSettingsFolder(0)->Child(QStringLiteral("maw Data"))->NativePath(),
              RecordBytes().i16(1).i32(0).i32(1000).bytes);
    block.Done = nullptr;
    // The earlier handler expects the stored 0.7, so it is replaced. Here the dictionary is empty
    // and the volume still reads 1.0, so that default does not come from the dictionary.
    block.GetmawState = [&](const Ref<pprefFile>& prefs) {
        EXPECT_EQ(prefs->ValueDict->Count(), 0);
        EXPECT_EQ(prefs->GetDouble(QStringLiteral("volumeslidervalue0"), -1), 1.0);
    };
    EXPECT_NO_THROW(block.Read());
}
