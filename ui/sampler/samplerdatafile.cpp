#include "ui/sampler/samplerdatafile.h"

#include "base/files/fileops.h"
#include "base/settings/folders/settingsfolders.h"

#include <QDataStream>
#include <QFile>

#include <cstring>

using platform::FolderItem;
using platform::MemoryBlock;
using platform::Ref;

namespace sampmo {

namespace {

constexpr char kMagic[4] = {'Z', 'I', 'R', 'W'};

QString pathOf(const QString& name)
{
    const Ref<FolderItem> folder = dataFolder();
    const Ref<FolderItem> file = folder ? folder->Child(name) : nullptr;
    return file ? file->NativePath() : QString();
}

} // namespace

Ref<FolderItem> dataFolder()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    if (!settings)
        return nullptr;
    Ref<FolderItem> folder = settings->Child(QStringLiteral("SamplerData"));
    if (folder && !folder->Exists())
        Globals::CreateAsFolderM(folder);
    return folder;
}

bool writeSlotFile(const QString& name, const MemoryBlock& frames, std::int64_t rate)
{
    const QString path = name.isEmpty() ? QString() : pathOf(name);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData(kMagic, 4);
    out << qint32(rate) << qint32(2) << qint32(frames.Size() / 4);
    out.writeRawData(frames.Data(), int(frames.Size() / 4 * 4));
    return out.status() == QDataStream::Ok && file.flush();
}

Ref<MemoryBlock> readSlotFile(const QString& name, std::int64_t& rate)
{
    const QString path = name.isEmpty() ? QString() : pathOf(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char magic[4] = {};
    qint32 fileRate = 0, channels = 0, count = 0;
    if (in.readRawData(magic, 4) != 4 || std::memcmp(magic, kMagic, 4) != 0)
        return nullptr;
    in >> fileRate >> channels >> count;
    if (in.status() != QDataStream::Ok || fileRate <= 0 || channels != 2 || count < 0
        || qint64(count) * 4 > file.size() - file.pos())
        return nullptr;
    auto frames = platform::New<MemoryBlock>(qint64(count) * 4);
    if (in.readRawData(frames->Data(), int(frames->Size())) != int(frames->Size()))
        return nullptr;
    rate = fileRate;
    return frames;
}

} // namespace sampmo
