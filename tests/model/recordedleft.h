// The left channel of a finished recording's float file, past its 44-byte
// header, read directly (not through the normalising reader).
#pragma once

#include "platform/softlib.h"
#include "vorta.h"

#include <cstdio>
#include <vector>

inline std::vector<float> recordedLeft(convs* recording)
{
    std::vector<float> left;
    const char* path = VORTA(convs_getFilePtr)(recording, 0);
    std::FILE* f = path != nullptr ? std::fopen(path, "rb") : nullptr;
    if (f == nullptr)
        return left;
    std::fseek(f, 44, SEEK_SET);
    float frame[2];
    while (std::fread(frame, sizeof(float), 2, f) == 2)
        left.push_back(frame[0]);
    std::fclose(f);
    return left;
}
