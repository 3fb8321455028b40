// The saving of a crawled page's finished pictures, by host and size, with
// their record files and the page copy that shows the saved pictures.
#include "ui/pictures/web/httpdownsock.h"

#include "base/common/module1.h"
#include "base/common/prefmotext.h"
#include "base/files/fileops.h"
#include "platform/folderitem.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/wapic.h"
#include "ui/pictures/web/httpdownmod.h"

#include <QFile>
#include <QFileInfo>

using platform::Ref;

namespace {

// The cut is made before ".jpg" is added to a picture's name, so the ending survives it.
constexpr qsizetype savedNameLongest = 256;

// Whether the item lies in the folder or below it, links resolved: nothing
// is written outside the host folder, whatever a name made of an address
// held.
bool crawlerInside(const platform::FolderItem& item, const platform::FolderItem& folder)
{
    // canonicalFilePath gives an empty string for a path that does not exist, so the folder must
    // be on disk before this is asked, or the answer is no.
    const QString base = QFileInfo(folder.NativePath()).canonicalFilePath();
    // The item itself may not exist yet, so its parent folder is resolved instead.
    const QString parent = QFileInfo(QFileInfo(item.NativePath()).absolutePath()).canonicalFilePath();
    // The added "/" keeps a sibling out: with the base "/d/host", the parent "/d/host/sma" passes
    // and "/d/host2" does not.
    return !base.isEmpty() && !parent.isEmpty() &&
           (parent == base || parent.startsWith(base + QLatin1Char('/')));
}

void crawlerAppendRecord(const Ref<platform::FolderItem>& folder, const Ref<platform::FolderItem>& host,
                         const QString& name, const QString& address)
{
    const Ref<platform::FolderItem> record = folder->Child(QStringLiteral("name_url.txt"));
    if (!record || !crawlerInside(*record, *host))
        return;
    QFile out(record->NativePath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // Two lines for each picture, name then address; append mode keeps the pairs written by
    // earlier steps.
    out.write(name.toUtf8() + '\n' + address.toUtf8() + '\n');
}

} // namespace

void httpdownsock::savePictures()
{
    if (!palt || !rootf)
        return;
    for (const Ref<wapic>& entry : palt->picx) {
        // An entry without a file is passed over and looked at again at the next step.
        if (!entry || !entry->f || entry->saved == 1)
            continue;
        // A file that does not open as a picture stays unmarked, so the next step tries it again.
        const Ref<Pocture> picture = Globals::openAsPocture(entry->f);
        if (!picture)
            continue;
        // Marked before the checks below, so an entry that fails one of them is not taken up a
        // second time.
        entry->saved = 1;
        const bool large = picture->width() >= minw && picture->height() > minh;
        QString name = entry->pn.left(savedNameLongest);
        if (!name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
            name += QStringLiteral(".jpg");
        name = crawlerComponent(name);
        QString hostName = url;
        hostName.remove(QStringLiteral("http://"), Qt::CaseInsensitive);
        hostName.remove(QStringLiteral("https://"), Qt::CaseInsensitive);
        hostName = crawlerComponent(hostName.section(QLatin1Char('/'), 0, 0)).left(savedNameLongest);
        const Ref<platform::FolderItem> host = rootf->Child(hostName);
        if (!host)
            continue;
        // The host folder has to be there before crawlerInside resolves it.
        Globals::existsC(host);
        Ref<platform::FolderItem> folder = host;
        if (!large) {
            entry->sma = 1;
            folder = host->Child(QStringLiteral("sma"));
            Globals::existsC(folder);
        }
        const Ref<platform::FolderItem> target = libpaths::ChildMultiple(folder, name, 0, 0);
        if (!target || !crawlerInside(*target, *host)) {
            // The temporary file goes even though nothing was saved, as the entry is already
            // marked.
            entry->f->Delete();
            continue;
        }
        crawlerAppendRecord(folder, host, target->Name(), entry->url);

        const QString pageName = crawlerComponent(Module1::namex(nam)) + QStringLiteral(".html");
        // The page copy's file is chosen once, by the first picture that gets this far; later
        // pictures write to the same one.
        if (filecreat == 0) {
            filecreat = 1;
            pagecopy = libpaths::ChildMultiple(host, pageName, 0, 0);
        }
        if (pagecopy && crawlerInside(*pagecopy, *host)) {
            QFile out(pagecopy->NativePath());
            // The whole copy is written anew for each picture, with the sources taken from the
            // list as it now stands.
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                out.write("<!--" + url.toUtf8() + "-->\n");
                out.write(httpdownmod::updateSources(sour, palt->picx).toUtf8());
            }
        }
        entry->f->CopyFileTo(*target);
        // The temporary file is the source of the copy, so it is deleted only afterwards.
        entry->f->Delete();
    }
}
