// An entry of a generated tone for the tests that load real audio: a 16-bit
// stereo sine written into HOME as "<title>.wav", its song titled after it
// and identified by the pitch.
#pragma once

#include "tests/support/wavefile.h"

#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace testtone {

inline platform::Ref<plit> entry(const QString& title, double hz, std::uint32_t rate, std::uint32_t seconds = 6)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + title.toStdString() + ".wav";
    writeWave16(path, seconds * rate, rate, [hz, rate](std::uint32_t i) {
        const auto s = std::int16_t(8000 * std::sin(2 * M_PI * hz * i / rate));
        return std::pair{s, s};
    });
    auto song = platform::New<Song>();
    song->LibraryUniqueID = std::int64_t(hz);
    song->titlevalue = title;
    song->path(platform::New<platform::FolderItem>(QString::fromStdString(path))->URLPath());
    return platform::New<plit>(song);
}

} // namespace testtone
