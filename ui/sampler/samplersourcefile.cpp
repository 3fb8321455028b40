/*
 * Lays out and parses the header of a source cache file, and handles the overview values stored
 * after the frames. Writer and reader go through the same fields in the same order, so a change to
 * one needs the same change in the other. Reading the header also fixes the data offset and trims
 * the counts, which the overview read then relies on.
 */
#include "ui/sampler/samplersourcefile.h"

#include <algorithm>

using platform::BinaryStream;
using platform::MemoryBlock;
using platform::Ref;

namespace sampmo {

namespace {

bool fits(const BinaryStream& in, std::int64_t bytes) { return bytes >= 0 && bytes <= in.Length() - in.Position(); }

bool readText32(BinaryStream& in, QString& text)
{
    const qint32 count = in.ReadInt32();
    if (in.LastErrorCode() != 0 || !fits(in, count))
        return false;
    text = QString::fromUtf8(in.Read(count));
    return true;
}

} // namespace

void writeText32(BinaryStream& out, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    out.WriteInt32(qint32(bytes.size()));
    out.Write(bytes);
}

void writeSourceHeader(BinaryStream& out, const SourceFileHeader& h, bool withTitle)
{
    out.Write(QByteArrayLiteral("ZNSM"));
    // The loader later overwrites the counts at offsets 4 and 8 and the clip length at 20, so
    // these fields must keep their order and width.
    out.WriteInt32(qint32(h.frames));
    out.WriteInt32(qint32(h.overview));
    out.WriteInt32(qint32(h.rate));
    out.WriteInt32(qint32(h.clipStart));
    out.WriteInt32(qint32(h.clipLength));
    out.WriteBoolean(h.loop);
    for (int k = 0; k < 9; ++k)
        out.WriteDouble(k == 2 ? h.loopFade : 0.0);
    writeText32(out, h.path);
    if (withTitle) {
        out.WriteInt16(kTitleMarker);
        writeText32(out, h.title);
    }
}

bool readSourceHeader(BinaryStream& in, SourceFileHeader& h)
{
    if (in.Read(4) != QByteArrayLiteral("ZNSM"))
        return false;
    h.frames = in.ReadInt32();
    h.overview = in.ReadInt32();
    h.rate = in.ReadInt32();
    h.clipStart = in.ReadInt32();
    h.clipLength = in.ReadInt32();
    h.loop = in.ReadBoolean();
    for (int k = 0; k < 9; ++k) {
        const double v = in.ReadDouble();
        if (k == 2)
            h.loopFade = v;
    }
    if (in.LastErrorCode() != 0 || !readText32(in, h.path))
        return false;
    const std::int64_t afterPath = in.Position();
    const std::int64_t length = in.Length();
    const std::int64_t counted = 4 * std::max<std::int64_t>(0, h.frames) + 4 * std::max<std::int64_t>(0, h.overview);
    h.hasTitle = false;
    h.title.clear();
    if (fits(in, 2) && in.ReadInt16() == kTitleMarker) {
        QString title;
        const bool titleFits = readText32(in, title);
        // Without a title, the first frame may happen to equal the marker. The title is dropped
        // only when the file length matches exactly without it and not with it.
        const bool exactWithout = afterPath + counted == length;
        const bool exactWith = titleFits && in.Position() + counted == length;
        if (titleFits && (exactWith || !exactWithout)) {
            h.hasTitle = true;
            h.title = title;
        }
    }
    if (!h.hasTitle)
        in.SetPosition(afterPath);
    h.dataStart = in.Position();
    const std::int64_t room = std::max<std::int64_t>(0, length - h.dataStart);
    // Frames claim the room first and the overview gets the rest: with 1000 bytes left, 240 frames
    // use 960, so an overview of 20 is cut to 10.
    h.frames = std::clamp<std::int64_t>(h.frames, 0, room / 4);
    h.overview = std::clamp<std::int64_t>(h.overview, 0, (room - 4 * h.frames) / 4);
    return true;
}

Ref<MemoryBlock> readOverview(BinaryStream& in, const SourceFileHeader& h)
{
    auto block = platform::New<MemoryBlock>(4 * h.overview);
    in.SetPosition(h.dataStart + 4 * h.frames);
    const QByteArray bytes = in.Read(4 * h.overview);
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), qsizetype(block->Size())), block->Data());
    return block;
}

void normaliseOverview(MemoryBlock& block, std::int64_t entries, double largest)
{
    auto* values = reinterpret_cast<float*>(block.Data());
    const std::int64_t n = std::min<std::int64_t>(entries, block.Size() / 4);
    // Sums 50 and 200 with a largest of 200 become 0.25 and 1; a largest of 0 skips the division.
    for (std::int64_t k = 0; k < n; ++k)
        values[k] = largest > 0 ? float(double(values[k]) / largest) : 0.0f;
}

} // namespace sampmo
