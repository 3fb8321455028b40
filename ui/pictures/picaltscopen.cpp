// Opening a list entry into the single-picture pane: the stored thumbnail
// first as an interim picture where the pane is small, else the file; the
// entry's view data and the picture settings applied; openings after a
// delay; and the reopening with the full picture.
#include "ui/pictures/picaltsc.h"

#include "base/settings/prefs.h"
#include "model/files/filelookup.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/platform/mbsrep.h"
#include "ui/kit/platform/movie.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/library/video/movp.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/wapic.h"

using platform::Ref;

void picaltsc::OpenImage(const Ref<::plit>& given, const Ref<platform::FolderItem>& givenFile, std::int64_t mode)
{
    const Ref<wapic> slot = picx.value(0);
    if (!slot)
        return;
    Ref<::plit> entry = given;
    Ref<platform::FolderItem> file = givenFile;
    bool reset = false;
    if (thumbMode == 1 && entry) {
        auto copy = platform::New<::plit>(entry->oso);
        if (entry->imgDatap)
            copy->imgDatap = entry->imgDatap->Duplicate();
        entry = copy;
    }
    if (!entry) {
        entry = defaultpl;
        if (entry && entry->imgDatap)
            entry->imgDatap->reset();
        reset = true;
    }
    if (!entry)
        return;
    movie = nullptr;
    thumbsourcemode = 0;
    const Ref<::Song> song = entry->oso;
    const bool isMovie = song && song->rare().picinfo[2] == 1;
    Ref<Pocture> candidate;
    if (song && !song->rare().thumbname.isEmpty()) {
        if (thumbMode == 1) {
            candidate = picmod::getThumb(entry, wid, hei);
        } else if (mode != 4 && (!entry->imgDatap || entry->imgDatap->iv[0] == 0) && double(wid) * 0.8 <= 1920 &&
                   double(hei) * 0.8 < 1920 && !isMovie) {
            candidate = picmod::getThumb(entry, wid, hei);
            thumbsourcemode = 1;
        }
    }
    if (!candidate) {
        if (!file)
            file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        if (pl() && thumbMode == 0 && isMovie && file)
            movie = mbsrep::OpenAsMovieWithPropertiesMBS(file, true, false, 96);
        if (!file) {
            ClearView();
            return;
        }
    }
    if (!entry->imgDatap) {
        entry->imgDatap = platform::New<imgData>();
        reset = true;
    }
    imgData& data = *entry->imgDatap;
    if (data.iv[0] == 0 || data.slide[0] == 0)
        reset = true;
    Ref<Pocture> picture = candidate;
    if (!picture && !isMovie)
        picture = Globals::openAsPocture(file);
    // A movie goes to the picture window's player, which shows it in place
    // of the picture; any other entry empties the player.
    if (thumbMode == 0 && mp) {
        if (movie)
            mp->open(movie->file, entry);
        else
            mp->Reset();
        movieView = mp->hascontent() ? 1 : 0;
    }
    if (!picture) {
        ClearView();
        if (movieView == 1)
            slot->pl = entry;
        return;
    }
    slot->pf = picture;
    slot->pl = entry;
    slot->blur = data.iv[3] == -1 ? Globals::Prefs->Int(QStringLiteral("web weblist blur"), 0) : data.iv[3];
    if (reset) {
        if (mode == 1) {
            data.posl = 0;
            data.post = 0;
            data.slide[0] = 1.0;
        } else {
            DefaultScale(0);
        }
    }
    if (Globals::Prefs->Int(QStringLiteral("piclib invert colors"), 0) == 1)
        slot->pf = picmod::invertColors(slot->pf, Globals::Prefs->Int(QStringLiteral("piclib invert hue"), 0));
    slot->flipRotate();
    slot->mThumb(platform::Self(this));
    Draw(nullptr, false, false);
}

void picaltsc::OpenImageTimedm(const Ref<::plit>& entry, std::int64_t delay)
{
    if (delay == 0) {
        OpenImage(entry, nullptr, 0);
        return;
    }
    openImageTimedp = platform::New<openImageTimed>(entry, platform::Ticks() + delay);
}

void picaltsc::OpenImageTimedTest()
{
    if (!openImageTimedp || platform::Ticks() - openImageTimedp->time < 0)
        return;
    const Ref<::plit> entry = openImageTimedp->pl;
    openImageTimedp = nullptr;
    OpenImage(entry, nullptr, 0);
}

void picaltsc::SwitchtoFUll() { OpenImage(pl(), nullptr, 4); }
