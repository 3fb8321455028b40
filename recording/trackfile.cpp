/*
 * Writes a track under a temporary name and links it to its final name only when complete. Open or
 * OpenEncoder starts the temporary file, Write appends to one made by Open, and Finish closes and
 * names it. temp_ marks the file this object still has to delete, so Discard and the destructor do
 * nothing to a file that Finish has named.
 */
#include "recording/trackfile.h"

#include "base/files/fileops.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <QUuid>

#include <cerrno>
#include <unistd.h>

using platform::FolderItem;
using platform::Ref;

namespace {

// Puts the file under the new name unless that name exists (link refuses
// an existing name, where a rename would replace it).
bool linkWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The old name goes only after the new one exists, so a failure leaves the file where it was.
    // Finish reads errno to learn why the link failed.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

} // namespace

namespace trackfiles {

Ref<FolderItem> FreeChild(const Ref<FolderItem>& folder, const QString& name)
{
    if (!folder)
        return nullptr;
    return libpaths::ChildMultiple(folder, name, 0, 0);
}

} // namespace trackfiles

std::int64_t& TrackFile::failAfterBytes()
{
    static std::int64_t limit = -1;
    return limit;
}

TrackFile::TrackFile(const Ref<FolderItem>& target) : target_(target) {}

TrackFile::~TrackFile() { Discard(); }

bool TrackFile::chooseTemp()
{
    const Ref<FolderItem> folder = target_ ? target_->Parent() : nullptr;
    if (!folder || !folder->Exists())
        return false;
    // The UUID keeps two writers for the same target apart.
    const QString name = QStringLiteral(".%1.%2.part").arg(target_->Name(), QUuid::createUuid().toString(QUuid::Id128));
    temp_ = folder->Child(name);
    return bool(temp_);
}

aacWriter* TrackFile::OpenEncoder(std::int64_t rate, std::int64_t kbps, std::int64_t channels)
{
    if (!chooseTemp())
        return nullptr;
    const QByteArray folder = QFile::encodeName(target_->Parent()->NativePath());
    const QByteArray name = temp_->Name().toUtf8();
    aacWriter* encoder =
        VORTA(Convert2AACOpen)(int(rate), int(kbps), folder.constData(), name.constData(), int(channels));
    if (encoder == nullptr)
        temp_ = nullptr;
    return encoder;
}

bool TrackFile::Open()
{
    if (!chooseTemp())
        return false;
    file_ = std::make_unique<QFile>(temp_->NativePath());
    if (!file_->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file_.reset();
        // Forgotten without deleting, because NewOnly also fails on a file that was already there
        // and is not this object's.
        temp_ = nullptr;
        return false;
    }
    written_ = 0;
    return true;
}

bool TrackFile::Write(const char* data, std::int64_t size)
{
    if (!file_)
        return false;
    const std::int64_t limit = failAfterBytes();
    // Tested before writing, so a refused block adds no bytes: with a limit of 100 and 80 written,
    // 30 more are refused.
    if (limit >= 0 && written_ + size > limit)
        return false;
    if (file_->write(data, size) != size)
        return false;
    written_ += size;
    return true;
}

Ref<FolderItem> TrackFile::Finish(const std::function<bool(const Ref<FolderItem>&)>& header)
{
    if (!temp_)
        return nullptr;
    bool flushed = true;
    // file_ is null when the encoder wrote the file. Otherwise it is flushed and closed first, so
    // that the header writer opens a file that already holds the samples.
    if (file_) {
        flushed = file_->flush();
        file_->close();
        file_.reset();
    }
    if (!flushed || (header && !header(temp_))) {
        Discard();
        return nullptr;
    }
    const Ref<FolderItem> folder = target_->Parent();
    // A name taken since it was chosen is never replaced: the next free one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const Ref<FolderItem> named = attempt == 0 ? target_ : trackfiles::FreeChild(folder, target_->Name());
        if (!named)
            break;
        if (linkWithoutReplacing(temp_->NativePath(), named->NativePath())) {
            temp_ = nullptr;
            return folder->Child(named->Name());
        }
        // Only a taken name is worth another try. FreeChild is asked anew each time, because the
        // name it gives can be taken before the link is made.
        if (errno != EEXIST)
            break;
    }
    Discard();
    return nullptr;
}

void TrackFile::Discard()
{
    file_.reset();
    if (temp_) {
        QFile::remove(temp_->NativePath());
        temp_ = nullptr;
    }
}
