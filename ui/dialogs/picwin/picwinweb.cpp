// The picture window's web part: the web view and the address loader it
// shares with the picture panes, the address field's Return, the web view's
// notifications, the history (one entry per address, newest first) and the
// bookmarks (in the order added), and the ten-minute delay before a picture
// mode gives way to a web mode.
#include "ui/dialogs/picwin/picwinparts.h"

#include "input/keytests.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/date.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/dialogs/delaywin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/lists/piclistsc.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/picaltsc.h"
#include "ui/pictures/web/htmlviewera.h"
#include "ui/pictures/web/urlloader.h"
#include "ui/pictures/web/webpageview.h"

#include <QWidget>

using platform::New;
using platform::Ref;

namespace {

// The seconds a switch from a picture mode to a web mode waits.
constexpr double webDelaySeconds = 600;

// A history or bookmark entry for the page the web view shows.
Ref<plit> webEntry()
{
    auto song = New<Song>();
    song->path1 = picwin::web ? picwin::web->curURL : QString();
    song->SetTitle(picwin::web ? picwin::web->curTitle : QString());
    song->ModificationDate = platform::Date::Now();
    return New<plit>(song);
}

} // namespace

bool picwinurlfield::keyDown(const QString& key) { return picwin::urlfield_KeyDown(key); }

namespace picwin {

void BuildWeb()
{
    picmod::ensureLists();
    URLLoaderp = New<URLLoader>();
    URLLoaderp->imagviewer = view;
    URLLoaderp->alt = webalt ? webalt->view : nullptr;
    if (!kpic2)
        return;
    // Without an installed page view (the test programs but the web tools')
    // the window has no web page: the web modes show nothing, record nothing.
    if (!web && webpageview::available()) {
        web = New<htmlviewera>(window.get());
        web->widget()->setObjectName(QStringLiteral("web"));
        web->widget()->hide();
        web->DocumentBegin = [](const QString& address) { web_DocumentBegin(address); };
        web->DocumentComplete = [](const QString& address) { web_DocumentComplete(address); };
        web->TitleChanged = [](const QString& title) { web_TitleChanged(title); };
    }
    if (!web)
        return;
    web->loader = URLLoaderp;
    URLLoaderp->html = web;
}

bool urlfield_KeyDown(const QString& key)
{
    if (!Globals::IsReturn(key) || !urlfield)
        return false;
    const std::int64_t result = loadURL(urlfield->Text());
    if (result == 0 && viewModev != 0 && viewModev != 1)
        viewMode(0);
    return false;
}

void web_DocumentBegin(const QString& address)
{
    if (!web)
        return;
    if (web->sourceValid && urlfield)
        urlfield->textNoChange(address);
    if (viewModev == 1 && web->sourceValid) {
        web->Cancel();
        web->cancelled1 = true;
        AddToHist();
        if (webalt && webalt->view)
            webalt->view->Load(web->source, web->curURL);
    }
    if (URLLoader::isPic(address)) {
        web->Cancel();
        if (view)
            view->SingleLoadImageURL(address);
        viewMode(4);
    }
}

void web_DocumentComplete(const QString&)
{
    if (!web || !urlfield)
        return;
    urlfield->textNoChange(web->curURL);
    urlfield->SelectAll();
}

void web_TitleChanged(const QString&)
{
    if (web && web->sourceValid)
        AddToHist();
}

void AddToHist()
{
    // Without its web view the window shows no page to record.
    if (!web)
        return;
    picmod::ensureLists();
    const Ref<plitli> list = picmod::history.value(0);
    if (!list)
        return;
    const QString address = web ? web->curURL : QString();
    for (qsizetype i = list->itemvalue.size() - 1; i >= 0; --i) {
        const Ref<plit>& entry = list->itemvalue[i];
        if (entry && entry->Song() && entry->Song()->path1.compare(address, Qt::CaseInsensitive) == 0)
            list->itemvalue.removeAt(i);
    }
    list->itemvalue.insert(0, webEntry());
}

void AddToBM()
{
    if (!web)
        return;
    picmod::ensureLists();
    if (const Ref<plitli> list = picmod::bm.value(0))
        list->AddItem(webEntry(), false, false);
}

void Webdelay(std::int64_t mode)
{
    if (viewModev >= 0 && viewModev <= 3) {
        viewMode(mode);
        return;
    }
    const Ref<delaywin> countdown = delaywin::Open();
    countdown->Construct(webDelaySeconds, QStringLiteral("web"), btn(0), mode);
    countdown->ShowModeless();
}

} // namespace picwin
