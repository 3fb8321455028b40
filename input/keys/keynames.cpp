/*
 * Translates Mac virtual key codes to text and key names to codes, and tests the characters of key
 * events. The declaration table serves both directions: CharToKeyCode searches the whole of it by
 * name, KeyChar only its first 46 rows by code before it turns to the display texts and then to
 * the keyboard. KeyPressed depends on the same leading rows, so rows may not be moved across that
 * boundary without changing LettersAndDigits.
 */
#include "input/keys/keynames.h"

#include "input/keychar.h"
#include "input/keytests.h"

#include "base/system/keyboardstate.h"

#include <QChar>

namespace keynames {

namespace {

// Mac virtual key codes follow the key positions, not the alphabet.
constexpr NamedKey declarationNames[] = {
    {"A", 0},    {"B", 11},   {"C", 8},    {"D", 2},    {"E", 14},   {"F", 3},    {"G", 5},    {"H", 4},
    {"I", 34},   {"J", 38},   {"K", 40},   {"L", 37},   {"M", 46},   {"N", 45},   {"O", 31},   {"P", 35},
    {"Q", 12},   {"R", 15},   {"S", 1},    {"T", 17},   {"U", 32},   {"V", 9},    {"W", 13},   {"X", 7},
    {"Y", 16},   {"Z", 6},    {"0", 29},   {"1", 18},   {"2", 19},   {"3", 20},   {"4", 21},   {"5", 23},
    {"6", 22},   {"7", 26},   {"8", 28},   {"9", 25},   {"N0", 82},  {"N1", 83},  {"N2", 84},  {"N3", 85},
    {"N4", 86},  {"N5", 87},  {"N6", 88},  {"N7", 89},  {"N8", 91},  {"N9", 92},
    {"=", 24},   {"-", 27},   {"'", 50},   {"/", 44},   {".", 47},   {",", 43},
    {"tab", 48}, {"space", 49}, {"leftarrow", 123}, {"rightarrow", 124}, {"uparrow", 126}, {"downarrow", 125},
    {"return", 36}, {"enter", 76}, {"backspace", 51},
};

// Read from code to text only: 39, 42 and 50 share one text, so a text does not lead back to one
// code. The entry for 30 is not ASCII, which is why KeyChar reads these as UTF-8.
constexpr KeyText displayTexts[] = {
    {24, "="},      {27, "-"},   {30, "\xC2\xA8"}, {36, "Return"}, {39, "'"},   {42, "'"},       {43, ","},
    {44, "/"},      {47, "."},   {48, "Tab"},      {49, "Space"},  {50, "'"},   {51, "Backspace"}, {67, "*"},
    {69, "+"},      {75, "/"},   {76, "Enter"},    {78, "-"},      {81, "="},   {114, "Help"},   {115, "Home"},
    {116, "Page Up"}, {117, "Delete"}, {119, "End"}, {121, "Page Down"}, {123, "Left"}, {124, "Right"},
    {125, "Down"},  {126, "Up"},
};

} // namespace

std::span<const NamedKey> DeclarationNames() { return declarationNames; }
std::span<const KeyText> DisplayTexts() { return displayTexts; }

} // namespace keynames

namespace Globals {

// An empty key gives -1 from KeyCharCode, so this test and those below are false for it.
bool IsReturn(const QString& key) { return KeyCharCode(key) == 13; }
bool IsEnter(const QString& key) { return KeyCharCode(key) == 3; }
bool IsEnterOrReturn(const QString& key) { return IsEnter(key) || IsReturn(key); }
bool IsEsc(const QString& key) { return KeyCharCode(key) == 27; }
bool IsBackSpace(const QString& key) { return KeyCharCode(key) == 8; }
bool IsLeftArrow(const QString& key) { return KeyCharCode(key) == 28; }
bool IsRightArrow(const QString& key) { return KeyCharCode(key) == 29; }
bool IsUpArrow(const QString& key) { return KeyCharCode(key) == 30; }
bool IsDownArrow(const QString& key) { return KeyCharCode(key) == 31; }

// This platform's keyboards name their modifiers: Command is the Ctrl key,
// Option the Alt key and Control the Meta key, each shown with a plus.
QString GetCharCommand() { return QStringLiteral("Ctrl+"); }
QString GetCommandKeyChar() { return QStringLiteral("Ctrl+"); }
QString GetCharShift() { return QStringLiteral("Shift+"); }
QString GetCharAlt() { return QStringLiteral("Alt+"); }
QString GetCharControl() { return QStringLiteral("Meta+"); }

QString KeyChar(const KeyShortcutContainer& key, bool nameOnly)
{
    // Stays empty until a table matches; both loops run to their end, and the isEmpty test keeps
    // the first match.
    QString name;
    // Letters, digits and keypad digits show as their declaration names.
    for (const keynames::NamedKey& named : keynames::DeclarationNames().first(keynames::LettersAndDigits))
        if (name.isEmpty() && named.code == key.KeyCode)
            name = QString::fromUtf8(named.name);
    for (const keynames::KeyText& shown : keynames::DisplayTexts())
        if (name.isEmpty() && shown.code == key.KeyCode)
            name = QString::fromUtf8(shown.text);
    // A code in neither table is left to the keyboard to name, and so is the -1 of a shortcut
    // without a key.
    if (name.isEmpty())
        name = Keyboard::KeyName(int(key.KeyCode));
    if (nameOnly)
        return name;
    // Each prefix goes in front of the text so far, so the last one added stands first: code 8
    // with all four modifiers gives "Meta+Alt+Shift+Ctrl+C".
    if (key.isCommandKey)
        name = GetCommandKeyChar() + name;
    if (key.isShiftKey)
        name = GetCharShift() + name;
    if (key.IsAltKey)
        name = GetCharAlt() + name;
    if (key.IsControlkey)
        name = GetCharControl() + name;
    return name;
}

} // namespace Globals

namespace MoreGlobals {

namespace {

bool commandLetter(const QString& key, char16_t letter)
{
    // The letter must be passed in lower case, since only the key is lowered. Command is read from
    // the keyboard now, not from the event that brought the key.
    return key.size() == 1 && key.toLower().at(0) == QChar(letter) && Globals::KeyboardCommandKey();
}

} // namespace

bool IsCopyMenu(const QString& key) { return commandLetter(key, u'c'); }
bool IsPasteMenu(const QString& key) { return commandLetter(key, u'v'); }
bool IsSelectAll(const QString& key) { return commandLetter(key, u'a'); }

std::int64_t CharToKeyCode(const QString& name)
{
    // Keypad digits differ from main-row digits by their N: "5" gives 23, "n5" gives 87.
    for (const keynames::NamedKey& named : keynames::DeclarationNames())
        if (name.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.code;
    // A typed blank, as the text fields hand a space over.
    if (name == QLatin1String(" "))
        return 49;
    // An empty name ends here too, so a caller that means "no key" has to test for it first, as
    // the KeyShortcutContainer constructor does to store -1.
    return 0;
}

} // namespace MoreGlobals
