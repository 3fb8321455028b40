// What an uncompressed save through the recording review window is given:
// the finished recording or render, where and under which name it goes, and
// what the window does afterwards.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class compLayer;
class sc;
struct convs;

class recsavedialogparams : public platform::Object {
public:
    convs* handle = nullptr;                    // the recording's reader
    QString nam;                                // file name of the save
    platform::Ref<compLayer> clp1;              // the composition rendered, if any
    QString aftermode;                          // what follows the save ("compLayer")
    std::int64_t aftermoden = 0;
    std::int64_t hidden = 0;                    // not 0: the window is not shown
    std::int64_t format = 0;                    // 1 32-bit float WAV, else 16-bit WAV
    std::int64_t childmultiple = 0;             // 1: a free name beside nam
    platform::Ref<platform::FolderItem> fold;   // destination folder
    platform::Ref<sc> returnto1;                // told when done
    bool replaceifexists = false;
    QString returnto_id;
    bool closewindowonerror = false;
};
