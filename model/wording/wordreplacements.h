// The user's replacement table: list 0 the phrases (whole interface texts),
// list 1 the words; both always present. Also the word replacement files:
//
// Binary form, little-endian: the counted string "ZMBWR" (uint16 5 and the
// bytes), int32 file version 100, then the word replacement record
// (writers::wWordReplacements: int16 6692, int16 90, int32 end offset,
// int16 presence flag, then per list an int32 count and that many pairs of
// counted UTF-8 strings, typed text then replacement).
//
// Text form, UTF-8: the byte-order mark, "Phrases:", two lines per phrase
// ("::" and the typed text, then the replacement), "Words (Case-Sensitive):"
// and the words alike; every line ends with LF, and CR and LF are removed
// from the texts.
#pragma once

#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class Dictionary;
class FolderItem;
} // namespace platform

class wordReplacementList;

class wordReplacements : public platform::Object {
public:
    // The file formats and the mode that combines instead of replacing.
    static constexpr std::int64_t textForm = 1;
    static constexpr std::int64_t combine = 1234;
    static constexpr std::int64_t overwrite = 1;

    wordReplacements();

    // Hands the texts of a collecting pass to the phrase list, after asking
    // "Clear Previous?"; nothing without a record.
    void obtained(const platform::Ref<platform::Dictionary>& record);
    // Loads a word replacement file (or the first "zmbwr" file of a folder)
    // in the text form (format 1) or the binary one, and replaces this table's
    // lists with it or combines it in (mode 1234). 0 when a table was read and
    // applied; 1 when nothing was loaded, the table unchanged.
    std::int64_t openPreviousFile(const platform::Ref<platform::FolderItem>& file, std::int64_t format,
                                  std::int64_t mode);
    // Writes this table to the file in the text form (format 1) or the binary
    // one. Overwrite 1 replaces a file of that name; otherwise a free
    // numbered sibling ("x_2.zmbwr", ...) is written and nothing existing is
    // touched. A file is written beside its target and put in place whole.
    void saveToDisk(const platform::Ref<platform::FolderItem>& file, std::int64_t format,
                    std::int64_t overwriteCode);
    // Replaces this table's lists with copies of the other's, or combines the
    // other in (mode 1234): new texts are added, an empty replacement takes
    // an incoming one, nothing is removed or overwritten.
    void from(const platform::Ref<wordReplacements>& other, std::int64_t mode);

    // The two forms as bytes, and the tables they give back. The readers
    // answer none for data that is not a table; damaged binary data ends the
    // read without reading past its end.
    QByteArray binaryForm() const;
    QByteArray textFormBytes() const;
    // From a file's bytes; file version below 100, a refused record or a
    // damaged one give none. `notMagic` is set when the magic differs.
    static platform::Ref<wordReplacements> fromBinary(const QByteArray& bytes, bool* notMagic = nullptr);
    static platform::Ref<wordReplacements> fromText(const QByteArray& bytes);

    std::array<platform::Ref<wordReplacementList>, 2> theLists;
};

namespace wordUsageMod {

// The user's word and phrase replacements; nothing until the settings are
// read, which always leave a table (empty when none was stored).
extern platform::Ref<wordReplacements> WordReplacementsp;

} // namespace wordUsageMod
