/*
 * Turns a colour list into the text of either file, puts such a text in a file's place, and reads
 * an exchange file back. The two text functions share one loop and differ in the header alone; one
 * header table serves both writing and checking.
 */
#include "ui/dialogs/colors/colorfiles.h"

#include "base/files/safereplace.h"
#include "platform/text.h"
#include "platform/textstream.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skinmanager/colourlines.h"

#include <QLatin1String>

using platform::Ref;

namespace colorfiles {

namespace {

// The entries both writers write: the interface colours and the
// colourising colour.
constexpr int colorFilesLastWritten = 22;

const char* const colorFilesExchangeHeader[] = {"ZEMBRIOX COLORS", "100", "R,G,B", "0-255"};

// Both ends of the loop count, so 23 lines are added; text comes in as the finished header, its
// line end included.
QByteArray colorFilesWithColours(QByteArray text, const ColourList& colours)
{
    for (int i = 0; i <= colorFilesLastWritten; ++i)
        text += imageModul::ColorLine(colours[std::size_t(i)]).toLatin1() + '\n';
    return text;
}

} // namespace

QByteArray ImageSetText(const ColourList& colours) { return colorFilesWithColours("R,G,B 0-255\n", colours); }

QByteArray ExchangeText(const ColourList& colours)
{
    QByteArray header;
    for (const char* line : colorFilesExchangeHeader)
        header += QByteArray(line) + '\n';
    return colorFilesWithColours(header, colours);
}

bool WriteText(const Ref<platform::FolderItem>& file, const QByteArray& text)
{
    if (!file)
        return false;
    FileReplacement replacement(file);
    // Without a stream nothing has been written, and Commit is not reached.
    if (!replacement.stream())
        return false;
    replacement.stream()->Write(text);
    return replacement.Commit();
}

ReadResult ReadExchange(const Ref<platform::FolderItem>& file, ColourList& colours)
{
    const Ref<platform::TextInputStream> lines = file ? platform::TextInputStream::Open(*file) : nullptr;
    if (!lines)
        return ReadResult::Unreadable;
    // All four header lines are checked before colours is touched, so a wrong file leaves the
    // caller's list whole. Afterwards the stream stands at the first colour line.
    for (const char* expected : colorFilesExchangeHeader) {
        if (!platform::TextEquals(lines->ReadLine(), QLatin1String(expected))) {
            lines->Close();
            return ReadResult::NotValid;
        }
    }
    for (int i = 0; i <= Colormods::colorsUb(); ++i)
        colours[std::size_t(i)] = imageModul::ColorFromLine(lines->ReadLine());
    lines->Close();
    return ReadResult::Read;
}

} // namespace colorfiles
