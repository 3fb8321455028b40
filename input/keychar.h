// How a shortcut's key and modifiers are shown: the key's name from its Mac
// virtual key code ("A" to "Z", "0" to "9", "N0" to "N9" on the keypad,
// "Return", "Enter", ...) and the signs of the four modifier keys.
#pragma once

#include "input/keyshortcutcontainer.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>

namespace Globals {

inline QString GetCharCommand() { return QString(QChar(0x2318)); }
inline QString GetCharShift() { return QString(QChar(0x21E7)); }
inline QString GetCharAlt() { return QString(QChar(0x2325)); }
inline QString GetCharControl() { return QString(QChar(0x2303)); }

// The key's display text; unless keyOnly, after the signs of its modifiers
// (Control, Option, Shift, Command). Empty for a key without a name.
inline QString KeyChar(const KeyShortcutContainer& key, bool keyOnly)
{
    static const std::pair<int, const char*> names[] = {
        {0x00, "A"},  {0x0B, "B"},  {0x08, "C"},  {0x02, "D"},  {0x0E, "E"},  {0x03, "F"},  {0x05, "G"},
        {0x04, "H"},  {0x22, "I"},  {0x26, "J"},  {0x28, "K"},  {0x25, "L"},  {0x2E, "M"},  {0x2D, "N"},
        {0x1F, "O"},  {0x23, "P"},  {0x0C, "Q"},  {0x0F, "R"},  {0x01, "S"},  {0x11, "T"},  {0x20, "U"},
        {0x09, "V"},  {0x0D, "W"},  {0x07, "X"},  {0x10, "Y"},  {0x06, "Z"},  {0x1D, "0"},  {0x12, "1"},
        {0x13, "2"},  {0x14, "3"},  {0x15, "4"},  {0x17, "5"},  {0x16, "6"},  {0x1A, "7"},  {0x1C, "8"},
        {0x19, "9"},  {0x52, "N0"}, {0x53, "N1"}, {0x54, "N2"}, {0x55, "N3"}, {0x56, "N4"}, {0x57, "N5"},
        {0x58, "N6"}, {0x59, "N7"}, {0x5B, "N8"}, {0x5C, "N9"},
        // The other keys with a fixed text; several codes share one.
        {24, "="},          {27, "-"},      {30, "\xC2\xA8"}, {36, "Return"},    {39, "'"},      {42, "'"},
        {43, ","},          {44, "/"},      {47, "."},        {48, "Tab"},       {49, "Space"},  {50, "'"},
        {51, "Backspace"},  {53, "Esc"},    {67, "*"},        {69, "+"},         {75, "/"},      {76, "Enter"},
        {78, "-"},          {81, "="},      {114, "Help"},    {115, "Home"},     {116, "Page Up"},
        {117, "Delete"},    {119, "End"},   {121, "Page Down"}, {123, "Left"},   {124, "Right"},
        {125, "Down"},      {126, "Up"},
    };
    QString name;
    for (const auto& [code, text] : names)
        if (code == key.KeyCode)
            name = QString::fromUtf8(text);
    if (keyOnly || name.isEmpty())
        return name;
    QString signs;
    if (key.IsControlkey)
        signs += GetCharControl();
    if (key.IsAltKey)
        signs += GetCharAlt();
    if (key.isShiftKey)
        signs += GetCharShift();
    if (key.isCommandKey)
        signs += GetCharCommand();
    return signs + name;
}

} // namespace Globals
