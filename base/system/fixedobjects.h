// Stand-ins for operating-system objects that answer fixed values or do
// nothing; their users rely on exactly these answers. No script runs, no
// listener is installed, and the time zone, user and memory are constants.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

class QWidget;

// A script object: it runs nothing and always reports success with an
// empty result, so the scripts addressed to iTunes go on as after a
// successful run. It keeps what it is given (the compiled text, the text
// mode, and the property values set for the last run, in order), so that
// the prepared scripts can be read.
class AppleScriptMBSv : public platform::Object {
public:
    void SetScriptPropertyValue(const QString& name, const QString& value) { pending.append({name, value}); }
    QString scriptproperty(std::int64_t) const { return {}; }
    void execute()
    {
        lastRunValues = std::move(pending);
        pending.clear();
    }
    std::int64_t lasterror() const { return 0; }
    void SetUnicodeText(bool flag) { unicodeText = flag; }
    void Compile(const QString& text) { source = text; }
    QString result() const { return {}; }

    QString source;
    bool unicodeText = false;
    QList<std::pair<QString, QString>> pending;
    QList<std::pair<QString, QString>> lastRunValues;
};

// The offset of local time from Greenwich time that the iTunes date
// conversion adds: 2 hours.
class TimeZoneMBSv : public platform::Object {
public:
    std::int64_t GmtDeltaHours() const { return 2; }
};

namespace SystemInformationMBSv {
// "user".
QString username();
// 4 GiB.
std::int64_t AvailableRam();
} // namespace SystemInformationMBSv

// Application-wide keyboard events: none is ever reported.
class carbonapplicationeventsmbsv : public platform::Object {
public:
    void listen() {}
    // Changes nothing and reports no event.
    bool KeyboardRawKeyModifiersChanged(std::int64_t) const { return false; }
};

// Low-level mouse events of a window: no listener is installed, so none of
// the events a subclass handles is ever raised.
class CarbonWindowsEventsMBSv : public platform::Object {
public:
    void listen(QWidget*) {}

protected:
    virtual bool MouseDown(float, float, std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    virtual bool MouseDragged(float, float, std::int64_t, float, float, std::int64_t, std::int64_t, std::int64_t)
    {
        return false;
    }
    virtual bool MouseUp(float, float, std::int64_t, std::int64_t, std::int64_t, std::int64_t) { return false; }
    virtual bool MouseMoved(float, float, std::int64_t, float, float) { return false; }
};

// A rectangle handed to a window's drawing context.
class CGrect : public platform::Object {
public:
    CGrect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height)
        : x(x), y(y), width(width), height(height)
    {
    }
    std::int64_t x, y, width, height;
};
