// The picture window's web view: a page view (webpageview, made by the
// installed factory) that, when a document begins, fetches the page's source a
// second time through the window's URL loader, judges it usable when it is
// longer than 700 characters, keeps the current address, title and source,
// and passes the view's begin, complete and title notifications on to its
// owner (complete and title only for a usable source). It saves the page as
// PDF into the picture save folder. Main thread only.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QWidget;
class URLLoader;
class webpageview;
namespace platform {
class FolderItem;
}

class htmlviewera : public platform::Object {
public:
    // The page view is made with the object; the parent takes its widget.
    // Without an installed factory there is none: no widget, loads do
    // nothing and the renderer gives no PDF.
    explicit htmlviewera(QWidget* parent = nullptr);
    ~htmlviewera() override;

    QWidget* widget() const;
    // Loads the address; stops the current load.
    void LoadURL(const QString& address);
    void Cancel();

    // ---- Handlers of the view's notifications (public for the fake view) --
    void DocumentBeginHandler(const QString& address);
    void DocumentCompleteHandler(const QString& address);
    void TitleChangedHandler(const QString& title);

    // A source is usable when it is longer than 700 characters.
    bool isSourceValid() const;
    // Saves the current page as PDF in the picture save folder; the file, or
    // nothing when no folder was chosen or the renderer gave no data.
    platform::Ref<platform::FolderItem> SavePDF();
    // The page rendered as PDF data, empty when the renderer gives none.
    virtual QByteArray RenderPDF();

    // ---- Events for the owner ----
    std::function<void(const QString&)> DocumentBegin;
    std::function<void(const QString&)> DocumentComplete;
    std::function<void(const QString&)> TitleChanged;

    // ---- Properties ----
    bool cancelled1 = false;
    QString curTitle;
    QString curURL;
    QString curURLComp;
    platform::WeakRef<URLLoader> loader;
    QString source;
    bool sourceValid = false;

private:
    std::unique_ptr<webpageview> page;
};
