/*
 * Classifies files by the end of their name, by the extension lists that filemod fills, or by the
 * first bytes of a WAV file. The list tests refuse names that begin with a dot before they look at
 * anything else. Until filemod::readFilePrefs has run, the lists it fills are empty and match
 * nothing. The two WAV tests share isWave, which opens the file only once the name fits.
 */
#include "model/files/audiofiletypes.h"

#include "base/files/fileops.h"
#include "model/bridge/filemod.h"
#include "platform/binarystream.h"
#include "platform/ref.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "model/library/filebrowserstate.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace AudioFileTypes {

namespace {

// The last n characters of the item's name, in lower case.
QString ending(const Ref<FolderItem>& file, qsizetype n)
{
    return platform::Right(Globals::requiredItem(file).Name(), n).toLower();
}

bool listed(const QStringList& list, const QString& text)
{
    return std::any_of(list.begin(), list.end(), [&](const QString& entry) { return platform::TextEquals(entry, text); });
}

// The text after the name's last "."; all of a name without one.
QString lastField(const QString& name) { return platform::NthField(name, QStringLiteral("."), platform::CountFields(name, QStringLiteral("."))); }

bool hidden(const QString& name) { return name.startsWith(QLatin1Char('.')); }

bool isWave(const Ref<FolderItem>& file, qint16 formatTag, qint16 bitsPerSample)
{
    if (ending(file, 3) != QLatin1String("wav"))
        return false;
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream)
        return false;
    // WAV numbers are stored low byte first; read the other way round, a format tag of 1 would
    // come out as 256.
    stream->SetLittleEndian(true);
    stream->SetPosition(20); // past "RIFF", the size, "WAVE", "fmt " and its size
    bool wave = stream->ReadInt16() == formatTag;
    if (wave) {
        // The channel count follows the tag directly, at offset 22, so no new position is set.
        const qint16 channels = stream->ReadInt16();
        wave = channels == 1 || channels == 2;
    }
    if (wave) {
        stream->SetPosition(34); // past the sample rate, byte rate and block align
        // The sample size fills bytes 34 and 35, which leaves the stream at 36. "data" stands
        // there only if the format block has exactly 16 bytes, as 20 + 16 = 36.
        wave = stream->ReadInt16() == bitsPerSample && stream->Read(4) == "data";
    }
    stream->Close();
    return wave;
}

} // namespace

bool IsAIFF(const Ref<FolderItem>& file) { return ending(file, 3) == QLatin1String("aif") || ending(file, 4) == QLatin1String("aiff"); }

bool IsFLAC(const Ref<FolderItem>& file) { return ending(file, 4) == QLatin1String("flac") || ending(file, 3) == QLatin1String("fla"); }

bool IsM4A(const Ref<FolderItem>& file)
{
    const QString end = ending(file, 3);
    return end == QLatin1String("m4p") || end == QLatin1String("m4a") || end == QLatin1String("m4b");
}

bool IsMP3(const Ref<FolderItem>& file) { return ending(file, 3) == QLatin1String("mp3"); }

bool IsOgg(const Ref<FolderItem>& file) { return ending(file, 3) == QLatin1String("ogg"); }

bool IsWMA(const Ref<FolderItem>& file)
{
    // Called only so that a missing item raises, as in the other tests.
    Globals::requiredItem(file);
    return false;
}

bool IsSupportedL(const QString& name)
{
    if (hidden(name))
        return false;
    // Comes after the hidden test, so the import switch doesn't let dot names in.
    if (FileBrowserModule::importAnyfile == 1)
        return true;
    // For "song.flac" the passes try "ac", "lac" and "flac". The QT list is matched against the
    // whole extension instead, which is the same in each pass.
    for (qsizetype n = 2; n <= 4; ++n) {
        const QString end = platform::Right(name, n);
        if (listed(filemod::fileExtensionsmac, end) || listed(filemod::fileExtensionsSndfilemac, end)
            || listed(filemod::fileExtensionsQTmac, lastField(name)))
            return true;
        platform::YieldToNextThread();
    }
    return false;
}

bool IsSupportedL(const Ref<FolderItem>& file) { return file && IsSupportedL(file->Name()); }

bool IsSupportedImage(const QString& name)
{
    if (hidden(name))
        return false;
    // Three characters miss longer extensions, so the whole one is tried too: "photo.jpeg" gives
    // "peg", then "jpeg".
    if (listed(filemod::fileExtensionsImage, platform::Right(name, 3)) || listed(filemod::fileExtensionsImage, lastField(name)))
        return true;
    return IsSupportedMovie(name);
}

bool IsSupportedMovie(const QString& name)
{
    if (hidden(name))
        return false;
    return listed(filemod::fileExtensionsMov, platform::Right(name, 3)) || listed(filemod::fileExtensionsMov, lastField(name));
}

// In a WAV header, format tag 3 means floating point and 1 means integer PCM.
bool Iswave32d(const Ref<FolderItem>& file) { return isWave(file, 3, 32); }

bool Iswave16d(const Ref<FolderItem>& file) { return isWave(file, 1, 16); }

} // namespace AudioFileTypes
