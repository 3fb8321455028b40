/*
 * Connects a page view to its owner and decides for each document whether it counts. The begin
 * handler fetches the source and sets sourceValid; the complete and title handlers read that flag,
 * so begin has to come first for every page. The address kept at begin later names the PDF and is
 * recorded with it.
 */
#include "ui/pictures/web/htmlviewera.h"

#include "base/common/module1.h"
#include "base/common/prefmotext.h"
#include "base/dialogs/messageboxes.h"
#include "base/files/fileops.h"
#include "model/library/picmod.h"
#include "model/library/pictext.h"
#include "platform/folderitem.h"
#include "ui/pictures/picturehelpers.h"
#include "ui/pictures/web/urlloader.h"
#include "ui/pictures/web/webpageview.h"

#include <QFile>

using platform::Ref;

namespace {

// The longest file name stem taken from the address.
constexpr int pdfStemLongest = 150;
// A source of this many characters or fewer is not usable.
constexpr qsizetype usableSourceAbove = 700;

} // namespace

// The callbacks capture this object, which owns the page through a unique pointer, so the page
// does not outlive them through this owner.
htmlviewera::htmlviewera(QWidget* parent) : page(webpageview::make(parent))
{
    if (!page)
        return;
    page->loadStarted = [this](const QString& address) { DocumentBeginHandler(address); };
    page->loadSucceeded = [this](const QString& address) { DocumentCompleteHandler(address); };
    page->titleChanged = [this](const QString& title) { TitleChangedHandler(title); };
}

htmlviewera::~htmlviewera() = default;

QWidget* htmlviewera::widget() const { return page ? page->widget() : nullptr; }

void htmlviewera::LoadURL(const QString& address)
{
    if (page)
        page->load(address);
}

void htmlviewera::Cancel()
{
    if (page)
        page->stop();
}

void htmlviewera::DocumentBeginHandler(const QString& address)
{
    cancelled1 = false;
    const Ref<URLLoader> pages = loader.Get();
    // The loader is held weakly. Once it is gone the source is empty and the document counts as
    // unusable.
    source = pages ? pages->getSource(address, 0) : QString();
    sourceValid = isSourceValid();
    if (sourceValid) {
        // Going back must not add the address to the loader's list of previous pages again.
        if (pages && pages->goingback == 0)
            pages->Addprev(address);
        // An unusable page leaves curURL at the last usable address, though the owner is still
        // told below that a document began.
        curURL = address;
    }
    if (DocumentBegin)
        DocumentBegin(address);
}

void htmlviewera::DocumentCompleteHandler(const QString& address)
{
    if (!sourceValid)
        return;
    curURLComp = address;
    if (DocumentComplete)
        DocumentComplete(address);
}

void htmlviewera::TitleChangedHandler(const QString& title)
{
    if (!sourceValid)
        return;
    curTitle = title;
    if (TitleChanged)
        TitleChanged(title);
}

// The limit itself fails: 700 characters are refused, 701 accepted.
bool htmlviewera::isSourceValid() const { return !source.isEmpty() && source.size() > usableSourceAbove; }

QByteArray htmlviewera::RenderPDF() { return page ? page->renderPdf() : QByteArray(); }

Ref<platform::FolderItem> htmlviewera::SavePDF()
{
    if (!picmod::ImagesaveFolder)
        picmod::imageSaveFolderSelect();
    // Read again after the selection, since the user may have chosen no folder.
    const Ref<platform::FolderItem> folder = picmod::ImagesaveFolder;
    if (!folder)
        return nullptr;
    Globals::existsC(folder);
    // The stem is cut to 150 characters before the extension is joined on, so a long address
    // cannot cost the file its ending.
    const QString stem = prefmo::alphas3dot(picmod::cleanURL(curURL)).left(pdfStemLongest);
    const QString name = Module1::namex2(stem) + QStringLiteral(".pdf");
    const Ref<platform::FolderItem> file = libpaths::ChildMultiple(folder, name, 0, 0);
    if (!file)
        return nullptr;
    // No file for a page the renderer gives nothing of: an empty file named
    // as a saved page would say it was saved.
    const QByteArray data = RenderPDF();
    if (data.isEmpty())
        return nullptr;
    QFile out(file->NativePath());
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        out.write(data);
        out.close();
    }
    // When no file is there after the attempt, the caller still gets the file object, but no
    // location is recorded and no message appears.
    if (!file->Exists())
        return file;
    const Ref<platform::FolderItem> parent = folder->Parent();
    const QString where = parent ? parent->Name() + QLatin1Char('/') + folder->Name() : folder->Name();
    picmod::saveLocationInfo(folder, file->Name(), curURL);
    Globals::MessD(QStringLiteral("Page PDF saved to ") + where, 2);
    return file;
}
