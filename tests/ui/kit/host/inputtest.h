// Shared pieces of the input tests: a control and a container that write
// every input they receive into one log, a host canvas that logs the
// window's events, and a fixture that builds a constructed canvas.
#pragma once

#include "hosttest.h"

#include "ui/kit/controls/internaldragitem.h"

#include <QString>
#include <QStringList>

namespace inputtest {

// The order in which input arrived, across every control of a test.
inline QStringList* activeLog = nullptr;
inline void note(const QString& line)
{
    // Without a running fixture there is no log, and the line is dropped.
    if (activeLog)
        activeLog->append(line);
}
inline QString xy(std::int64_t x, std::int64_t y) { return QString::number(x) + "," + QString::number(y); }

class Probe : public hosttest::Filled {
public:
    explicit Probe(QString n, bool focusable = true)
    {
        // The name is the prefix of every line this control logs, so each control in a test needs
        // its own to be told apart.
        s_name = std::move(n);
        s_AcceptFocus = focusable;
    }
    bool MouseDown(std::int64_t x, std::int64_t y, bool) override
    {
        // The press is logged even when takes is false, so a test can see that a control was asked
        // and refused.
        note(s_name + ":down:" + xy(x, y));
        return takes;
    }
    void MouseUp(std::int64_t x, std::int64_t y) override { note(s_name + ":up:" + xy(x, y)); }
    void MouseDrag(std::int64_t x, std::int64_t y) override { note(s_name + ":drag:" + xy(x, y)); }
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) override
    {
        // Four numbers: the local position, then dx and dy. A log line such as
        // "box:wheel:50,60,0,1" means position (50, 60), dx 0 and dy 1.
        note(s_name + ":wheel:" + xy(x, y) + "," + xy(dx, dy));
        return true;
    }
    bool KeyDown(const QString& key) override
    {
        // The key is written as received, so Tab appears as a tab character and Return as \r.
        note(s_name + ":key:" + key);
        return true;
    }
    void DragEnter(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>&) override
    {
        note(s_name + ":enter:" + xy(x, y));
    }
    bool DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>&) override
    {
        note(s_name + ":over:" + xy(x, y));
        return false;
    }
    void DragExit(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>&) override
    {
        note(s_name + ":exit:" + xy(x, y));
    }
    void DropObject(const platform::Ref<InternalDragItem>& item) override
    {
        // Holding the reference lets a test look at the item after the drop has ended.
        dropped = item;
        note(s_name + ":drop");
    }
    bool takes = true;
    platform::Ref<InternalDragItem> dropped;
};

class Box : public scContainer {
public:
    explicit Box(QString n) { s_name = std::move(n); }
    bool mouseDown(std::int64_t x, std::int64_t y) override
    {
        // Returning false leaves the press untaken by the container's own area.
        note(s_name + ":own-down:" + xy(x, y));
        return false;
    }
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) override
    {
        note(s_name + ":wheel:" + xy(x, y) + "," + xy(dx, dy));
        // Logged before the base class runs, so the container's line comes ahead of those of the
        // children it passes the wheel to.
        return scContainer::MouseWheel(x, y, dx, dy);
    }
    void keyinpute(const QString& rest) override { note(s_name + ":keyinput:" + rest); }
};

// The three window events are only logged here; the base class versions are not called.
class Canvas : public pgui {
public:
    void returnPressed() override { note("window:return"); }
    void escPressed() override { note("window:esc"); }
    void keydownp(const QString& key) override { note("window:keydownp:" + key); }
};

class Fixture : public hosttest::Fixture {
protected:
    void SetUp() override
    {
        // The base fixture installs the colours and zoom first, and logging starts after that.
        hosttest::Fixture::SetUp();
        activeLog = &log;
    }
    void TearDown() override
    {
        // Cleared before Destruct, so events raised during teardown are not logged, and the
        // pointer does not outlive the log it points to.
        activeLog = nullptr;
        if (canvas)
            canvas->Destruct(0);
        hosttest::Fixture::TearDown();
    }
    // A constructed, unlocked canvas of that size, shown offscreen.
    platform::Ref<Canvas> makeCanvas(int width, int height, bool show = true)
    {
        canvas = platform::New<Canvas>();
        canvas->canvas()->resize(width, height);
        canvas->Construct();
        canvas->unlock();
        if (show) {
            // Showing is needed for input that depends on a real window, such as keyboard focus.
            // Tests that call the event methods directly can pass false.
            canvas->canvas()->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(canvas->canvas()));
        }
        return canvas;
    }
    static platform::Ref<Probe> probe(const QString& name, std::int64_t w = 40, std::int64_t h = 30)
    {
        // Gets a size but no position; the adder call that places it sets that.
        auto p = platform::New<Probe>(name);
        p->wid = w;
        p->hei = h;
        return p;
    }

    QStringList log;
    platform::Ref<Canvas> canvas;
};

} // namespace inputtest
