/*
 * Wraps a Qt WebEngine view as a webpageview and registers the function that makes one. Page
 * signals are turned into the base's callbacks, each tested first because an owner may leave it
 * unset. Loading and stopping pass straight to the view, while PDF rendering turns the engine's
 * asynchronous answer into a return value by running a local event loop.
 */
#include "ui/pictures/web/engine/webengineview.h"

#include "ui/pictures/web/webpageview.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

// A page that opens what asks for a new window in itself.
class enginePageSelfWindow : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    QWebEnginePage* createWindow(WebWindowType) override { return this; }
};

class enginePageView : public webpageview {
public:
    explicit enginePageView(QWidget* parent) : view(new QWebEngineView(parent))
    {
        auto* page = new enginePageSelfWindow(view);
        view->setPage(page);
        // The view is the context object, so Qt drops the connection with it. Started and
        // succeeded loads are passed on; the other statuses are ignored.
        QObject::connect(page, &QWebEnginePage::loadingChanged, view, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && loadStarted)
                loadStarted(info.url().toString());
            else if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus && loadSucceeded)
                loadSucceeded(info.url().toString());
        });
        QObject::connect(page, &QWebEnginePage::titleChanged, view, [this](const QString& title) {
            if (titleChanged)
                titleChanged(title);
        });
    }
    // The signal handlers capture this object, so they are cut before the view is deleted; a late
    // signal would otherwise call into an object being destroyed.
    ~enginePageView() override
    {
        if (view) {
            QObject::disconnect(view->page(), nullptr, view, nullptr);
            delete view;
        }
    }

    QWidget* widget() const override { return view; }
    void load(const QString& address) override
    {
        if (view)
            view->load(QUrl(address));
    }
    void stop() override
    {
        if (view)
            view->stop();
    }
    // Blocks its caller until the engine delivers the data, yet other events go on being handled
    // meanwhile. Callers must expect timers and page signals to run during the call.
    QByteArray renderPdf() override
    {
        if (!view)
            return QByteArray();
        QByteArray data;
        QEventLoop loop;
        bool done = false;
        view->page()->printToPdf(
            [&](const QByteArray& result) {
                data = result;
                done = true;
                loop.quit();
            },
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // The loop is entered only if the answer is still due: quit has no effect on a loop not
        // yet running, so entering it after the answer would wait without end. User input is held
        // back meanwhile.
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return data;
    }

private:
    // A Qt parent may delete the view before this object goes. The guarded pointer then turns
    // null, which the methods and the destructor test for.
    QPointer<QWebEngineView> view;
};

std::unique_ptr<webpageview> makeEnginePageView(QWidget* parent) { return std::make_unique<enginePageView>(parent); }

} // namespace

namespace webengineview {

void install()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    webpageview::install(&makeEnginePageView);
}

} // namespace webengineview
