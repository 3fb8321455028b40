// The keyboard shortcut module's state shared with the canvases and the
// drawn menus; the shortcut groups themselves are in
// input/shortcuts/shortcutgroups.h. Menu entries look their shortcut up in
// ksd1 under "__" + menu name + " Menu: " + entry name.
#pragma once

#include "input/shortcuts/shortcutgroups.h"
#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QList>
#include <QPointer>

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class ppla;
class valuetempsetsc;

namespace platform {
class Window;
}

namespace keybmod {

// The tick count of the last Return typed in a window other than the main
// window, 0 for none: the main window's key poller holds back its own key
// handling until more than 29 ticks have passed since it.
inline std::int64_t delayuntilnextmawkeydown = 0;
// Letter i (0-based) of "A,B,C,D,E,F,G,H,I,J,K,L,M", the deck letters of
// the deck keys; empty outside them.
inline QString alphaindex(std::int64_t i)
{
    return i >= 0 && i < 13 ? QString(QChar(u'A' + char16_t(i))) : QString();
}
// The tick count at which the value dialog last ended, 0 for never: the
// shortcut editor ignores keys for 40 ticks after it.
inline std::int64_t valuesetticks = 0;

// False for Return (13), Enter (3), Backspace (8) and Escape (27), by the
// key's first character code; true for every other key.
inline bool notcommonmodkey(const QString& key)
{
    const int code = key.isEmpty() ? -1 : key.at(0).unicode();
    return code != 13 && code != 3 && code != 8 && code != 27;
}

// The keyboard shortcut editor and the MIDI learn window, as far as the
// program has them: whether each is open and its window, which the note
// window brings to the front.
inline bool shortwinopen = false;
inline bool midiwinopen = false;
// True while the window that briefly shows the action a key or MIDI
// control just fired is open.
inline bool forgotwinopen = false;
inline QPointer<platform::Window> shortwin;
inline QPointer<platform::Window> MidiWin;

// The running fades of value controls, served by destsc_upd from the main
// window's periodic pass; a control appends itself when its fade starts.
inline std::vector<platform::Ref<valuetempsetsc>> destsc;

// The decks that key pitch bends act on and whose bend the main window's fast
// pass advances: the two main decks at 0 and 1, decks C to G at 2 to 6; 7 to
// 9 stay none.
inline std::array<platform::Ref<ppla>, 10> plal;

// Serves the fader list once, from the last entry to the first: an entry
// with no fade left is removed; a waiting entry ends the pass (the entries
// before it wait for the next one); the others take one step, and those
// whose time has run out (their target reached) leave the list.
// (ui/kit/values/base/faderlist.cpp)
void destsc_upd();

} // namespace keybmod
