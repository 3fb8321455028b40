// A song filled from its file's tags: the fields the library keeps, or, for a
// new song brought in with tag reading switched off, artist and album from
// the file's folder names.
#include "media/audioinfo.h"

#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/settings/prefmo.h"
#include "model/songs/smallservices.h"
#include "media/tagnumbers.h"
#include "model/library/filebrowserstate.h"
#include "model/songs/song.h"
#include "platform/text.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// The whole-number values of "n" and "n/c": the count only when the text
// splits into exactly two "/"-fields.
std::pair<std::int64_t, std::int64_t> numberAndCount(const QString& text)
{
    // "3/12" gives 3 and 12, while "3/12/5" has three fields and gives 3 and 0. NthField counts
    // its fields from 1.
    const QString slash = QStringLiteral("/");
    const std::int64_t number = tagnumbers::truncated(platform::Val(platform::NthField(text, slash, 1)));
    const std::int64_t count = platform::CountFields(text, slash) == 2
                                   ? tagnumbers::truncated(platform::Val(platform::NthField(text, slash, 2)))
                                   : 0;
    return {number, count};
}

} // namespace

// A song passed in is filled in place and returned; without one a new song is made, and without a
// file the result is null. Setting thefile comes before the tag reading, which works on that
// member and leaves its results in this object for the getters used below.
Ref<Song> AudioInfoBaseClass::Read(const Ref<FolderItem>& file, Ref<Song> song, std::int64_t keepBpm)
{
    if (!file)
        return nullptr;
    const bool made = !song;
    if (made)
        song = platform::New<Song>();
    prefmo::setpath(*song, file, 0);
    thefile = file;

    const int mode = FileBrowserModule::filebrowserImportMode;
    // A song that already exists takes the tag branch in every import mode; a new one does so only
    // in modes 0 and 3.
    if (made && mode != 0 && mode != 3) {
        song->setfold(file);
        song->artist(song->getFold(1));
        song->album(song->getFold(0));
    } else {
        Read();
        // A size of 0 after reading means no reader supplied one, so the file itself is asked.
        if (filesize == 0)
            filesize = Globals::getfilesize(file);
        song->filesizeSet(filesize);
        // A tempo of 0 in the tags, or a nonzero keepBpm, leaves the song's own value alone.
        if (BPM() != 0 && keepBpm == 0)
            song->bpm = BPM();

        auto [disc, discs] = numberAndCount(Disc());
        // Both numbers are raised to at least 1, so "2/3" becomes "2 of 3" and "0/0" becomes "1 of
        // 1".
        song->Disc(QString::number(std::max<std::int64_t>(disc, 1)) + QStringLiteral(" of ") +
                   QString::number(std::max<std::int64_t>(discs, 1)));
        auto [track, tracks] = numberAndCount(Track());
        song->track = std::max<std::int64_t>(track, 0);
        song->trackco = std::max<std::int64_t>(tracks, 0);

        song->Comment(Comment());
        song->IsCompilation = IsCompilation();
        song->Composer(Composer());
        song->grouping(Grouping());
        song->artist(Artist());
        song->album(Album());
        song->genre(Genre());
        const std::int64_t year = tagnumbers::truncated(platform::Val(Year()));
        song->year = year;
        song->years(year);
    }

    const QString name = file->Name();
    if (!Title().isEmpty()) {
        song->SetTitle(Title());
    } else {
        const QString dot = QStringLiteral(".");
        // The last dot-separated field is the extension: "a.b.mp3" loses 3 characters and the dot,
        // leaving "a.b".
        const QString extension = platform::NthField(name, dot, platform::CountFields(name, dot));
        song->SetTitle(platform::Left(name, platform::Len(name) - platform::Len(extension) - 1));
    }
    song->ext(Module1::namext(name));
    return song;
}
