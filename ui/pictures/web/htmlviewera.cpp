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

#include <QEventLoop>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

using platform::Ref;

namespace {

// The longest file name stem taken from the address.
constexpr int pdfStemLongest = 150;
// A source of this many characters or fewer is not usable.
constexpr qsizetype usableSourceAbove = 700;

// A page that opens what asks for a new window in itself.
class htmlvieweraPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

} // namespace

struct htmlviewera::Engine {
    QPointer<QWebEngineView> view;
};

htmlviewera::htmlviewera(QWidget* parent) : engine(std::make_unique<Engine>())
{
    auto* view = new QWebEngineView(parent);
    auto* page = new htmlvieweraPage(view);
    view->setPage(page);
    engine->view = view;
    QObject::connect(page, &QWebEnginePage::loadingChanged, view, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            DocumentBeginHandler(info.url().toString());
        else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            DocumentCompleteHandler(info.url().toString());
    });
    QObject::connect(page, &QWebEnginePage::titleChanged, view,
                     [this](const QString& title) { TitleChangedHandler(title); });
}

htmlviewera::~htmlviewera()
{
    if (engine->view) {
        QObject::disconnect(engine->view->page(), nullptr, engine->view, nullptr);
        delete engine->view;
    }
}

QWidget* htmlviewera::widget() const { return engine->view; }

void htmlviewera::LoadURL(const QString& address)
{
    if (engine->view)
        engine->view->load(QUrl(address));
}

void htmlviewera::Cancel()
{
    if (engine->view)
        engine->view->stop();
}

void htmlviewera::DocumentBeginHandler(const QString& address)
{
    cancelled1 = false;
    const Ref<URLLoader> pages = loader.Get();
    source = pages ? pages->getSource(address, 0) : QString();
    sourceValid = isSourceValid();
    if (sourceValid) {
        if (pages && pages->goingback == 0)
            pages->Addprev(address);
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

bool htmlviewera::isSourceValid() const { return !source.isEmpty() && source.size() > usableSourceAbove; }

QByteArray htmlviewera::RenderPDF()
{
    if (!engine->view)
        return QByteArray();
    QByteArray data;
    QEventLoop loop;
    bool done = false;
    engine->view->page()->printToPdf(
        [&](const QByteArray& result) {
            data = result;
            done = true;
            loop.quit();
        },
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return data;
}

Ref<platform::FolderItem> htmlviewera::SavePDF()
{
    if (!picmod::ImagesaveFolder)
        picmod::imageSaveFolderSelect();
    const Ref<platform::FolderItem> folder = picmod::ImagesaveFolder;
    if (!folder)
        return nullptr;
    Globals::existsC(folder);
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
    if (!file->Exists())
        return file;
    const Ref<platform::FolderItem> parent = folder->Parent();
    const QString where = parent ? parent->Name() + QLatin1Char('/') + folder->Name() : folder->Name();
    picmod::saveLocationInfo(folder, file->Name(), curURL);
    Globals::MessD(QStringLiteral("Page PDF saved to ") + where, 2);
    return file;
}
