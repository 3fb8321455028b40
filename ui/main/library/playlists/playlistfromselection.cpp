// A new playlist from the selected rows of a song list: copies of the
// entries, named after the artist and album they all share.
#include "ui/main/maw.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/transitions/playbackoptions.h"
#include "platform/text.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

// One tag that all entries seen so far share, letter case aside; empty once
// two of them differ. The kept text is the last entry's spelling.
class CommonTag {
public:
    void see(const QString& value)
    {
        if (!seen_ || platform::TextEquals(value, kept_))
            kept_ = value;
        else
            kept_.clear();
        seen_ = true;
    }
    const QString& value() const { return kept_; }

private:
    QString kept_;
    bool seen_ = false;
};

} // namespace

void maw::NewPlaylistFromSelection(const Ref<songListsc>& given)
{
    Ref<songListsc> list = given;
    if (!list)
        list = mawra::sublist && mawra::sublist->HasFocus ? mawra::sublist : mawra::tlist;

    const Ref<plitli> playlist = Module2::NewEditPlaylist();
    CommonTag artist;
    CommonTag album;
    const auto take = [&](const Ref<plit>& entry) {
        if (!entry)
            return;
        artist.see(entry->Artist());
        album.see(entry->Album());
        playlist->AddItem(entry, false, false);
    };
    if (list) {
        const std::int64_t rows = list->ListCount();
        for (std::int64_t row = 0; row < rows; ++row) {
            if (!list->Selected(row))
                continue;
            const Ref<plit> entry = list->plit(row);
            if (!entry)
                continue;
            // A grouping entry stands for the entries it holds.
            if (entry->Item && !entry->Item->isEmpty()) {
                const QList<Ref<plit>> inside = *entry->Item;
                for (const Ref<plit>& child : inside)
                    take(child);
            } else {
                take(entry);
            }
        }
    }

    QString name;
    if (!artist.value().isEmpty() && !album.value().isEmpty())
        name = artist.value() + QStringLiteral(" - ") + album.value();
    else if (!album.value().isEmpty())
        name = album.value();
    else if (!artist.value().isEmpty())
        name = artist.value();
    else
        name = playbackOptions::genereateplaylistname(QString(), QStringLiteral("New Playlist From Selection"),
                                                      playlist->Items());
    playlist->Name(name);

    FileNewPlaylist(playlist);
}
