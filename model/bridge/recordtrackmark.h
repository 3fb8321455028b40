// One track mark of a finished recording: the entry that started playing
// while it was recorded and where, in seconds from the recording's start.
#pragma once

#include "platform/ref.h"

class plit;

class RecordTrackMarkClass : public platform::Object {
public:
    RecordTrackMarkClass(const platform::Ref<plit>& entry, double startSeconds) : item(entry), start(startSeconds) {}

    platform::Ref<plit> item;
    double start = 0;
};
