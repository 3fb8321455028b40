// The now-playing text file that streaming software reads: "NowPlaying.txt"
// in the folder "Nicecast" of the user's application support folder, four
// lines "Title: ", "Artist: ", "Album: " and "Time: " from the entry on the
// now-playing main deck. The file is made anew, only when album, artist or
// title differ from the last write.
#include "ui/main/maw.h"

#include "base/common/timetext.h"
#include "base/globals/globalsettings.h"
#include "app/lifecycle/nowplayingfile.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "platform/folderitem.h"
#include "platform/text.h"
#include "platform/textstream.h"
#include "ui/main/library/logs/oneline.h"
#include "ui/registry/mawra.h"

using platform::FolderItem;
using platform::Ref;

namespace {

QString orNone(const QString& text) { return text.isEmpty() ? QStringLiteral("N/A") : text; }

} // namespace

void maw::UpdateNiceCastTitle()
{
    const Ref<ppla> deck = platform::At(mawra::pla, Globals::NowPlaying);
    const Ref<plit> entry = deck->TheItem;
    // An empty deck gives four bare labels.
    QString title, artist, album, time;
    if (entry) {
        album = orNone(logfiles::OneLine(entry->Album()));
        artist = orNone(logfiles::OneLine(entry->Artist()));
        title = orNone(logfiles::OneLine(entry->Title(0)));
        time = Globals::FormatTime(entry->Time(1), 99);
    }
    // The length alone changes nothing.
    if (platform::TextEquals(album, lastnicecastalbum) && platform::TextEquals(artist, lastnicecastartist) &&
        platform::TextEquals(title, lastnicecasttitle))
        return;

    const Ref<FolderItem> file = nowplayingfile::file();
    if (!file)
        return;
    if (file->Exists()) {
        file->Delete();
        if (file->Exists())
            return;
    }
    const Ref<platform::TextOutputStream> out = platform::TextOutputStream::Create(*file);
    if (!out)
        return;
    out->WriteLine(QStringLiteral("Title: ") + title);
    out->WriteLine(QStringLiteral("Artist: ") + artist);
    out->WriteLine(QStringLiteral("Album: ") + album);
    out->WriteLine(QStringLiteral("Time: ") + time);
    out->Close();

    Globals::NiceCastInfoWritten = true;
    lastnicecastalbum = album;
    lastnicecastartist = artist;
    lastnicecasttitle = title;
}
