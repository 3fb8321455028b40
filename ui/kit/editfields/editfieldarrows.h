// The left and right arrows of both edit fields: Shift moves the end of
// the selection away from its anchor, Command jumps to the start or to the
// end the field names, Option to the word starts and ends, and a plain
// arrow collapses the selection or moves the caret by one character.
#pragma once

#include "base/system/keyboardstate.h"
#include "input/keytests.h"

#include <algorithm>
#include <cstdint>

namespace editfieldarrows {

template <typename Field>
void left(Field& f)
{
    if (Globals::KeyboardShiftKey()) {
        if (f.InitialSelStartValue == -1)
            f.InitialSelStartValue = f.SelStartValue + f.SelLength();
        if (f.InitialSelStartValue < f.SelStart() + f.SelLength()) {
            f.SelLength(false, f.SelLength() - 1);
        } else {
            const std::int64_t s = f.SelStart();
            f.SelStart(false, s - 1);
            f.SelLength(false, f.SelLength() + std::min<std::int64_t>(s, 1));
        }
        return;
    }
    f.InitialSelStartValue = -1;
    if (Globals::KeyboardCommandKey()) {
        f.SelStart(false, 0);
        f.SelLength(false, 0);
    } else if (Keyboard::AsyncOptionKey()) {
        f.SelStart(false, f.PreviousSpace(f.SelStart()));
        f.SelLength(false, 0);
    } else if (f.SelLength() > 0) {
        f.SelLength(false, 0);
    } else {
        f.SelStart(false, f.SelStart() - 1);
    }
}

template <typename Field>
void right(Field& f, std::int64_t end)
{
    if (Globals::KeyboardShiftKey()) {
        if (f.InitialSelStartValue == -1)
            f.InitialSelStartValue = f.SelStartValue;
        if (f.SelStart() < f.InitialSelStartValue) {
            f.SelStart(false, f.SelStart() + 1);
            f.SelLength(false, f.SelLength() - 1);
        } else {
            f.SelLength(false, f.SelLength() + 1);
        }
        return;
    }
    f.InitialSelStartValue = -1;
    if (Globals::KeyboardCommandKey()) {
        f.SelStart(false, end);
        f.SelLength(false, 0);
    } else if (Keyboard::AsyncOptionKey()) {
        f.SelStart(false, f.NextSpace(f.SelStart()));
        f.SelLength(false, 0);
    } else if (f.SelLength() > 0) {
        f.SelStart(false, f.SelStart() + f.SelLength());
        f.SelLength(false, 0);
    } else {
        f.SelStart(false, f.SelStart() + 1);
    }
}

} // namespace editfieldarrows
