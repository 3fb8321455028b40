/*
 * Keeps the set of keys held down, so that code outside a key event can ask about them. An
 * application-wide event filter adds a key on its press, removes it on its release and empties the
 * table when the application stops being active; the query functions only read it. Install has to
 * run after the application object exists, and until then no key is recorded. The table has no
 * lock, so queries belong on the thread that delivers the events.
 */
#include "platform/gui/keystate.h"

#include "platform/gui/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <unordered_map>

namespace platform::KeyState {

namespace {

// Qt key -> its virtual key code (-1 for none), for every key down.
std::unordered_map<int, int>& table()
{
    static std::unordered_map<int, int> keys;
    return keys;
}

// The filter can see one press several times, as it passes from receiver to receiver; emplace
// keeps the first entry, so repeats change nothing.
void press(const QKeyEvent& event) { table().emplace(event.key(), keys::VirtualKeyCode(event.key(), event.modifiers())); }

void release(const QKeyEvent& event) { table().erase(event.key()); }

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                press(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::KeyRelease:
            // Some systems report a held key as repeated release and press pairs; acting on such a
            // release would drop a key that is still down.
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                release(*static_cast<QKeyEvent*>(event));
            break;
        case QEvent::ApplicationDeactivate:
            Clear();
            break;
        case QEvent::ApplicationStateChange:
            if (QCoreApplication::instance() && watched == QCoreApplication::instance()
                && static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                Clear();
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver; the filter only watches.
        return false;
    }
};

bool anyDown(std::initializer_list<int> keys)
{
    for (const int key : keys)
        if (table().count(key) != 0)
            return true;
    return false;
}

} // namespace

void Install()
{
    // The application owns the filter and deletes it, which nulls this pointer, so a later
    // application object gets a filter of its own.
    static QPointer<Filter> installed;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || application == nullptr)
        return;
    installed = new Filter(application);
    application->installEventFilter(installed);
}

bool Shift() { return anyDown({Qt::Key_Shift}); }
bool Option() { return anyDown({Qt::Key_Alt, Qt::Key_AltGr}); }
bool Command() { return anyDown({Qt::Key_Control}); }
bool Control() { return anyDown({Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R}); }

bool IsVirtualKeyDown(int virtualKeyCode)
{
    // The table is keyed by Qt key, so a code needs a search; Tab and Backtab, for example, both
    // answer to 0x30.
    for (const auto& [key, code] : table())
        if (code == virtualKeyCode)
            return true;
    return false;
}

bool IsKeyDown(int qtKey) { return table().count(qtKey) != 0; }

void Clear() { table().clear(); }

} // namespace platform::KeyState
