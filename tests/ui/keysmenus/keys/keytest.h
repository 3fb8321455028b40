// The fixture of these key tests: the key actions fixture (the whole main
// window offscreen and in front, its key poller on a manual clock, the
// test's own shortcut set), with shortcuts that carry their numbers and a
// key press that goes through the poller from the window's key-down on.
#pragma once

#include "tests/ui/commands/dispatch/keystest.h"

#include "tests/support/guiapp.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace keytest {

inline const QString label = QStringLiteral("ui-keys-menus");

class Fixture : public keystest::Fixture {
protected:
    // A shortcut for the name on the key of the letter, in that key group,
    // with the numbers given (the rest 0).
    platform::Ref<KeyShortcutContainer> bind(const QString& name, char letter, std::int64_t group,
                                             std::initializer_list<std::int64_t> numbers = {})
    {
        auto shortcut = assign(name, QString(QChar::fromLatin1(letter)), group);
        std::size_t i = 0;
        for (std::int64_t n : numbers)
            shortcut->ind[i++] = n;
        return shortcut;
    }
    // The letter's key pressed, polled and released, and polled once more.
    void hit(char letter, int polls = 1) { tap(Qt::Key(Qt::Key_A + (letter - 'a')), polls); }
    QString message() const { return main->interf->boxText; }
    void grab(const char* name)
    {
        EXPECT_TRUE(guitest::saveScreen(label, QString::fromLatin1(name), canvas()->grab().toImage()));
    }
};

} // namespace keytest
