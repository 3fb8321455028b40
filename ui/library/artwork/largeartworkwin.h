// The large artwork window: one album artwork at its full stored size,
// scaled down to fit, under a 16-pixel skinned title bar with a close mark,
// without a system frame. Its bottom-right 8 x 8 pixels resize it; its
// position and size live in the "largeartworkwin_*" settings and are pulled
// inside the current screen whenever the window is built. One instance at a
// time; code that only acts on an existing window tests
// ArtworkModule::largeartworkwin_open first, since asking for the window
// makes one. Escape, Enter and Return close it.
#pragma once

#include "pictures/artworkmodule.h"
#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class DWindowBar;
class largeartworkview;
class pgui;
class zembrioartworkitem;

class largeartworkwin : public windowm {
public:
    static constexpr std::int64_t barHeight = 16;
    static constexpr std::int64_t resizeCorner = 8;

    // The window, made hidden when there is none.
    static largeartworkwin& instance();
    // The window when there is one, else nothing; makes none.
    static largeartworkwin* existing();

    largeartworkwin();
    ~largeartworkwin() override;

    void Layout();
    void CreateControls();
    void _CreateControls0();
    const platform::Ref<pgui>& Main() const { return main_; }
    const platform::Ref<DWindowBar>& Bar() const { return bar_; }
    void Main_adders();
    void Main_keydown(const QString& key);
    void Bar_close();
    void _fileclose_Action();

    // The saved place and size pulled onto the current screen, the canvas
    // built and unlocked, the view sized.
    void Construct();
    void load(const platform::Ref<zembrioartworkitem>& item);
    // Builds the window (always), loads the item and shows it.
    void Start(const platform::Ref<zembrioartworkitem>& item);
    // The view, canvas and bar follow the window's size, which is saved.
    void Resizedm();
    // Builds the window the first time; later loads the item and shows it.
    void Setitem(const platform::Ref<zembrioartworkitem>& item);

    // Window events.
    bool Event_mousedown(std::int64_t x, std::int64_t y);
    void Event_MouseDrag(std::int64_t x, std::int64_t y);
    void Event_MouseMove(std::int64_t x, std::int64_t y);

    platform::Ref<largeartworkview> largeartworkviewp;
    std::int64_t dragstartx = 0;
    std::int64_t dragstarty = 0;
    std::int64_t dragstartw = 0;
    std::int64_t dragstarth = 0;
    bool started = false;
    bool constructed = false;

protected:
    void Open() override;
    bool cancelClose(bool quitting) override;
    bool mousedown(std::int64_t x, std::int64_t y) override;
    void Moved() override;
    void Resized() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inCorner(std::int64_t x, std::int64_t y) const;

    platform::Ref<pgui> main_;
    // The canvas's widget, whose pointer events pass the window first.
    QPointer<QWidget> surface_;
    platform::Ref<DWindowBar> bar_;
    // A corner press whose drags resize the window.
    bool resizing_ = false;
};
