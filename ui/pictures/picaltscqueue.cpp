// The picture browser pane's download queue: one socket per queued picture,
// started one at a time in queue order (paced by delaysec for the crawler's
// promoted entries), and the arrival of each picture into its record; and
// the download of one address into a single-picture pane.
#include "ui/pictures/picaltsc.h"

#include "base/common/module1.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/settings/prefs.h"
#include "model/lists/imgdata.h"
#include "model/lists/plit.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/random.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/webpicsocket.h"

using platform::Ref;

namespace {

platform::Random& pacingRandom()
{
    static platform::Random random;
    return random;
}

} // namespace

void picaltsc::DownloadNext()
{
    Ref<webpicsocket> next;
    for (const Ref<webpicsocket>& socket : h) {
        // Slots that Cancel emptied hold nothing to start.
        if (socket && !socket->getw_url.isEmpty()) {
            next = socket;
            break;
        }
    }
    if (!next || DownloadNext_1 == 0)
        return;
    if (delaysec != 0 && next->addit == 1) {
        const std::int64_t now = platform::Ticks();
        if (delaysec_thist != 0 && now - delaysec_thist <= delaysec_thisdel)
            return;
        delaysec_thist = now;
        delaysec_thisdel =
            std::int64_t(0.9 * delaysec * 60 * pacingRandom().Number() + 0.1 * delaysec * 60);
    }
    DownloadNext_1 = 0;
    next->Getwn();
}

void picaltsc::DlDone(const Ref<platform::FolderItem>& file, const QString& name, const Ref<::wurl>& entry,
                      std::int64_t index)
{
    const Ref<wapic> record = picx.value(qsizetype(index));
    if (!record)
        return;
    if (!file) {
        record->error = 1;
        // A failed picture does not hold up the rest of the page.
        DownloadNext_1 = 1;
        DownloadNext();
        return;
    }
    if (dontOpenDownloadedPics != 0) {
        record->f = file;
        DlDoneImage(nullptr, name, entry, index, -1);
    } else {
        const Ref<Pocture> picture = Globals::openAsPocture(file);
        if (file->Exists())
            file->Delete();
        DlDoneImage(picture, name, entry, index, -1);
    }
    DownloadNext_1 = 1;
    DownloadNext();
}

void picaltsc::DlDoneImage(const Ref<Pocture>& picture, const QString& name, const Ref<::wurl>& entry,
                           std::int64_t index, std::int64_t blurLevel)
{
    const Ref<wapic> record = picx.value(qsizetype(index));
    if (!record)
        return;
    if (noBlur == 1) {
        record->blur = 0;
    } else {
        if (!singlemode) {
            record->pl = defaultpl;
            if (defaultpl && defaultpl->imgDatap)
                defaultpl->imgDatap->reset();
        }
        record->blur = blurLevel == -1 ? Globals::Prefs->Int(QStringLiteral("web weblist blur"), 0) : blurLevel;
    }
    record->dlCOmplete = 1;
    record->p = picture;
    // The arrived picture is also the full-resolution one the default scale
    // and the renderer start from.
    record->pf = picture;
    record->pn = name;
    if (entry) {
        record->link = entry->link;
        record->url = entry->url;
    }
    if (record->pl && record->pl->imgDatap) {
        record->pl->imgDatap->posl = -1;
        record->pl->imgDatap->post = -1;
    }
    DefaultScale(index);
    if (record->pl && record->pl->imgDatap)
        record->mThumb(platform::Self(this));
    Draw(nullptr, false, false);
}

void picaltsc::SingleDlDone(const Ref<platform::FolderItem>& file, const QString& name, const Ref<::wurl>& entry)
{
    DlDone(file, name, entry, 0);
}

void picaltsc::SingleDlDoneImage(const Ref<Pocture>& picture, const QString& name, const Ref<::wurl>& entry,
                                 const Ref<wapic>& source)
{
    DlDoneImage(picture, name, entry, 0, source ? source->blur : -1);
}

void picaltsc::SingleDlDoneImage(const Ref<wapic>& source)
{
    if (!source)
        return;
    DlDoneImage(source->p, source->pn, source->wurl(), 0, source->blur);
}

void picaltsc::SingleLoadImageURL(const QString& address)
{
    const Ref<wapic> first = picx.value(0);
    const Ref<::wurl> entry = url.value(0);
    if (!first || !entry)
        return;
    const QString ext = Module1::namext(address);
    first->Clear();
    entry->url = address;
    auto socket = platform::New<webpicsocket>();
    socket->alt = platform::Self(this);
    socket->wurl1 = entry;
    h.clear();
    Draw(nullptr, false, false);
    socket->singleImage = true;
    socket->ext = ext;
    // Recorded as a prepared download, so that a redirect fetches the new
    // address into a fresh temporary file.
    socket->Getw(address, nullptr);
    h.append(socket);
    socket->Getwn();
}
