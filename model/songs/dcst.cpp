#include "model/songs/dcst.h"

#include "base/records/dictrecords.h"
#include "base/records/records.h"
#include "base/settings/preffilest.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/thread.h"
#include "model/library/tabmodule.h"

#include <unordered_set>

using platform::Dictionary;
using platform::Ref;

namespace dcst {

namespace {

Ref<Dictionary> emptyPool()
{
    auto pool = platform::New<Dictionary>();
    pool->SetValue(QString(), 0);
    return pool;
}

std::array<Ref<Dictionary>, PoolCount> emptyPools()
{
    ++detail::poolsGeneration;
    std::array<Ref<Dictionary>, PoolCount> pools;
    for (Ref<Dictionary>& p : pools)
        p = emptyPool();
    return pools;
}

} // namespace

// Songs made before the song database is loaded find empty pools rather
// than none.
std::array<Ref<Dictionary>, PoolCount> dicts = emptyPools();
std::array<int, ColumnCount> columnremap{};

namespace {

const Ref<Dictionary>& pool(int number) { return platform::At(dicts, number); }

// Gives the song, for each pool, the index its text has in the new pools.
void renumber(Song& song, const std::array<Ref<Dictionary>, PoolCount>& old)
{
    for (int p = 0; p < PoolCount; ++p) {
        std::uint32_t& index = song.dictn[p];
        if (index < old[p]->Count())
            index = set(p, old[p]->Key(index).StringValue());
        else
            index = 0;
    }
}

} // namespace

std::uint32_t set(int number, const QString& text)
{
    if (text.isEmpty())
        return 0;
    const Ref<Dictionary>& texts = pool(number);
    const platform::Variant found = texts->Lookup(text, platform::Variant());
    if (!found.IsNull())
        return std::uint32_t(found.IntegerValue());
    const auto index = std::uint32_t(texts->Count());
    texts->SetValue(text, std::int64_t(index));
    return index;
}

QString get(int number, std::int64_t index)
{
    const Ref<Dictionary>& texts = pool(number);
    if (index <= 0 || index >= texts->Count())
        return {};
    return texts->Key(index).StringValue();
}

QString get(int number, const Song& song) { return get(number, std::int64_t(platform::At(song.dictn, number))); }

QString getn(int number, std::uint32_t index) { return get(number, std::int64_t(index)); }

void Init()
{
    dicts = emptyPools();
    Load();
}

void Load()
{
    columnremap.fill(-1);
    static constexpr std::pair<int, int> mapped[] = {
        {16, 1}, {17, 2}, {3, 3},   {9, 5},   {10, 4},  {6, 6},   {5, 8},   {11, 7},  {33, 12},
        {34, 13}, {41, 14}, {42, 15}, {43, 16}, {44, 17}, {45, 18}, {46, 19}, {49, 24}, {48, 23}};
    for (const auto& [column, number] : mapped)
        columnremap[column] = number;
}

namespace {

const QString poolsFile = QStringLiteral("songs dict");
// The value kind of a keys-only dictionary record: a text's index is its
// position.
constexpr std::int64_t keysOnly = 7;

} // namespace

void read()
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), poolsFile, 1, 0);
    Init();
    if (!file)
        return;
    const Ref<bmStream>& stream = file->stbm();
    try {
        for (int p = 0; p < PoolCount; ++p) {
            // A record of another version leaves this pool empty; the next
            // one is read from where the refused record ends.
            if (const Ref<Dictionary> texts = writers::RDictString(stream, keysOnly)) {
                dicts[p] = texts->Count() > 0 ? texts : emptyPool();
                ++detail::poolsGeneration;
            }
            platform::YieldToNextThread();
        }
    } catch (const DamagedRecordException&) {
        // A damaged file keeps the pools read before the damage; the others
        // stay empty.
    }
    file->Close();
}

void write()
{
    const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), poolsFile, 0, 0);
    if (!file)
        return;
    write(file->stbm());
    file->Close();
}

void write(const Ref<bmStream>& stream)
{
    for (const Ref<Dictionary>& texts : dicts) {
        writers::WDictString(stream, texts, keysOnly);
        platform::YieldToNextThread();
    }
}

void cleanBeforeSave(std::int64_t mode)
{
    if (mode != 1)
        return;
    pprefs& settings = *Globals::Prefs;
    const std::int64_t postponed = settings.Int(QStringLiteral("dcst_clean"), 0);
    if (postponed >= 0) {
        settings.SetInt(QStringLiteral("dcst_clean"), 0);
        clean(nullptr, mode);
    } else {
        settings.SetInt(QStringLiteral("dcst_clean"), postponed + 1);
    }
}

void clean(const Ref<plitli>&, std::int64_t)
{
    std::array<Ref<Dictionary>, PoolCount> old;
    ++detail::poolsGeneration;
    for (int p = 0; p < PoolCount; ++p) {
        old[p] = dicts[p];
        dicts[p] = emptyPool();
    }

    std::unordered_set<const Song*> visited;
    const qsizetype current = tabmodule::curlib;
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (qsizetype l = 0; l < libraries.size(); ++l) {
        tabmodule::curlib = l;
        const Ref<plitli> library = tabmodule::libraryPlaylist();
        for (const Ref<plit>& entry : library->itemvalue) {
            Song& song = *entry->oso;
            if (visited.insert(&song).second)
                renumber(song, old);
        }
        platform::YieldToNextThread();
    }
    tabmodule::curlib = current;

    // Songs outside every library (a preview, a composition's files, the
    // songs of playlists only) go on living with the program: they are
    // renumbered after the library's songs, so that their texts stay theirs.
    for (Song* song : Song::living()) {
        if (!visited.contains(song))
            renumber(*song, old);
    }
}

} // namespace dcst
