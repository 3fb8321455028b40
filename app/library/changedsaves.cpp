#include "app/library/changedsaves.h"

#include "app/appobject.h"
#include "app/library/import/fileimportthread.h"
#include "base/records/bmstream.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "platform/memoryblock.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <array>

#include <unordered_map>
#include <vector>

namespace changedsaves {

namespace {

struct Looks {
    bool noted = false;
    std::int64_t last = 0;
    QByteArray database; // digests of the states at the last look
    QByteArray playlists;
    // The parts' digests taken from the files the start-up read, by owner.
    std::unordered_map<const void*, QByteArray> read;
    std::vector<platform::Ref<platform::Object>> owners;
};

Looks& looks()
{
    static Looks state;
    return state;
}

// A part's digest: two 64-bit hashes of different seeds, many times faster
// than a cryptographic digest over the tens of megabytes of a big library;
// the digests are compared only within one run.
QByteArray digestOf(QByteArrayView bytes)
{
    const std::array<std::size_t, 2> hashes{qHashBits(bytes.data(), std::size_t(bytes.size()), 0x5a17),
                                            qHashBits(bytes.data(), std::size_t(bytes.size()), 0x3c9e1)};
    return QByteArray(reinterpret_cast<const char*>(hashes.data()), qsizetype(sizeof(hashes)));
}

// The digest of a state: of its parts' digests in order. With `read` set, a
// part noted from the files takes the digest noted.
QByteArray digest(void (App::*parts)(const StateParts&), bool read)
{
    const Looks& state = looks();
    QCryptographicHash whole(QCryptographicHash::Sha1);
    (app().*parts)([&](const void* owner, const std::function<void(const platform::Ref<bmStream>&)>& write) {
        if (read) {
            if (const auto found = state.read.find(owner); found != state.read.end()) {
                whole.addData(found->second);
                return;
            }
        }
        // The part as its file would hold it: records frame themselves with
        // positions counted from the file's start, after its int16 1.
        const auto image = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
        image->Resizable = true;
        image->writeint16(1);
        write(image);
        image->Finish();
        whole.addData(digestOf(image->data->Bytes()));
    });
    return whole.result();
}

} // namespace

void noteRead(const void* owner, const platform::Ref<bmStream>& stream)
{
    if (!owner || !stream || !stream->data)
        return;
    const QByteArray& block = stream->data->Bytes();
    looks().read[owner] = digestOf(QByteArrayView(block).first(std::min(qsizetype(stream->datasize), block.size())));
}

void keepUntilLoaded(const platform::Ref<platform::Object>& owner) { looks().owners.push_back(owner); }

const void* poolsKey()
{
    static const char key = 0;
    return &key;
}

void noteLoaded()
{
    Looks& state = looks();
    state.noted = true;
    state.last = platform::Ticks();
    state.database = digest(&App::DatabaseParts, true);
    state.playlists = digest(&App::PlaylistsParts, true);
    state.read.clear();
    state.owners.clear();
}

void saveWhenChanged(std::int64_t now)
{
    App& application = app();
    if (!application.LaunchFinished || application.Quitting || (application.fit && !application.fit->done))
        return;
    Looks& state = looks();
    if (state.noted && now - state.last < lookTicks)
        return;
    state.last = now;
    const QByteArray database = digest(&App::DatabaseParts, false);
    const QByteArray playlists = digest(&App::PlaylistsParts, false);
    if (!state.noted) {
        state.noted = true;
        state.database = database;
        state.playlists = playlists;
        return;
    }
    if (database == state.database && playlists == state.playlists)
        return;
    if (playlists != state.playlists) {
        // A playlist file that cannot be written keeps its old version until
        // the next change has them all written again.
        application.WritePlaylists(0);
        state.playlists = playlists;
    }
    if (database != state.database && application.SaveDB(0))
        state.database = database;
    // The settings go with them, last, as at quit: without their file the
    // next start would be a first start and read the factory playlists.
    Globals::Prefs->Write();
}

} // namespace changedsaves
