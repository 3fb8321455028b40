// Helpers of the settings tests: a screen for the built-in defaults that
// depend on it, the settings folder, folder items below HOME, the running
// version, and runs of the program's start-up and quitting in processes of
// their own, so that every start begins with the program's initial globals
// as a real start does.
#pragma once

#include "app/appobject.h"
#include "app/settings/prefmo.h"
#include "apptest.h"
#include "ui/kit/windowmod.h"

#include <QString>

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// One screen of that size for everything that asks for the current screen.
inline void useScreen(int width, int height)
{
    windowmod::SetScreenSource([width, height] {
        return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, height - 25}};
    });
}

// The settings folder of the running version (made when missing).
inline QString settingsFolder() { return prefmo::GetSettingsFolder(0)->NativePath(); }
inline QString settingsFile(const QString& name) { return settingsFolder() + QLatin1Char('/') + name; }

// A folder item for that name below HOME (not made).
inline platform::Ref<platform::FolderItem> homeFolderItem(const QString& name)
{
    return platform::New<platform::FolderItem>(QDir::homePath() + QLatin1Char('/') + name);
}

// The running version for the time of a test.
struct RunningVersion {
    explicit RunningVersion(prefmo::VersionNumbers version) : saved(prefmo::runningVersion)
    {
        prefmo::runningVersion = version;
    }
    ~RunningVersion() { prefmo::runningVersion = saved; }
    prefmo::VersionNumbers saved;
};

// Runs the body in a child process that starts from the globals as they are
// now, and fails the test when any expectation in it failed or it ended
// otherwise than by returning. The child's failures are printed as it goes.
inline void inFreshProcess(const char* what, const std::function<void()>& body)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int status = 0;
        try {
            body();
            status = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::printf("%s: exception: %s\n", what, e.what());
            status = 2;
        }
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << " failed in its process";
}

// The start-up steps that read the settings: activation, the first stage
// (with the factory defaults set when the user's settings cannot be read)
// and, once the settings are applied and the song database and the
// playlists would be loaded, the second.
inline void startUp()
{
    app().AfterActivate();
    app().AfterRestore();
    prefmo::UpdateValues(0);
    app().ReadSettingsRest();
}
