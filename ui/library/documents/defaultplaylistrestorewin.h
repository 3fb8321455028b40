// The window that lists the dated copies of the default main list, so that
// one can be restored, as far as the program has it yet: what it was asked
// to do. The drawn window with its list of copies comes with the documents.
#pragma once

#include <cstdint>

class defaultplaylistrestorewin {
public:
    static void Construct(std::int64_t mode)
    {
        ++constructions;
        lastMode = mode;
    }
    static void Show() { ++shows; }

    inline static std::int64_t constructions = 0;
    inline static std::int64_t lastMode = -1;
    inline static std::int64_t shows = 0;
};
