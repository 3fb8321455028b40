// One track file of a saved recording, written so that nothing that exists
// is ever replaced and nothing half-written is left: the samples go into a
// new temporary file beside the target (created exclusively), the header is
// filled in there, and only the complete file is put under the target's
// name, or under the next free variant ("File 1_2.wav") when that name was
// taken meanwhile. A write that fails deletes the temporary file and nothing
// else.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

struct aacWriter;

class TrackFile {
public:
    explicit TrackFile(const platform::Ref<platform::FolderItem>& target);
    ~TrackFile();
    TrackFile(const TrackFile&) = delete;
    TrackFile& operator=(const TrackFile&) = delete;

    // Creates the temporary file; false when it cannot be made.
    bool Open();
    // For AAC: the engine's encoder writes the temporary file itself. The
    // encoder (its Close finishes the file before Finish), or null.
    aacWriter* OpenEncoder(std::int64_t rate, std::int64_t kbps, std::int64_t channels);
    // Appends the bytes; false (and the file stays incomplete) on a failed
    // or short write.
    bool Write(const char* data, std::int64_t size);
    // Closes the temporary file, lets the header writer fill it in, and
    // gives it the target's name or the next free one. The file as named,
    // or nothing (temporary file deleted) when a step failed.
    platform::Ref<platform::FolderItem> Finish(
        const std::function<bool(const platform::Ref<platform::FolderItem>&)>& header);
    // Deletes the temporary file.
    void Discard();

    // For tests: a write that would take a track file past this many bytes
    // is refused, as on a full disk; -1 never.
    static std::int64_t& failAfterBytes();

private:
    platform::Ref<platform::FolderItem> target_;
    platform::Ref<platform::FolderItem> temp_;
    std::unique_ptr<QFile> file_;
    std::int64_t written_ = 0;

    // A new temporary name beside the target.
    bool chooseTemp();
};

namespace trackfiles {

// The free child of the folder for the name: the name itself, else
// "base_2.ext", "base_3.ext" and so on.
platform::Ref<platform::FolderItem> FreeChild(const platform::Ref<platform::FolderItem>& folder, const QString& name);

} // namespace trackfiles
