// The tag object of one audio file: every tag value as text in one value
// table addressed by frame index (media/frametable.cpp gives the indices),
// named accessors for the fields the program uses, and the readers and
// writers of the formats, chosen by the file's name:
//
// - MPEG audio and AIFF files: the ID3 reader (id3read.cpp): an ID3v2 tag at
//   the start of the file (of an AIFF file: in its "ID3 " chunk), else an
//   ID3v1 block at its end;
// - MP4 files: the atom reader (mp4read.cpp) and writer (mp4write.cpp,
//   mp4items.cpp);
// - AIFF files: the "ID3 " chunk writer (aiffwrite.cpp);
// - MPEG files: the ID3 writer (id3write.cpp), which Write never calls.
//
// Values are UTF-8 text once read, except binary values and picture bytes.
// A malformed file ends a reader's walk quietly, keeping the values stored so
// far. Every writer builds the new file beside the old one and renames it
// over the old one only when it is complete, so a write that fails or is
// killed leaves the file as it was; a refused write is reported through
// ErrorOccured.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class bmStream;
class Pocture;
class Song;

namespace platform {
class MemoryBlock;
}

class AudioInfoBaseClass : public platform::Object {
public:
    static constexpr int FrameRows = 95;    // frame indices 0 to 94
    static constexpr int FrameValues = 12;  // value numbers 0 to 11
    static constexpr int PictureRows = 12;  // picture entries 0 to 11
    // Frame index of the name of an MP4 numeric genre ("gnre").
    static constexpr int NumericGenreRow = 93;

    // One embedded picture's description; its bytes are framedata(1, n).
    struct PictureEntry {
        QString kind;              // "JPG" or "PNG"; empty for another format
        std::int64_t type = 0;     // the ID3v2 picture type byte
        QString description;       // one ISO 8859-1 character per byte
    };

    // Bound to the file, or to none until one is given.
    explicit AudioInfoBaseClass(const platform::Ref<platform::FolderItem>& file = nullptr);
    ~AudioInfoBaseClass() override;

    // Named fields: value 0 of their frame index.
    QString Album() const;
    void Album(const QString& text);
    QString Artist() const;
    void Artist(const QString& text);
    // The tempo: a stored value above 1000 counts in hundredths.
    double BPM() const;
    // Stores the whole beats, rounded down.
    void BPM(double bpm);
    QString Comment() const;
    // Also gives the comment the language "eng".
    void Comment(const QString& text);
    QString Composer() const;
    QString Disc() const;
    void Disc(const QString& text);
    // The genre text, else the name of an MP4 numeric genre.
    QString Genre() const;
    void Genre(const QString& text);
    QString Grouping() const;
    // True exactly for the stored text "1".
    bool IsCompilation() const;
    void IsCompilation(bool flag);
    QString Title() const;
    void Title(const QString& text);
    QString Track() const;
    void Track(const QString& text);
    QString Year() const;
    void Year(const QString& text);

    // Empties the tables and drops the file.
    void Clear();

    // The file's name ends in mp3 or mpg (no dot needed); false without a file.
    bool IsMP3() const;
    // The file's name ends in m4a, m4p, m4b or mp4; false without a file.
    bool IsAAC() const;

    // Reads the tags of thefile by its format, adding to the tables, and
    // raises ReadingDone. Without a file it raises MissingObjectException.
    void Read();
    // Fills the song (a new one when none is given) from the file's tags and
    // returns it; nothing for no file. keepBpm not 0 keeps the song's BPM.
    platform::Ref<Song> Read(const platform::Ref<platform::FolderItem>& file, platform::Ref<Song> song,
                             std::int64_t keepBpm);
    void Read_AAC();
    void Read_ID3();

    // Writes the tags into an MP4 or AIFF file; other files are left alone.
    // noAlerts suppresses the ID3 writer's message.
    void Write(bool noAlerts);
    void Write_AAC();
    void Write_AIFF();
    void Write_ID3();

    // The largest embedded picture decoded; nothing when there is none or it
    // does not decode. Mode 1 first cuts a JPEG to its JFIF start; mode 0
    // falls back to mode 1.
    platform::Ref<Pocture> GetArtwork(std::int64_t mode);
    // The bytes of the largest picture; kind becomes 1 for a PNG, 0 for a
    // JPEG. Empty when no picture is held.
    QByteArray GetArtworkst(std::int64_t& kind) const;
    // The bytes from the first JFIF start on; unchanged without one.
    static QByteArray GetArtwork_seekforwardJPG(const QByteArray& data);

    // The frame table: identifiers by version (2, 3, 4 for ID3v2.2 to 2.4,
    // -1 for MP4 item names) and encoding classes (-1 binary, 0 text,
    // 1 Unicode text).
    static QString Get_ID(std::int64_t index, std::int64_t version);
    static std::int64_t Get_IDNum(const QString& id, std::int64_t version);
    static std::int64_t Get_Encoding(std::int64_t index);
    // The text holds a character beyond ASCII.
    static bool IsUnicode(const QString& text);
    static bool ValidFrameId(std::int64_t index);

    // The ID3v1 genre list, 0 to 125.
    static QString Get_v1GenreString(std::int64_t number);
    static std::int64_t Get_v1GenreIndex(const QString& name);

    static bool IsKnownAACAtom(const QString& name);
    static QString GetAACErrorString(std::int64_t code);
    static std::int64_t BToInt(bool flag) { return flag ? 1 : 0; }
    // The bytes without any zero byte.
    static QByteArray Read_ClearNulls(const QByteArray& bytes);

    // One ID3v2 picture frame's body, the stream just past its encoding
    // byte; leaves the stream at the frame's end.
    void Read_Pocture(const platform::Ref<bmStream>& stream, std::int64_t size);

    // MP4 items of the values, appended to the block.
    void Write_AAC_Meta(const platform::Ref<platform::MemoryBlock>& block) const;
    // ID3v2 frame assembly in the layout of write_tagversion: appends the
    // frame of framedata(frame, slot), or with `preserved` the preserved
    // frame number `frame`, to the block; nothing for an empty value or a
    // frame without an identifier in that version.
    void Write_Data(std::int64_t frame, std::int64_t slot, bool preserved, platform::Ref<platform::MemoryBlock>& block,
                    std::int64_t offset) const;
    // Size, flags and content of a frame whose identifier ends the block.
    void Write_DataSub(const QByteArray& content, platform::Ref<platform::MemoryBlock>& block, std::int64_t encodingKind,
                       const QByteArray& language) const;
    // The content at the offset, into room already reserved.
    void Write_ConvertString(const QByteArray& content, const platform::Ref<platform::MemoryBlock>& block,
                             std::int64_t offset, std::int64_t encodingKind, const QByteArray& language) const;
    // The ID3v1 field of a frame index: cut or zero-padded to its width.
    QByteArray Write_ConvertStringv1(std::int64_t frame) const;
    // Size and body of picture `index`'s frame, appended to the block.
    void Write_Pocture(platform::Ref<platform::MemoryBlock>& block, std::int64_t kind, std::int64_t index,
                       std::int64_t position) const;

    // Events: a write refused or failed (with what went wrong), and a read
    // that ended without failure.
    std::function<void(const QString& message)> ErrorOccured;
    std::function<void()> ReadingDone;

    std::array<PictureEntry, PictureRows> apicdata;
    std::int64_t Delay = 0;
    std::int64_t filesize = 0;
    std::vector<std::array<QByteArray, FrameValues>> framedata;
    std::array<std::int64_t, FrameRows> framedatacount{};
    std::vector<std::array<QByteArray, FrameValues>> framedatalang;
    std::int64_t genreindex = 0;
    std::int64_t iTunNormIndex = 0;
    bool noalertsval = false;
    platform::Ref<bmStream> readFromRAM;
    std::int64_t tagsize = 0;
    std::int64_t tagversion = 0;
    platform::Ref<platform::FolderItem> thefile;
    std::int64_t trackindex = 0;
    // Items no frame index takes, from element 1 on: their bodies, their
    // four type bytes and their encoding marks.
    std::vector<QByteArray> unknownframedata;
    std::vector<std::int64_t> unknownframeencoding;
    std::vector<QByteArray> unknownframeid;
    std::int64_t write_tagversion = 0;
    bool skipartworkreading = false;

private:
    // Value 0 of a frame index as text.
    QString text(int row) const;
    void setText(int row, const QString& value);
    // Reports a refused or failed write.
    void reportError(const QString& message);
    // Stores a value in the next free slot of the row, which holds at most
    // `limit` values; a value beyond that is dropped.
    void storeValue(int row, const QByteArray& value, int limit);
    void readId3v2(const platform::Ref<bmStream>& stream, std::int64_t base, std::int64_t limit);
    void readId3v1(bmStream& stream);
};
