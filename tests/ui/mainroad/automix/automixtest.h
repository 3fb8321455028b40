// The automatic mix's fixture: the main window's decks as the construction
// leaves them (deckstest), the main playlist as the real main playlist list
// (which keeps the rows on air in place), and the bundle's engine library
// without a sound system, so that the decks really open generated WAV files
// while the test says which deck plays. Every start, stop and cue of a main
// deck is written down, with the deck's number.
#pragma once

#include "tests/ui/mainwindow/deckstest.h"

#include "model/files/filelookup.h"
#include "base/settings/prefmo.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/songs/dcst.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "platform/softlib.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "model/library/tabmodule.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/views/specialplaylists.h"
#include "vorta.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <string>
#include <vector>

namespace automixtest {

using platform::New;
using platform::Ref;

// The main playlist list, whose rows on air can be held in place as a test
// says (as they are while decks play or a transition is near): the rows a
// failed load's report would drop stay.
class LockingList : public sublistsc {
public:
    std::int64_t LockedRow() const override { return lockedRows >= 0 ? lockedRows : sublistsc::LockedRow(); }
    std::int64_t lockedRows = -1;
};

class Fixture : public deckstest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        deckstest::Fixture::SetUp();
        savedSettings = {Globals::RealtimeAutolistval, Globals::ProtectActiveDeck};
        savedAfterStop = prefmo::afterplayliststop;
        Globals::RealtimeAutolistval = false;
        Globals::ProtectActiveDeck = false;
        prefmo::afterplayliststop = 0;
        dcst::Init();
        tabmodule::libraries() = {New<plitLibrary>()};
        tabmodule::curlib = 0;
        Globals::PlaylistTrackDict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
        Globals::itunesiddict = New<platform::Dictionary>();
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        filemod::FailCount = 0;
        filemod::failedFiles.clear();
        // The default transition the main playlist's transitions come from:
        // a 1 s crossfade.
        auto crossfade = New<fadtem>();
        crossfade->name = QStringLiteral("X-fade 1s");
        crossfade->FadeInMS = 1000;
        crossfade->FadeOutMS = 1000;
        crossfade->OffsetMS = -1000;
        savedDefaultFade = MoreGlobals::DefaultFadeval;
        MoreGlobals::DefaultFadeval = crossfade;
        system = silentengine::open("zembrio-automix-test", 44100);
        ASSERT_NE(system, nullptr);
        // The transition players are plain players in the window: none of
        // a main deck's handlers.
        for (const Ref<deckstest::Deck>& preview : previews)
            preview->events = {};
        for (std::size_t d = 0; d < 2; ++d) {
            deckstest::Deck* raw = decks[d].get();
            pplaEvents& e = decks[d]->events;
            const auto started = e.PrePlayEvent;
            e.PrePlayEvent = [this, raw, started, d] {
                raw->playing = true;
                note("play", d);
                started();
            };
            e.PlayerPaused = [this, raw, d] {
                raw->playing = false;
                note("stop", d);
            };
            e.Cued = [this, d] { note("cue", d); };
        }
    }
    void TearDown() override
    {
        for (const Ref<deckstest::Deck>& deck : {decks[0], decks[1], previews[0], previews[1]}) {
            deck->playing = false;
            deck->events = {};
            deck->Reset(false);
            deck->list = nullptr;
        }
        if (sub)
            sub->preparetoClose();
        if (sub)
            sub->transiResetList = nullptr;
        sub = nullptr;
        silentengine::close(system);
        filemod::fileExtensionsmac = savedExtensions;
        MoreGlobals::DefaultFadeval = savedDefaultFade;
        prefmo::afterplayliststop = savedAfterStop;
        Globals::RealtimeAutolistval = savedSettings[0];
        Globals::ProtectActiveDeck = savedSettings[1];
        deckstest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // A tone in the test's home folder, written once per name: 8 s for a
    // name that starts with "long", else 2 s.
    static QString toneFile(const QString& name)
    {
        const QString path = QDir::home().filePath(name + QStringLiteral(".wav"));
        const std::uint32_t seconds = name.startsWith(QStringLiteral("long")) ? 8 : 2;
        if (!QFile::exists(path))
            writeWave16(path.toStdString(), seconds * 44100, 44100, [](std::uint32_t i) {
                const auto v = std::int16_t(std::lround(8000 * std::sin(2 * M_PI * 440 * i / 44100.0)));
                return std::pair{v, v};
            });
        return path;
    }

    // A file named as audio that holds none; a fresh one each time, so
    // that no decoder met it before.
    static QString damagedFile()
    {
        static int made = 0;
        const QString path = QDir::home().filePath(QStringLiteral("damaged-%1.wav").arg(++made));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(4096, 'x'));
        return path;
    }

    // The main playlist of these entries, "missing" naming one whose file is
    // not there, "damaged" one whose file holds no audio and a name that
    // starts with "text" a text entry; every entry a song of its own,
    // numbered from 1.
    void makePlaylist(const QStringList& names)
    {
        auto playlist = New<plitli>();
        entries.clear();
        for (const QString& name : names) {
            auto song = New<Song>();
            song->LibraryUniqueID = std::int64_t(entries.size()) + 1;
            song->SetTitle(name);
            const QString path = name == QStringLiteral("missing")   ? QDir::home().filePath(QStringLiteral("gone/missing.wav"))
                                 : name == QStringLiteral("damaged") ? damagedFile()
                                                                     : toneFile(name);
            song->path(New<platform::FolderItem>(path)->URLPath());
            if (name.startsWith(QStringLiteral("text")))
                song->Action = 2;
            entries.push_back(New<plit>(song));
            playlist->itemvalue.append(entries.back());
        }
        if (!sub) {
            subHost = New<plistertsyd>();
            subHost->bounder(10, 420, 400, 160);
            subHost->AddTo(canvas, 10, 420);
            sub = New<LockingList>();
            sub->Construct();
            subHost->SetItem(sub);
            sub->transiResetList = New<ttransiResetList>(sub);
        }
        for (const Ref<deckstest::Deck>& player : {decks[0], decks[1], previews[0], previews[1]})
            player->list = sub;
        sub->rTopRow = 0;
        sub->lockedRows = -1;
        sub->LoadPlaylist(New<plitlivie>(playlist), -1);
        mawra::sublist = sub;
    }

    // Opens the entry on the deck as a load would.
    void preload(std::size_t deck, const Ref<::plit>& entry)
    {
        const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        // A deck lets go of what it holds before it opens another file.
        if (decks[deck]->HasContent())
            decks[deck]->Reset(false);
        decks[deck]->OpenFile(file, entry, nullptr);
        ASSERT_TRUE(decks[deck]->HasContent());
    }

    // Starts a loaded deck for real, so that the engine's state and the
    // deck's agree (a stopped engine player would be cued again when its
    // decoding ends); false only marks it stopped.
    void setPlaying(std::size_t deck, bool playing)
    {
        if (playing && !decks[deck]->playing)
            decks[deck]->Play();
        decks[deck]->playing = playing;
    }

    // Empties the main playlist.
    void emptyPlaylist() { sub->LoadPlaylist(New<plitlivie>(New<plitli>()), -1); }

    // The titles of the main playlist's rows, in order.
    QStringList rows() const
    {
        QStringList titles;
        for (std::int64_t r = 0; r < sub->ListCount(); ++r)
            titles << sub->plit(r)->oso->titlevalue;
        return titles;
    }
    // The title a deck holds, "-" for none.
    QString on(std::size_t deck) const
    {
        const Ref<::plit>& entry = decks[deck]->TheItem;
        return decks[deck]->HasContent() && entry ? entry->oso->titlevalue : QStringLiteral("-");
    }

    void note(const char* what, std::size_t deck) { transport << QStringLiteral("%1 %2").arg(what).arg(deck); }

    SC* system = nullptr;
    Ref<fadtem> savedDefaultFade;
    Ref<LockingList> sub;
    Ref<plistertsyd> subHost;
    std::vector<Ref<::plit>> entries;
    QStringList transport;
    std::array<bool, 2> savedSettings{};
    std::int64_t savedAfterStop = 0;
    QStringList savedExtensions;
};

} // namespace automixtest
