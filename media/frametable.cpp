// The frame table: what each frame index of the value table means in
// ID3v2.2, ID3v2.3, ID3v2.4 and MP4, and how its content is encoded.
#include "media/audioinfo.h"

#include "platform/text.h"

#include <array>

namespace {

// A row's position in frames is its frame index. Inserting or moving a row would shift the later
// ones away from the constants in framerows.h: BpmRow is 26 because the "TBPM" row stands at that
// place.
struct FrameRow {
    const char* v2;
    const char* v3;
    const char* v4;
    const char* mp4;  // UTF-8: "©" is U+00A9
    // Class -1 makes the frame writer copy the bytes unconverted. Classes 0 and 1 both switch to
    // UTF-16 for text beyond ASCII and differ in the room Write_DataSub reserves: for "Abba"
    // without a language, class 0 takes 4 + 1 = 5 bytes and class 1 takes 2 * 4 + 3 = 11.
    int encoding;
};

// "" is no identifier. Some identifiers begin with a blank and so never
// match one read from a file.
constexpr FrameRow frames[] = {
    {"CRA", "AENC", "AENC", "\u00A9too", 0},   // 0 audio encryption; MP4: encoding tool
    {"PIC", "APIC", "APIC", "covr", -1},       // 1 attached picture
    {"", "", "ASPI", "", 0},                   // 2
    {"COM", "COMM", "COMM", "\u00A9cmt", 1},   // 3 comment
    {"", "COMR", "COMR", "", 0},               // 4
    {"", "ENCR", "ENCR", "", 0},               // 5
    {"", "", "EQU2", "", 0},                   // 6
    {"ETC", "ETCO", "ETCO", "", 0},            // 7
    {"GEO", "GEOB", "GEOB", "", -1},           // 8
    {"", "GRID", "GRID", "", 0},               // 9
    {"LNK", "LINK", "LINK", "", 0},            // 10
    {"MCI", "MCDI", "MCDI", "", 0},            // 11
    {"MLL", "MLLT", "MLLT", "", 0},            // 12
    {"", "OWNE", "OWNE", "", 0},               // 13
    {"", "PRIV", "PRIV", "", 0},               // 14
    {"CNT", "PCNT", "PCNT", "", 0},            // 15
    {"POP", "POPM", "POPM", "", 0},            // 16
    {"", "POSS", "POSS", "", 0},               // 17
    {"BUF", "RBUF", "RBUF", "", 0},            // 18
    {"RVA", "RVAD", "", "", 0},                // 19
    {"REV", "RVRB", "RVRB", "", 0},            // 20
    {"", "", "SEEK", "", 0},                   // 21
    {"", "", "SIGN", "", 0},                   // 22
    {"SLT", "SYLT", "SYLT", "", 1},            // 23
    {"STC", "SYTC", "SYTC", "", 0},            // 24
    {"TAL", "TALB", "TALB", "\u00A9alb", 1},   // 25 album
    {"TBP", "TBPM", "TBPM", "tmpo", 0},        // 26 tempo
    {"TCM", "TCOM", "TCOM", "\u00A9wrt", 1},   // 27 composer
    {"TCO", "TCON", "TCON", "\u00A9gen", 1},   // 28 genre
    {"TCR", "TCOP", "TCOP", "cprt", 1},        // 29
    {"", "", "TDEN", "", 0},                   // 30
    {"TDY", "TDLY", "TDLY", "", 0},            // 31
    {"TOR", "", "TDOR", "", 0},                // 32
    {"TRD", "", "TDRC", "", 0},                // 33
    {"", "", "TDRL", "", 0},                   // 34
    {"", "", "TDTG", "", 0},                   // 35
    {"TEN", "TENC", "TENC", "", 1},            // 36
    {"TXT", "TEXT", "TEXT", "", 1},            // 37
    {"TFT", "TFLT", "TFLT", "", 0},            // 38
    {"IPL", "", "TIPL", "", 1},                // 39
    {"TT1", "TIT1", "TIT1", "", 0},            // 40 grouping
    {"TT2", "TIT2", "TIT2", "\u00A9nam", 1},   // 41 title
    {"TT3", "TIT3", "TIT3", "", 1},            // 42
    {"TKE", "TKEY", "TKEY", "", 0},            // 43
    {"TLA", "TLAN", "TLAN", "", 0},            // 44
    {"TLE", "TLEN", "TLEN", "", 0},            // 45
    {"", "", "TMCL", "", 1},                   // 46
    {"TMT", "TMED", "TMED", "", 0},            // 47
    {"", "", "TMOO", "", 1},                   // 48
    {"TOT", "TOAL", "TOAL", "", 1},            // 49
    {"TOF", "TOFN", "TOFN", "", 1},            // 50
    {"TOL", "TOLY", "TOLY", "", 1},            // 51
    {"TOA", "TOPE", "TOPE", "", 1},            // 52
    {"", "TOWN", "TOWN", "", 1},               // 53
    {"TP1", "TPE1", "TPE1", "\u00A9ART", 1},   // 54 artist
    {"TP2", "TPE2", "TPE2", "", 1},            // 55
    {"TP3", "TPE3", "TPE3", "", 1},            // 56
    {"TP4", "TPE4", "TPE4", "", 1},            // 57
    {"TPA", "TPOS", "TPOS", "disk", 0},        // 58 disc
    {"", "", "TPRO", "", 0},                   // 59
    {"TPB", "TPUB", "TPUB", "", 1},            // 60
    {"TRK", "TRCK", "TRCK", "trkn", 0},        // 61 track
    {"", "TRSN", "TRSN", "", 1},               // 62
    {"", "TRSO", "TRSO", "", 1},               // 63
    {"", "", "TSOA", "", 0},                   // 64
    {"", "", "TSOP", "", 0},                   // 65
    {"", "", "TSOT", "", 0},                   // 66
    {"TRC", "TSRC", "TSRC", "", 0},            // 67
    {"TSS", "TSSE", "TSSE", "", 1},            // 68
    {"", "", "TSST", "", 0},                   // 69
    {"TXX", "TXXX", "TXXX", "", 1},            // 70
    {"UFI", "UFID", "UFID", "", 0},            // 71
    {"", "USER", "USER", "", 1},               // 72
    {"ULT", "USLT", "USLT", "", 1},            // 73
    {" WCM", "WCOM", "WCOM", "", 1},           // 74
    {" WCP", "WCOP", "WCOP", "", 1},           // 75
    {" WAF", "WOAF", "WOAF", "", 0},           // 76
    {" WAR", "WOAR", "WOAR", "", 0},           // 77
    {" WAS", "WOAS", "WOAS", "", 0},           // 78
    {"", "WORS", "WORS", "", 0},               // 79
    {"", "WPAY", "WPAY", "", 0},               // 80
    {" WPB", "WPUB", "WPUB", "", 0},           // 81
    {"WXX", " WXXX", " WXXX", "", 0},          // 82
    {"TYE", "TYER", "", "\u00A9day", 0},       // 83 year
    {"TIM", "TIME", "", "", 0},                // 84
    {"TSI", "TSIZ", "", "", 0},                // 85
    {"CRM", "", "", "", 0},                    // 86
    {"", "", "RVA2", "", 0},                   // 87
    {"EQU", "EQUA", "", "", 0},                // 88
    {"", "", "TDOR", "", 0},                   // 89
    {"TDA", "TDAT", "", "", 0},                // 90
    {"TRD", "TRDA", "", "", 0},                // 91
    {"TCP", "TCMP", "TCMP", "cpil", -1},       // 92 compilation
};
constexpr int frameCount = int(std::size(frames));
// The rows fill indices 0 to 92, and 93 is NumericGenreRow, which has no row here. One more row
// would collide with it, so the build stops until both are reconsidered.
static_assert(frameCount == 93);

// The column of a version: 0 to 3 for 2, 3, 4 and -1; -1 for no column.
int columnOf(std::int64_t version)
{
    // The two meanings of -1 must be kept apart: as a version it selects the MP4 column 3, as a
    // result it means no column. A tagversion of 0, as Clear leaves it, gives -1.
    switch (version) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case -1: return 3;
    default: return -1;
    }
}

// The identifiers as texts, made once: the readers look up every frame
// header they meet.
const std::array<std::array<QString, 4>, frameCount>& identifiers()
{
    // A local static is initialised once even when several threads arrive together, and it
    // outlives the calls, so returning a reference is sound.
    static const auto table = [] {
        std::array<std::array<QString, 4>, frameCount> made;
        // The column order here has to agree with columnOf. Decoding as UTF-8 turns the two bytes
        // of "©" into one character, so an MP4 name such as "©nam" is four characters long; read
        // as Latin-1 it would be five and match nothing.
        for (int i = 0; i < frameCount; ++i)
            made[i] = {QString::fromUtf8(frames[i].v2), QString::fromUtf8(frames[i].v3),
                       QString::fromUtf8(frames[i].v4), QString::fromUtf8(frames[i].mp4)};
        return made;
    }();
    return table;
}

} // namespace

QString AudioInfoBaseClass::Get_ID(std::int64_t index, std::int64_t version)
{
    const int col = columnOf(version);
    // Rows 93 and 94 of the value table end here too, as they have no identifier. Callers see the
    // same empty text for a row that lacks the version: row 19 gives "RVAD" for version 3 and
    // nothing for version 4, and Write_Data then leaves the frame out.
    if (index < 0 || index >= frameCount || col < 0)
        return {};
    return identifiers()[index][col];
}

std::int64_t AudioInfoBaseClass::Get_IDNum(const QString& id, std::int64_t version)
{
    const int col = columnOf(version);
    if (col < 0)
        return -1;
    // Letter case aside; the identifiers are ASCII but for the "©" of MP4.
    for (int i = 0; i < frameCount; ++i) {
        // Empty cells are skipped, as an empty id would otherwise match row 2 in versions 2 and 3.
        const QString& cell = identifiers()[i][col];
        // The first match wins where an identifier stands twice in a column: "TRD" in version 2
        // gives 33, not 91, and "TDOR" in version 4 gives 32, not 89. Row order therefore matters.
        if (!cell.isEmpty() && cell.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    // The numeric genre gets a row of its own instead of sharing row 28 with "©gen", so Genre()
    // can prefer the text when a file holds both.
    if (version == -1 && platform::TextEquals(id, QStringLiteral("gnre")))
        return NumericGenreRow;
    return -1;
}

std::int64_t AudioInfoBaseClass::Get_Encoding(std::int64_t index)
{
    // An index outside the table, such as 93, counts as plain text.
    return index >= 0 && index < frameCount ? frames[index].encoding : 0;
}

// Compares the length in bytes with the length in characters, which agree only while each
// character takes one byte: "café" has 4 characters but 5 bytes in UTF-8. Empty text gives false.
bool AudioInfoBaseClass::IsUnicode(const QString& text) { return platform::LenB(text) != platform::Len(text); }

// Tests a fixed selection of the named fields, not whether the table has the row: year (83),
// picture (1) and lyrics (73) give false although they have identifiers. A new named field has to
// be added here by hand to be accepted.
bool AudioInfoBaseClass::ValidFrameId(std::int64_t index)
{
    switch (index) {
    case 3: case 25: case 26: case 27: case 28: case 40: case 41: case 54: case 58: case 61: case 92:
        return true;
    default:
        return false;
    }
}
