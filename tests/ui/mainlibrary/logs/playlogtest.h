// What the play-log tests share: a temporary logging folder with logging to
// disk on, an empty recently-played list and no play-log session, the locale
// pinned to British English (short time "21:07"), plays recorded through the
// main window's own recording, and the day files read back as lines.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/settings/loggingmodule.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/date.h"
#include "platform/folderitem.h"
#include "model/library/logmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/main/maw.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace playlogtest {

// Saves and restores what the play logs read and write.
class Environment {
public:
    Environment()
        : savedLocale(QLocale()), savedRecent(Globals::RecentlyPlayed), savedLogToDisk(LoggingModule::LogToDiskvalue),
          savedFolder(LoggingModule::LoggingFolder), savedSessions(LogModule::SessionLog),
          savedSessionDates(LogModule::SessionDates), savedSessionLogDates(LogModule::SessionLogDates)
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Globals::RecentlyPlayed = Module2::NewLockedPlaylist(QStringLiteral("Play Log"));
        LogModule::SessionLog.clear();
        LogModule::SessionDates.clear();
        LogModule::SessionLogDates.clear();
        LoggingModule::LogToDiskvalue = true;
        LoggingModule::LoggingFolder = platform::New<platform::FolderItem>(logging.path());
    }
    ~Environment()
    {
        QLocale::setDefault(savedLocale);
        Globals::RecentlyPlayed = savedRecent;
        LoggingModule::LogToDiskvalue = savedLogToDisk;
        LoggingModule::LoggingFolder = savedFolder;
        LogModule::SessionLog = savedSessions;
        LogModule::SessionDates = savedSessionDates;
        LogModule::SessionLogDates = savedSessionLogDates;
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // A new entry of a new song with these tags.
    static platform::Ref<plit> track(const QString& artist, const QString& title)
    {
        auto song = platform::New<Song>();
        song->SetTitle(title);
        song->artist(artist);
        return platform::New<plit>(song);
    }
    // A counted play of the track at that date, as a deck's play log records it.
    static platform::Ref<plit> play(const QString& artist, const QString& title,
                                    const std::optional<platform::Date>& at)
    {
        const platform::Ref<plit> entry = track(artist, title);
        maw::AddToRecentPlit(entry, at);
        return entry;
    }

    // The window's library list shows the playlist, loading as it does once
    // the window is shown.
    static void showInLibraryList(const platform::Ref<plitli>& playlist)
    {
        mawra::tlist->lockload[0] = 0;
        mawra::tlist->LoadPlaylist(platform::New<plitlivie>(playlist), -1);
    }

    QString playLogFolder() const { return logging.path() + QStringLiteral("/Zembrio Playlogs"); }
    QString dayFile(const QString& name) const { return playLogFolder() + QLatin1Char('/') + name; }
    // The day file's bytes; none when it does not exist.
    std::optional<QByteArray> bytes(const QString& name) const
    {
        QFile file(dayFile(name));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }
    // Its lines, each ended by a line feed; a missing file has none.
    QStringList lines(const QString& name) const
    {
        const QString text = QString::fromUtf8(bytes(name).value_or(QByteArray()));
        if (text.isEmpty())
            return {};
        EXPECT_TRUE(text.endsWith(QLatin1Char('\n'))) << "every line ends";
        QStringList out = text.split(QLatin1Char('\n'));
        out.removeLast();
        return out;
    }
    void writeDayFile(const QString& name, const QByteArray& content) const
    {
        QDir().mkpath(playLogFolder());
        QFile file(dayFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The names at the top of the logging folder.
    QStringList everything() const
    {
        QStringList out;
        for (const QFileInfo& info : QDir(logging.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            out << info.fileName();
        return out;
    }

    QTemporaryDir logging;

private:
    QLocale savedLocale;
    platform::Ref<plitli> savedRecent;
    bool savedLogToDisk;
    platform::Ref<platform::FolderItem> savedFolder;
    QList<platform::Ref<plitli>> savedSessions;
    QList<platform::Ref<SessionDateClass>> savedSessionDates;
    QList<platform::Ref<SessionDateClass>> savedSessionLogDates;
};

} // namespace playlogtest
