/*
 * Holds a text, a caret and a selection, and turns key presses, mouse actions and program calls
 * into changes of them. Text(kind, text) is the path that carries an edit through: it stores the
 * text, may run the completion, then tells the subclass, rebuilds the character map and marks the
 * field for redrawing. Caret and selection are pulled into range against the current text, so the
 * text is set before the caret, and the caret before the selection length. Mouse positions become
 * caret positions through CharMap, which is only valid after CreateMap has run for the current
 * text. The anchor InitialSelStartValue is shared by the Shift arrows and the mouse drag.
 */
#include "ui/kit/textfields/zembrioeditfieldsc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefvalue.h"
#include "base/system/keyboardstate.h"
#include "input/keytests.h"
#include "input/zembriokeycodeclass.h"
#include "platform/clock.h"
#include "platform/gui/clipboard.h"
#include "platform/text.h"
#include "ui/kit/editfields/editfieldselection.h"
#include "input/keys/keybmod.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "model/library/filebrowserstate.h"
#include "ui/kit/windows/mainwindowview.h"

#include <algorithm>
#include <cstdlib>

using platform::Len;
using platform::Left;
using platform::Mid;

namespace {

// The setting "search autocomp": 0 off, 2 (the default) artists, albums and
// genres only.
std::int64_t autocompSetting()
{
    return Globals::PrefInt(u"search autocomp", 2);
}

} // namespace

// The destructor gives back only the count that GotFocus took; without this,
// Globals::TextAreaHasFocus would stay above zero after the field is gone.
ZembrioEditfieldsc::~ZembrioEditfieldsc()
{
    // A focused field that goes away leaves the focus count right.
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
}

// ---- Text, selection and caret --------------------------------------------

std::int64_t ZembrioEditfieldsc::NumChars() const { return Len(TextValue); }

QString ZembrioEditfieldsc::Char(std::int64_t i) const
{
    if (i < 1)
        return {};
    return Mid(TextValue, i, 1);
}

std::int64_t ZembrioEditfieldsc::CharMap(std::int64_t i) const
{
    if (i < 0 || i >= std::int64_t(CharMapValue.size()))
        return 0;
    return CharMapValue[std::size_t(i)];
}

// Writing past the end grows the map and fills the gap with 0, the same answer the reader gives
// for an unmapped index. LastMap keeps the index written last, not the highest one.
void ZembrioEditfieldsc::CharMap(std::int64_t i, std::int64_t x)
{
    if (i < 0)
        return;
    if (i >= std::int64_t(CharMapValue.size()))
        CharMapValue.resize(std::size_t(i) + 1, 0);
    CharMapValue[std::size_t(i)] = x;
    LastMap = i;
}

// Clamped on reading too, because Text can shorten the text without moving the caret: a stored 8
// reads as 5 once the text has five characters.
std::int64_t ZembrioEditfieldsc::SelStart() const { return std::clamp<std::int64_t>(SelStartValue, 0, NumChars()); }

void ZembrioEditfieldsc::SelStart(bool quiet, std::int64_t position)
{
    SelStartValue = std::clamp<std::int64_t>(position, 0, NumChars());
    NoBlink();
    if (!quiet)
        SetModified();
}

std::int64_t ZembrioEditfieldsc::SelLength() const { return std::max<std::int64_t>(0, SelLengthValue); }

void ZembrioEditfieldsc::SelLength(bool quiet, std::int64_t n)
{
    // The limit depends on the current caret: with 10 characters and the caret at 7, a request for
    // 5 gives 3. Callers that change both therefore set SelStart first.
    SelLengthValue = std::clamp<std::int64_t>(n, 0, std::max<std::int64_t>(0, NumChars() - SelStart()));
    NoBlink();
    if (!quiet)
        SetModified();
}

void ZembrioEditfieldsc::SelectAll()
{
    // The first call is quiet so that only the second one redraws.
    SelStart(true, 0);
    SelLength(false, NumChars());
}

QString ZembrioEditfieldsc::Seltext() const { return Mid(TextValue, SelStart() + 1, SelLength()); }

QString ZembrioEditfieldsc::SeltextL() const { return Left(TextValue, SelStart()); }

void ZembrioEditfieldsc::SetModified()
{
    Modified = true;
    Draw(nullptr, false, false);
}

void ZembrioEditfieldsc::Text(std::int64_t kind, const QString& text)
{
    // Compared before the assignment, since afterwards the two would always match.
    const bool differs = !platform::TextEquals(text, TextValue);
    TextValue = text;
    // Completion runs only with the caret at the end of the new text. Typing (2) asks for it each
    // time, kind 3 only when the text differs, so setting the same text again proposes nothing;
    // Backspace (1) never does, or the deleted letters could come straight back.
    if (SelStart() == NumChars() && (kind == 2 || (kind == 3 && differs)) && autocompSetting() != 0) {
        autocompp = 0;
        AutoComplete();
    }
    // Runs after the completion, so an override sees the completed text, but before CreateMap, so
    // CharMap still describes the previous text at that moment.
    TextChanged();
    CreateMap();
    SetModified();
}

void ZembrioEditfieldsc::Clear()
{
    Text(0, QString());
    SelStart(false, 0);
    SelLength(false, 0);
}

// ---- Caret blink ------------------------------------------------------------

bool ZembrioEditfieldsc::BlinkCursor()
{
    // Shares BlinkCursorTicks with Update, so whichever notices first that more than 30 ticks have
    // passed flips the phase and restarts the interval for both.
    if (platform::Ticks() - BlinkCursorTicks > 30) {
        BlinkCursorValue = !BlinkCursorValue;
        BlinkCursorTicks = platform::Ticks();
    }
    return mehasfocus ? BlinkCursorValue : true;
}

// False is the visible phase. Each caret or selection change comes through here, so the caret
// stays in sight while it moves.
void ZembrioEditfieldsc::NoBlink()
{
    BlinkCursorTicks = platform::Ticks();
    BlinkCursorValue = false;
}

void ZembrioEditfieldsc::Update()
{
    if (platform::Ticks() - BlinkCursorTicks <= 30)
        return;
    // The interval restarts even without focus, but only a focused field flips the phase and
    // redraws.
    BlinkCursorTicks = platform::Ticks();
    if (mehasfocus) {
        BlinkCursorValue = !BlinkCursorValue;
        SetModified();
    }
}

bool ZembrioEditfieldsc::ContentChanged() { return Modified || mehasfocus != lastfocus; }

// ---- Edits ------------------------------------------------------------------

void ZembrioEditfieldsc::OverwriteSelText(const QString& text)
{
    const std::int64_t start = SelStart();
    const QString joined = Left(TextValue, start) + text + Mid(TextValue, start + SelLength() + 1);
    // Stored before the caret moves, because SelStart clamps against the current text: typing at
    // the end of a full text would otherwise leave the caret one character short. Replacing "bc"
    // in "abcd" with "X" gives "aXd" and caret 2, and Text then sees the caret where it belongs
    // when it decides on completion.
    TextValue = joined;
    SelStart(true, start + Len(text));
    SelLength(true, 0);
    Text(2, joined);
}

void ZembrioEditfieldsc::DeleteSelText()
{
    QString t = TextValue;
    const std::int64_t start = SelStart();
    // A selection is removed as a whole with the caret staying at its start. Without one, the
    // character left of the caret goes: "abc" with caret 2 becomes "ac" with caret 1. At caret 0
    // the text stays as it is, yet Text and so TextChanged still run.
    if (SelLength() > 0) {
        t = Left(t, start) + Mid(t, start + SelLength() + 1);
    } else if (start > 0) {
        t = Left(t, start - 1) + Mid(t, start + 1);
        SelStart(false, start - 1);
    }
    SelLength(false, 0);
    Text(1, t);
}

void ZembrioEditfieldsc::Paste()
{
    const QString t = platform::clipboard::Text();
    const std::int64_t start = SelStart();
    // Kind 0 keeps a pasted text from being completed. The caret stays at the start of the
    // insertion and the next line selects what was pasted.
    Text(0, Left(TextValue, start) + t + Mid(TextValue, start + SelLength() + 1));
    SelLength(false, Len(t));
}

void ZembrioEditfieldsc::Copy() { platform::clipboard::SetText(Seltext()); }

// ---- Word jumps and hit-testing ---------------------------------------------

std::int64_t ZembrioEditfieldsc::NextSpace(std::int64_t pos) const
{
    const std::int64_t n = NumChars();
    if (pos >= n)
        return pos;
    // Stops at the end of a word, where a non-space is followed by a space: in "ab cd", caret 0
    // goes to 2, and caret 2 goes to the text's end, 5.
    for (std::int64_t q = std::max<std::int64_t>(pos + 1, 1); q < n; ++q)
        if (Char(q + 1) == QLatin1String(" ") && Char(q) != QLatin1String(" "))
            return q;
    return n;
}

std::int64_t ZembrioEditfieldsc::PreviousSpace(std::int64_t pos) const
{
    if (pos <= 0)
        return 0;
    // Stops at the start of a word, just after a space: in "ab cd", caret 5 goes to 3, and caret 3
    // goes to 0.
    for (std::int64_t q = std::min(pos - 1, NumChars() - 1); q >= 1; --q)
        if (Char(q) == QLatin1String(" ") && Char(q + 1) != QLatin1String(" "))
            return q;
    return 0;
}

std::int64_t ZembrioEditfieldsc::FindCharByX(std::int64_t x) const
{
    if (TextValue.isEmpty())
        return 0;
    std::int64_t best = 1000;
    std::int64_t answer = 0;
    // Entry i is the left edge of character i, and the one past the last character marks the end
    // of the text, so callers subtract 1 to get a caret. The <= lets the later of two equally near
    // edges win; edges more than 1000 pixels away are not considered.
    for (std::int64_t i = 1; i <= NumChars() + 1; ++i) {
        const std::int64_t d = std::abs(CharMap(i) - x);
        if (d <= best) {
            best = d;
            answer = i;
        }
    }
    return answer;
}

std::int64_t ZembrioEditfieldsc::SelAreaLeft() const { return CharMap(SelStart() + 1); }

std::int64_t ZembrioEditfieldsc::SelAreaWidth() const
{
    const std::int64_t left = SelAreaLeft();
    // The highlight is cut off 32 pixels before the right edge, clear of the button: with wid 327
    // and left 100 it is at most 195 wide.
    return std::min(wid - left - 32, CharMap(SelStart() + SelLength() + 1) - left);
}

// ---- Clear button -----------------------------------------------------------

std::int64_t ZembrioEditfieldsc::ClearButtonWidth() const
{
    const platform::Ref<Pocture> icon = imageModul::giff(QStringLiteral("clearicon"));
    return icon ? icon->width() : 0;
}

std::int64_t ZembrioEditfieldsc::ClearButtonTop() const { return (hei - ClearButtonWidth()) / 2; }

// The icon is treated as a square. With hei 24 and an icon 16 wide the top is 4, and at wid 327
// the left is 305.
std::int64_t ZembrioEditfieldsc::ClearButtonLeft() const { return wid - 26 + ClearButtonTop(); }

bool ZembrioEditfieldsc::inClearButton(std::int64_t x, std::int64_t y) const
{
    const std::int64_t left = ClearButtonLeft();
    const std::int64_t top = ClearButtonTop();
    const std::int64_t side = ClearButtonWidth();
    return x >= left && x <= left + side && y >= top && y <= top + side;
}

void ZembrioEditfieldsc::ClearActive(bool pressed)
{
    if (pressed == ClearActiveValue)
        return;
    ClearActiveValue = pressed;
    SetModified();
}

// ---- Focus ------------------------------------------------------------------

void ZembrioEditfieldsc::GotFocus()
{
    // Counted only on a real change of mehasfocus, so a repeated call does not count the field
    // twice; LostFocus mirrors this.
    if (!mehasfocus)
        ++Globals::TextAreaHasFocus;
    mehasfocus = true;
    GotFocusev();
    BlinkCursorValue = false;
    BlinkCursorTicks = platform::Ticks();
    Draw(nullptr, false, false);
}

void ZembrioEditfieldsc::LostFocus()
{
    if (mehasfocus)
        --Globals::TextAreaHasFocus;
    mehasfocus = false;
    Draw(nullptr, false, false);
    LostFocusev();
}

// ---- Keys -------------------------------------------------------------------

void ZembrioEditfieldsc::moveCaret(std::int64_t n)
{
    SelStart(false, n);
    SelLength(false, 0);
}

void ZembrioEditfieldsc::arrowKey(bool left)
{
    // With Shift, InitialSelStartValue is the end that stays put while the other end moves. From
    // caret 3, Shift+Left anchors at 3 and selects 2 to 3; Shift+Right then shrinks that back to
    // nothing, and another one selects 3 to 4. An arrow without Shift drops the anchor.
    const bool shift = Globals::KeyboardShiftKey();
    if (!shift)
        InitialSelStartValue = -1;
    const std::int64_t start = SelStart();
    const std::int64_t length = SelLength();
    if (shift) {
        if (left) {
            if (InitialSelStartValue == -1)
                InitialSelStartValue = SelStartValue + length;
            if (InitialSelStartValue < start + length) {
                SelLength(false, length - 1);
            } else if (start > 0) {
                // The start moves before the length grows; at the end of the text the length would
                // otherwise be clamped to 0.
                SelStart(false, start - 1);
                SelLength(false, length + 1);
            }
        } else {
            if (InitialSelStartValue == -1)
                InitialSelStartValue = SelStartValue;
            if (start < InitialSelStartValue) {
                SelStart(false, start + 1);
                SelLength(false, length - 1);
            } else {
                SelLength(false, std::min(length + 1, NumChars() - start));
            }
        }
    } else if (Globals::KeyboardCommandKey()) {
        moveCaret(left ? 0 : NumChars());
    } else if (Keyboard::AsyncOptionKey()) {
        moveCaret(left ? PreviousSpace(start) : NextSpace(start));
    } else if (left) {
        if (length > 0)
            SelLength(false, 0);
        else
            moveCaret(std::max<std::int64_t>(0, start - 1));
    } else {
        // With a selection, the arrow only collapses it to its right end instead of stepping
        // further.
        moveCaret(length > 0 ? start + length : std::min(NumChars(), start + 1));
    }
}

bool ZembrioEditfieldsc::KeyDown(const QString& key)
{
    if (Globals::IsEsc(key)) {
        removeFocus();
        return false;
    }
    if (FileBrowserModule::capskeyand() && keybmod::notcommonmodkey(key) && Globals::mainView().present()) {
        const platform::Ref<ZembrioKeyCodeClass> poller = Globals::mainView().keyInput();
        poller->testkeycode = MoreGlobals::CharToKeyCode(key);
        if (poller->Update(1) == 1)
            return true;
    }
    // The subclass sees the key before the field acts on it, and returning true there keeps the
    // key from the field.
    if (KeyDownev(key))
        return true;
    const int code = Globals::KeyCharCode(key);
    if (Globals::IsReturn(key) && autocompSetting() != 0) {
        Reautocomp();
        return true;
    }
    if (code == 9)
        return false;
    if (Globals::IsBackSpace(key)) {
        DeleteSelText();
        return true;
    }
    if (editfieldselection::clipboardKey(*this, key))
        return true;
    // Command combinations not handled above are left to others, except the left and right arrows
    // (28 and 29), which arrowKey turns into jumps to the ends.
    if (Keyboard::AsyncCommandKey() && code != 28 && code != 29)
        return false;
    if (code == 28 || code == 29) {
        arrowKey(code == 28);
        return true;
    }
    // Control codes and Delete (127) type nothing: no invisible character
    // lands in a name or a search, and there is no forward delete.
    if (code <= 31 || code == 127)
        return false;
    OverwriteSelText(key);
    return true;
}

// ---- Mouse ------------------------------------------------------------------

bool ZembrioEditfieldsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    downv = 0;
    const std::int64_t now = platform::Ticks();
    if (now - LastClickTicks < Globals::DoubleClickTime && x == LastX && y == LastY) {
        SelStart(true, 0);
        SelLength(false, NumChars());
        return false;
    }
    if (!TextValue.isEmpty() && inClearButton(x, y)) {
        ClearDown = true;
        ClearActive(true);
        downv = 1;
        return true;
    }
    const std::int64_t c = FindCharByX(x) - 1;
    editfieldselection::placeCaret(*this, c, x, y);
    downv = 1;
    return true;
}

void ZembrioEditfieldsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    // A press that began on the clear button never selects text; the button only looks pressed
    // while the pointer is over it.
    if (ClearDown) {
        ClearActive(inClearButton(x, y));
        return;
    }
    const std::int64_t c = FindCharByX(x) - 1;
    const std::int64_t anchor = InitialSelStartValue;
    // Dragging works to both sides of the anchor: with anchor 5, caret 2 selects 2 to 5 and caret
    // 8 selects 5 to 8.
    SelStart(true, std::min(anchor, c));
    SelLength(false, std::max(anchor, c) - std::min(anchor, c));
}

void ZembrioEditfieldsc::MouseUp(std::int64_t x, std::int64_t y)
{
    downv = 0;
    if (TextValue.isEmpty()) {
        InitialSelStartValue = -1;
        return;
    }
    // Clears only when both press and release were on the button, so sliding off it cancels.
    if (ClearDown && inClearButton(x, y))
        Clear();
    ClearDown = false;
    // The release ends the pressed look, whether or not it cleared.
    ClearActive(false);
}
