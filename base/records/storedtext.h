// The texts of counted strings as records store them. Texts are UTF-8 in
// memory and on disk, but files written by other programs (or by older
// versions on other systems) may hold bytes that are not UTF-8. Such a text
// is read as Latin-1, so it shows without replacement characters, and the
// bytes it was read from are remembered: written back unchanged, the text
// keeps those bytes, so reading and saving a file never alters it. A text
// that was edited is new and is written as UTF-8.
#pragma once

#include <QByteArray>
#include <QString>

namespace storedtext {

// The text of the stored bytes: UTF-8 when they are valid UTF-8, else
// Latin-1 (every byte one character).
QString fromStored(const QByteArray& bytes);
// The bytes to store for the text: the bytes a text read by fromStored came
// from, else its UTF-8.
QByteArray toStored(const QString& text);

} // namespace storedtext
