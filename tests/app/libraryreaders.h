// The readers of the song, song-loop, entry, note and picture records, each
// reading one record from the start of a stream: the damaged-input tests and
// the record fuzz target run every one of them over the same bytes.
#pragma once

#include "base/records/bmstream.h"
#include "model/records/entryrecords.h"
#include "model/records/imgrecords.h"
#include "model/records/noterecords.h"
#include "model/records/songrecords.h"
#include "model/songs/song.h"
#include "platform/ref.h"

#include <functional>
#include <vector>

inline const std::vector<std::function<void(const platform::Ref<bmStream>&)>>& libraryRecordReaders()
{
    using platform::Ref;
    static const std::vector<std::function<void(const Ref<bmStream>&)>> readers = {
        [](const Ref<bmStream>& s) { writers::RSong(s, 0); },
        [](const Ref<bmStream>& s) { writers::RSong(s, 1); },
        [](const Ref<bmStream>& s) { writers::rSongLoops(s, platform::New<Song>()); },
        [](const Ref<bmStream>& s) { writers::Rplit(s, 0); },
        [](const Ref<bmStream>& s) { writers::Rplit(s, 1); },
        [](const Ref<bmStream>& s) { writers::Rplit(s, 2); },
        [](const Ref<bmStream>& s) { writers::Rplit(s, 3); },
        [](const Ref<bmStream>& s) { writers::Rplit(s, 4); },
        [](const Ref<bmStream>& s) { writers::rNotes(s); },
        [](const Ref<bmStream>& s) { writers::rNote(s); },
        [](const Ref<bmStream>& s) { writers::rImgData(s); },
        [](const Ref<bmStream>& s) { writers::rImgListSetup(s); },
    };
    return readers;
}
