/*
 * Keeps BPM and rating pairs in memory under a text key and moves them to and from a file. Add
 * fills the store and marks it changed, Check copies a pair onto a song, and CheckWriteDict passes
 * marked changes on to WriteDict. ReadDict discards what the store held, so it belongs before any
 * Add whose pair should last.
 */
#include "model/songs/bpmratingdict.h"

#include "base/common/module1.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/binarystream.h"
#include "platform/clock.h"
#include "platform/dictionary.h"
#include "platform/folderitem.h"

using platform::Ref;

namespace BPMRatingDict {

bool changed = false;
std::int64_t checkwritedictticks = 0;

namespace {

const QString fileName = QStringLiteral("Zembrio tapped BPM and MyRating Data");
const QByteArray magic = QByteArrayLiteral("KWXR");

// The store; keys compare ignoring letter case, in the order first stored.
Ref<platform::Dictionary>& ratingStore()
{
    // Made on first use, so it does not depend on the order in which globals are initialised.
    // Handing out the reference itself lets ReadDict put a new dictionary in its place.
    static Ref<platform::Dictionary> pairs = platform::New<platform::Dictionary>();
    return pairs;
}

Ref<platform::FolderItem> documents() { return Module1::documentsfolderMBS_32767(); }

} // namespace

QString Key(const QString& title, const QString& artist, const QString& album)
{
    // The labels stay even when a part is empty: title "One" with no artist and album "Two" gives
    // "T:One,A:,L:Two". Changing this form would orphan the pairs already in the file.
    return QStringLiteral("T:") + title + QStringLiteral(",A:") + artist + QStringLiteral(",L:") + album;
}

void Add(const Ref<plit>& entry)
{
    // A pair's members are const, so a new value means a new object, never an edit of the stored
    // one.
    ratingStore()->SetValue(Key(entry->Title(0), entry->Artist(), entry->Album()),
                      platform::New<BPMRatingCon>(entry->BPM(), entry->Rating()));
    changed = true;
}

Ref<BPMRatingCon> Lookup(const QString& key)
{
    return ratingStore()->Lookup(key, platform::Variant()).ObjectValue<BPMRatingCon>();
}

void Check(const Ref<Song>& song)
{
    // A library's songs are checked as they are read: without any stored
    // pair there is no key to make.
    if (ratingStore()->Count() == 0)
        return;
    if (const Ref<BPMRatingCon> pair = Lookup(Key(song->Title(0), song->artist(), song->album()))) {
        // Both values are overwritten, zeros included: a pair of 128 and 0 also sets the song's
        // rating to 0.
        song->bpm = pair->bpm;
        song->Rating = pair->rating;
    }
}

qsizetype Count() { return ratingStore()->Count(); }

void ReadDict()
{
    // Replaced before the folder and file are looked at, so a missing file leaves an empty store.
    ratingStore() = platform::New<platform::Dictionary>();
    const Ref<platform::FolderItem> folder = documents();
    if (!folder)
        return;
    const Ref<platform::FolderItem> file = folder->Child(fileName);
    if (!file || !file->Exists())
        return;
    const Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream)
        return;
    // Must precede the first number read, and match the order that WriteDict sets.
    stream->SetLittleEndian(true);
    bmStream records(stream);
    if (records.Read(4) != magic) {
        records.Close();
        return;
    }
    while (!records.Eof()) {
        const QString key = records.ReadString();
        const double bpm = records.ReadDouble();
        const std::int64_t rating = records.readint32();
        // Skips the four filler numbers; without this the next key would be read from the wrong
        // place.
        for (int i = 0; i < 4; ++i)
            records.readint32();
        // A record cut short by the end of the file is left out.
        if (records.lasterrorcode() == platform::FileError::EndOfFile)
            break;
        // When a key occurs twice in the file, the later record wins.
        ratingStore()->SetValue(key, platform::New<BPMRatingCon>(bpm, rating));
    }
    records.Close();
}

void WriteDict()
{
    if (Globals::Prefs->Int(QStringLiteral("bpm_myrating_int"), 1) == 0)
        return;
    const Ref<platform::Dictionary>& pairs = ratingStore();
    // One pair with a value is enough to write the whole store, its zero pairs included; a store
    // of zeros alone leaves the old file as it is.
    bool anyValue = false;
    for (const platform::Variant& value : pairs->Values()) {
        const Ref<BPMRatingCon> pair = value.ObjectValue<BPMRatingCon>();
        if (pair->bpm > 0 || pair->rating > 0) {
            anyValue = true;
            break;
        }
    }
    if (!anyValue)
        return;
    const Ref<platform::FolderItem> folder = documents();
    if (!folder)
        return;
    // The new file is written beside the old one and takes its place in one
    // step, so that a write that stops anywhere leaves one of them whole.
    FileReplacement replacement(folder->Child(fileName));
    const Ref<platform::BinaryStream>& stream = replacement.stream();
    if (!stream)
        return;
    replacement.temporary()->SetMacType(QStringLiteral("KWXR"));
    stream->SetLittleEndian(true);
    bmStream records(stream);
    records.Write(magic);
    const QList<platform::Variant> keys = pairs->Keys();
    for (const platform::Variant& key : keys) {
        const Ref<BPMRatingCon> pair = pairs->Value(key).ObjectValue<BPMRatingCon>();
        records.WriteString(key.StringValue());
        records.WriteDouble(pair->bpm);
        records.writeint32(pair->rating);
        // Fills the places that ReadDict skips, so the two loops must keep the same length.
        for (int i = 0; i < 4; ++i)
            records.writeint32(0);
    }
    // Comes after the last record, because this call puts the new file in the old one's place.
    replacement.Commit();
}

void CheckWriteDict()
{
    const std::int64_t now = platform::Ticks();
    if (now - checkwritedictticks <= 36000)
        return;
    // Renewed even when nothing changed, so the wait runs from check to check. After a check at
    // 40000, a call at 76000 still returns and one at 76001 goes on.
    checkwritedictticks = now;
    if (changed) {
        changed = false;
        WriteDict();
    }
}

} // namespace BPMRatingDict
