// Helpers of the tests of the settings sections kept in section files of
// their own: a clean settings folder, the bytes of its files, and section
// files written by hand.
#pragma once

#include "base/records/bmstream.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "settingstest.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <functional>

// Empties the settings folder, so that each test starts without settings
// files.
inline void clearSettingsFolder()
{
    QDir folder(settingsFolder());
    folder.removeRecursively();
    QDir().mkpath(settingsFolder());
}

// A start's settings object with empty value dictionaries and an empty
// store, over an empty settings folder.
inline void freshSectionSettings()
{
    useScreen(1440, 900);
    app().AfterActivate();
    Globals::Prefs->InitPrefs();
    Globals::Prefs->st = platform::New<pprefFile>();
    clearSettingsFolder();
}

// The bytes of a section file whose records the body writes: the int16 1,
// then the records (whose headers hold positions in the file).
inline QByteArray sectionBytes(const std::function<void(const platform::Ref<bmStream>&)>& body)
{
    auto stream = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
    stream->Resizable = true;
    stream->writeint16(1);
    body(stream);
    stream->Finish();
    return stream->data->Bytes();
}

inline QByteArray le32(std::int64_t value)
{
    QByteArray bytes(4, 0);
    qToLittleEndian(std::int32_t(value), bytes.data());
    return bytes;
}

inline QByteArray settingsBytes(const QString& name) { return fileBytes(settingsFile(name)); }

// The visible file names of a folder of the settings folder, in name order.
inline QStringList groupFiles(const QString& group)
{
    return QDir(settingsFile(group)).entryList(QDir::Files, QDir::Name);
}

// A section file of whatever the body writes, after the int16 1.
inline void writeSection(const QString& name, const std::function<void(const platform::Ref<bmStream>&)>& body)
{
    const platform::Ref<pprefFileSt> file = writers::prefFileOpen(QString(), name, 0, 0);
    ASSERT_TRUE(file);
    body(file->stbm());
    ASSERT_TRUE(file->Close());
}

// Puts a non-empty folder where the file `name` of the settings folder (or
// of a group) would go, so that a new version of that file cannot be put in
// place: the tests run as any user, root included, whom file modes do not
// stop.
inline void blockFile(const QString& path)
{
    QDir().mkpath(path);
    writeFile(path + QStringLiteral("/keep"), "x");
}
