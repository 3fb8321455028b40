// The check for library entries whose files are gone: started over a
// playlist, it checks a few entries per call, so that a caller can keep the
// interface alive between calls, and tells the count found so far.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class plitli;

class MissingFilesChecker : public platform::Object {
public:
    // The entries checked by one DoCheck.
    static constexpr std::int64_t entriesPerCall = 10;

    // Starts over the playlist from its first entry; the mode plays no part.
    void StartCheck(const platform::Ref<plitli>& playlist, std::int64_t mode);
    // Checks the next entries and shows the count of missing files so far
    // ("n files are missing..."); true while entries are left, false once
    // the check has finished (also before any start).
    bool DoCheck(std::int64_t mode);

    std::int64_t missing = 0;
    std::int64_t next = 0;
    bool finished = true;
    // The text the missing-files window shows.
    QString message;
    platform::Ref<plitli> playlist;

    // The running check, when one runs (cleared when the user stops it).
    inline static platform::Ref<MissingFilesChecker> missfile;
};
