// The now-playing text file that streaming software reads: "NowPlaying.txt"
// in the folder "Nicecast" of the user's application support folder,
// rewritten from the entry on the now-playing main deck.
#include "ui/main/maw.h"

#include "app/common/timetext.h"
#include "app/globals/globalsettings.h"
#include "app/lifecycle/nowplayingfile.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "ui/main/mawra.h"

#include <QFile>

using platform::FolderItem;
using platform::Ref;

// Deletes the old file and writes a new one on each call, without comparing the song with the last
// one written. The values come from the song on the deck that Globals::NowPlaying selects; with no
// deck, entry or song the file is still written, with N/A on all four lines.
void maw::UpdateNiceCastTitle()
{
    const Ref<FolderItem> file = nowplayingfile::file();
    if (!file)
        return;
    if (file->Exists())
        file->Delete();

    const Ref<ppla> deck = mawra::deckPlayer(Globals::NowPlaying);
    const Ref<Song> song = deck && deck->TheItem ? deck->TheItem->Song() : nullptr;
    const auto orNone = [](const QString& text) { return text.isEmpty() ? QStringLiteral("N/A") : text; };
    QString title, artist, album, time;
    if (song) {
        title = song->Title(0);
        artist = song->artist();
        album = song->album();
        const double seconds = song->time(0);
        // A length of zero or less leaves the text empty, so the line reads N/A.
        if (seconds > 0)
            time = Globals::FormTimeHMSDigit(seconds);
    }
    QFile out(file->NativePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    // One arg call fills all four places, so a title containing "%2" is written unchanged.
    out.write(QStringLiteral("Title: %1\nArtist: %2\nAlbum: %3\nTime: %4\n")
                  .arg(orNone(title), orNone(artist), orNone(album), orNone(time))
                  .toUtf8());
    out.close();
    Globals::NiceCastInfoWritten = true;
}
