// The page view behind the picture window's web view: a widget that loads an
// address, stops, renders its page as PDF and tells its owner when a load
// begins and succeeds and when the title changes. The web engine that draws
// it is linked only into the program (and the web tools' tests), which
// install a factory at start; without one no view is made and the picture
// window goes without its web page. Main thread only.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

class webpageview {
public:
    virtual ~webpageview() = default;

    // The view's widget; its parent owns it.
    virtual QWidget* widget() const = 0;
    virtual void load(const QString& address) = 0;
    virtual void stop() = 0;
    // The page rendered as PDF data, empty when the renderer gives none.
    virtual QByteArray renderPdf() = 0;

    // ---- Notifications for the owner ----
    std::function<void(const QString&)> loadStarted;
    std::function<void(const QString&)> loadSucceeded;
    std::function<void(const QString&)> titleChanged;

    // Makes a view as a child of the parent.
    using Factory = std::unique_ptr<webpageview> (*)(QWidget* parent);
    // The factory later views are made with; null removes it.
    static void install(Factory factory);
    static bool available();
    // A new view, or null when no factory is installed.
    static std::unique_ptr<webpageview> make(QWidget* parent);
};
