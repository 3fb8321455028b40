// Helpers of the application's tests: the platform tests' scratch folders and
// files, a bundle of the test's own whose resources a test fills in, fresh
// settings, and the values a test keeps to give them back as it ends.
#pragma once

#include "base/files/packedresources.h"
#include "base/settings/prefs.h"
#include "platform/folderitem.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// An empty folder of that name below HOME, made anew, as a shared item.
inline platform::Ref<platform::FolderItem> emptyFolder(const QString& name)
{
    return platform::New<platform::FolderItem>(scratchFolder(name.toUtf8().constData()).NativePath());
}

// A bundle below HOME: <root>/Zembrio/bin as the executable's folder and
// <root>/Zembrio/Resources beside it, for as long as the object lives. Its
// Frameworks hold a link to the build's engine, for the settings that reach
// the engine as they are read (the MIDI devices). Every bundle of a process
// has a root of its own, and its packed resources file is opened anew: the
// program keeps the listing of every folder it has wrapped and the packed
// file it opened first, which would show a new bundle in the place of an
// earlier one the earlier one's resources.
class TestBundle {
public:
    TestBundle()
    {
        static int made = 0;
        const platform::Ref<platform::FolderItem> root = emptyFolder(QStringLiteral("apps-%1").arg(++made));
        rootPath = root->NativePath();
        imageModul::resourcesstreamfo = nullptr;
        QDir().mkpath(bin());
        QDir().mkpath(resources());
        QDir().mkpath(rootPath + QStringLiteral("/Zembrio/Frameworks"));
        QFile::link(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Frameworks/libvorta.so"),
                    rootPath + QStringLiteral("/Zembrio/Frameworks/libvorta.so"));
        platform::SetExecutableDirectory(bin().toStdString());
    }
    ~TestBundle()
    {
        platform::SetExecutableDirectory({});
        imageModul::resourcesstreamfo = nullptr;
    }
    TestBundle(const TestBundle&) = delete;
    TestBundle& operator=(const TestBundle&) = delete;

    QString bin() const { return rootPath + QStringLiteral("/Zembrio/bin"); }
    QString resources() const { return rootPath + QStringLiteral("/Zembrio/Resources"); }
    // The folder that holds the bundle.
    QString root() const { return rootPath; }

private:
    QString rootPath;
};

// A new settings object with its value dictionaries read from the settings
// folder (empty in a fresh HOME), as Globals::Prefs.
inline void freshSettings()
{
    Globals::Prefs = platform::New<pprefs>();
    Globals::Prefs->InitPrefs();
}

// Keeps what the variables hold now and gives it back to them when it goes,
// the last kept first: a test that changes program-wide variables leaves
// them as it found them, so that the next test in the same process finds
// them as a fresh process has them.
class KeptValues {
public:
    KeptValues() = default;
    KeptValues(const KeptValues&) = delete;
    KeptValues& operator=(const KeptValues&) = delete;
    ~KeptValues()
    {
        for (auto restore = restores.rbegin(); restore != restores.rend(); ++restore)
            (*restore)();
    }

    template <class... T> void keep(T&... variables) { (keepOne(variables), ...); }

private:
    template <class T> void keepOne(T& variable)
    {
        restores.push_back([&variable, saved = variable] { variable = saved; });
    }

    std::vector<std::function<void()>> restores;
};
