/*
 * Translates Qt keys two ways: into the text a key press stands for, and into a Mac virtual key
 * code. Text tries a fixed control code, then the text Qt delivered, then the character that the
 * key number itself names, and the first that applies wins. VirtualKeyCode uses two constant
 * tables, so its answer depends on the key and the keypad flag, not on what was typed. No call
 * leaves state behind for a later one.
 */
#include "platform/gui/keys.h"

#include <QKeyEvent>

#include <unordered_map>

namespace platform::keys {

namespace {

// Keys whose text is a control character.
int controlCode(int key)
{
    // Tab and Backtab share 9, so a caller that must tell them apart has to look at Shift.
    switch (key) {
    case Qt::Key_Return:
        return 13;
    case Qt::Key_Enter:
        return 3;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 9;
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Delete:
        return 127;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return 4;
    case Qt::Key_PageUp:
        return 11;
    case Qt::Key_PageDown:
        return 12;
    case Qt::Key_Left:
        return 28;
    case Qt::Key_Right:
        return 29;
    case Qt::Key_Up:
        return 30;
    case Qt::Key_Down:
        return 31;
    default:
        return -1;
    }
}

// Qt keys name printable keys by their (upper-case) character.
bool printableKey(int key) { return key >= Qt::Key_Space && key < 0x01000000 && QChar::isPrint(char32_t(key)); }

// A letter's key number is its upper-case character, so without Shift it has to be lowered: Key_A
// is 0x41 and gives "a", or "A" with Shift. Shift changes case alone here; Key_1 gives "1" either
// way.
QString characterOf(int key, bool shift)
{
    const char32_t character = char32_t(key);
    const QString text = QString::fromUcs4(&character, 1);
    return shift ? text.toUpper() : text.toLower();
}

} // namespace

QString Text(int qtKey, Qt::KeyboardModifiers modifiers, const QString& typed)
{
    // This comes before the typed text because arrows and Home type nothing, and because these
    // keys must give the same code under every modifier.
    const int code = controlCode(qtKey);
    if (code >= 0)
        return QString(QChar(code));
    // With Ctrl held the typed text can be a control character. Ctrl+A may arrive as character 1,
    // which is the code for Home here, so the typed text is passed over and the key number gives
    // "a".
    const bool shortcut = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && !typed.isEmpty() && typed.front().isPrint())
        return typed;
    if (printableKey(qtKey))
        return characterOf(qtKey, modifiers & Qt::ShiftModifier);
    // Function keys and lone modifiers end here, since their key numbers start at 0x01000000,
    // above the printable range.
    return {};
}

QString Text(const QKeyEvent& event) { return Text(event.key(), event.modifiers(), event.text()); }

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // Qt gives a keypad key the same number as its twin on the main block, so one table cannot
    // hold both: Key_1 is 0x53 here and 0x12 in the main table.
    static const std::unordered_map<int, int> keypad = {
        {Qt::Key_0, 0x52}, {Qt::Key_1, 0x53}, {Qt::Key_2, 0x54}, {Qt::Key_3, 0x55},
        {Qt::Key_4, 0x56}, {Qt::Key_5, 0x57}, {Qt::Key_6, 0x58}, {Qt::Key_7, 0x59},
        {Qt::Key_8, 0x5B}, {Qt::Key_9, 0x5C}, {Qt::Key_Period, 0x41}, {Qt::Key_Asterisk, 0x43},
        {Qt::Key_Plus, 0x45}, {Qt::Key_Slash, 0x4B}, {Qt::Key_Enter, 0x4C}, {Qt::Key_Minus, 0x4E},
        {Qt::Key_Equal, 0x51}, {Qt::Key_Clear, 0x47},
    };
    // Code 0 is a real key (A), which is why a missing key is reported as -1 and callers must not
    // test for zero.
    static const std::unordered_map<int, int> main = {
        {Qt::Key_A, 0x00}, {Qt::Key_S, 0x01}, {Qt::Key_D, 0x02}, {Qt::Key_F, 0x03},
        {Qt::Key_H, 0x04}, {Qt::Key_G, 0x05}, {Qt::Key_Z, 0x06}, {Qt::Key_X, 0x07},
        {Qt::Key_C, 0x08}, {Qt::Key_V, 0x09}, {Qt::Key_B, 0x0B}, {Qt::Key_Q, 0x0C},
        {Qt::Key_W, 0x0D}, {Qt::Key_E, 0x0E}, {Qt::Key_R, 0x0F}, {Qt::Key_Y, 0x10},
        {Qt::Key_T, 0x11}, {Qt::Key_1, 0x12}, {Qt::Key_2, 0x13}, {Qt::Key_3, 0x14},
        {Qt::Key_4, 0x15}, {Qt::Key_6, 0x16}, {Qt::Key_5, 0x17}, {Qt::Key_Equal, 0x18},
        {Qt::Key_9, 0x19}, {Qt::Key_7, 0x1A}, {Qt::Key_Minus, 0x1B}, {Qt::Key_8, 0x1C},
        {Qt::Key_0, 0x1D}, {Qt::Key_BracketRight, 0x1E}, {Qt::Key_O, 0x1F}, {Qt::Key_U, 0x20},
        {Qt::Key_BracketLeft, 0x21}, {Qt::Key_I, 0x22}, {Qt::Key_P, 0x23}, {Qt::Key_Return, 0x24},
        {Qt::Key_L, 0x25}, {Qt::Key_J, 0x26}, {Qt::Key_Apostrophe, 0x27}, {Qt::Key_K, 0x28},
        {Qt::Key_Semicolon, 0x29}, {Qt::Key_Backslash, 0x2A}, {Qt::Key_Comma, 0x2B}, {Qt::Key_Slash, 0x2C},
        {Qt::Key_N, 0x2D}, {Qt::Key_M, 0x2E}, {Qt::Key_Period, 0x2F}, {Qt::Key_Tab, 0x30},
        {Qt::Key_Backtab, 0x30}, {Qt::Key_Space, 0x31}, {Qt::Key_QuoteLeft, 0x32}, {Qt::Key_Backspace, 0x33},
        {Qt::Key_Enter, 0x4C}, {Qt::Key_Escape, 0x35}, {Qt::Key_Control, 0x37}, {Qt::Key_Shift, 0x38},
        {Qt::Key_CapsLock, 0x39}, {Qt::Key_Alt, 0x3A}, {Qt::Key_AltGr, 0x3D}, {Qt::Key_Meta, 0x3B},
        {Qt::Key_Super_L, 0x3B}, {Qt::Key_Super_R, 0x3E}, {Qt::Key_F17, 0x40}, {Qt::Key_VolumeUp, 0x48},
        {Qt::Key_VolumeDown, 0x49}, {Qt::Key_VolumeMute, 0x4A}, {Qt::Key_F18, 0x4F}, {Qt::Key_F19, 0x50},
        {Qt::Key_F20, 0x5A}, {Qt::Key_F5, 0x60}, {Qt::Key_F6, 0x61}, {Qt::Key_F7, 0x62},
        {Qt::Key_F3, 0x63}, {Qt::Key_F8, 0x64}, {Qt::Key_F9, 0x65}, {Qt::Key_F11, 0x67},
        {Qt::Key_F13, 0x69}, {Qt::Key_F16, 0x6A}, {Qt::Key_F14, 0x6B}, {Qt::Key_F10, 0x6D},
        {Qt::Key_F12, 0x6F}, {Qt::Key_F15, 0x71}, {Qt::Key_Help, 0x72}, {Qt::Key_Home, 0x73},
        {Qt::Key_PageUp, 0x74}, {Qt::Key_Delete, 0x75}, {Qt::Key_F4, 0x76}, {Qt::Key_End, 0x77},
        {Qt::Key_F2, 0x78}, {Qt::Key_PageDown, 0x79}, {Qt::Key_F1, 0x7A}, {Qt::Key_Left, 0x7B},
        {Qt::Key_Right, 0x7C}, {Qt::Key_Down, 0x7D}, {Qt::Key_Up, 0x7E},
    };
    // A key flagged as keypad but absent from that table falls through to the main one: Home with
    // the flag still gives 0x73.
    if (modifiers & Qt::KeypadModifier) {
        const auto found = keypad.find(qtKey);
        if (found != keypad.end())
            return found->second;
    }
    const auto found = main.find(qtKey);
    return found == main.end() ? -1 : found->second;
}

} // namespace platform::keys
