// A marker of a recording: a song boundary with the tags of the song that
// starts there. Position is in the units of the review window's position
// bar.
#pragma once

#include "platform/ref.h"

#include <QString>

class RecDoneMarkerClass : public platform::Object {
public:
    double Position = 0;
    QString Title;
    QString artist;
    QString album;
    QString genre;
    QString year;
    QString BPM;
    QString comment;
};
