// The two colour text files of the interface colour editor. Both are plain
// ASCII, one item a line, every line ending in "\n"; a colour line is
// "red,green,blue" (skincolours.h reads and writes one).
//
// "Colors.txt" of an image set: "R,G,B 0-255", then entries 0 to 22 of the
// colour list. The skin manager reads it (imageModul::defaultColors).
// The exchange file ("Zembrio Colors.txt" by default): "ZEMBRIOX COLORS",
// "100", "R,G,B", "0-255", then entries 0 to 22.
// Both writers write 23 colours; the readers take entries 0 to 21 only, so
// entry 22, the colourising colour, keeps its value across a read.
#pragma once

#include "platform/color.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace colorfiles {

using ColourList = std::array<platform::Color, 30>;

inline const QString imageSetFileName = QStringLiteral("Colors.txt");
inline const QString exchangeFileName = QStringLiteral("Zembrio Colors.txt");
inline const QString notValidMessage = QStringLiteral("Not a valid Zembrio Colors Text File!");

QByteArray ImageSetText(const ColourList& colours);
QByteArray ExchangeText(const ColourList& colours);

// The text put in the file's place in one step (a new file written beside
// it, then renamed over it); false, the old file untouched, when that fails.
bool WriteText(const platform::Ref<platform::FolderItem>& file, const QByteArray& text);

enum class ReadResult {
    Read,       // entries 0 to 21 taken from the file
    Unreadable, // the file could not be opened; nothing changed
    NotValid,   // a header line differs (letter case aside); nothing changed
};
// Reads an exchange file into entries 0 to 21. Lines are read one by one:
// a blank line is a colour line and gives black, and so does every line
// past the end of the file.
ReadResult ReadExchange(const platform::Ref<platform::FolderItem>& file, ColourList& colours);

} // namespace colorfiles
