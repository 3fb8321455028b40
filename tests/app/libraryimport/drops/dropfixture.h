// The state the drop and import tests start from: one empty library, the
// settings, the interface task queue, WAV as the one audio type and the
// recording stand-in engine; and small trees of files below HOME.
#pragma once

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "app/library/playlistfiles.h"
#include "model/bridge/filemod.h"
#include "platform/thread.h"
#include "tests/app/library/librarytest.h"
#include "tests/support/vorta_standin.h"
#include "tests/support/wavefile.h"
#include "app/system/threadsuiclass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

class DropFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.emplace();
        freshProgram();
        Globals::Prefs->InitPrefs();
        Globals::LastImportPlaylist = Globals::Newlastimportplaylist();
        Globals::threadsuip = platform::New<threadsuiclass>();
        filemod::fileExtensionsmac = {QStringLiteral("wav")};
        Globals::StopFileImportThread = false;
        root = emptyFolder(QStringLiteral("drops"))->NativePath();
    }
    void TearDown() override
    {
        Globals::StopFileImportThread = false;
        Globals::threadsuip = nullptr;
        filemod::fileExtensionsmac.clear();
        tabmodule::libraries().clear();
        Globals::LastImportPlaylist = nullptr;
        Globals::MasterPlaylist = nullptr;
        engine.reset();
    }

    QString at(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    platform::Ref<platform::FolderItem> item(const QString& relative) const
    {
        return platform::New<platform::FolderItem>(at(relative));
    }
    // A short WAV file at the path below the tree, its folders made.
    void wave(const QString& relative) const
    {
        QDir().mkpath(QFileInfo(at(relative)).path());
        writeWave16(at(relative).toStdString(), 441, 44100, [](std::uint32_t i) {
            const auto v = std::int16_t((i % 50) * 200);
            return std::pair{v, v};
        });
    }
    void text(const QString& relative) const
    {
        QDir().mkpath(QFileInfo(at(relative)).path());
        writeFile(at(relative), "not audio");
    }
    bool inLibrary(const QString& relative) const
    {
        return tabmodule::trackdict()->HasKey(platform::FolderItem(at(relative)).URLPath());
    }

    // The messages posted and not yet performed, as (kind, flag, number).
    struct Posted {
        std::int64_t kind;
        bool flag;
        std::int64_t number;
        bool operator==(const Posted&) const = default;
        friend void PrintTo(const Posted& p, std::ostream* os)
        {
            *os << "{" << p.kind << ", " << p.flag << ", " << p.number << "}";
        }
    };
    static std::vector<Posted> posted()
    {
        std::vector<Posted> out;
        for (const platform::Ref<threadsuiclassitem>& item : Globals::threadsuip->pending())
            out.push_back({item->index, item->bval, item->ival});
        return out;
    }

    // Runs the body on a cooperative thread; when it has not ended within
    // the limit, asks it to stop, waits for it and answers false.
    static bool runBounded(const std::function<void()>& body, int limitMs = 10000)
    {
        class Worker : public platform::Thread {
        public:
            std::function<void()> job;

        protected:
            void Event_Run() override { job(); }
        };
        auto worker = platform::New<Worker>();
        worker->job = body;
        worker->Run();
        bool ended = true;
        for (int waited = 0; worker->State() != platform::ThreadState::NotRunning; ++waited) {
            if (waited == limitMs) {
                ended = false;
                Globals::StopFileImportThread = true;
            }
            platform::SleepYielding(1);
        }
        return ended;
    }

    std::optional<VortaStandin> engine;
    QString root;
};
