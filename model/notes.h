// Dated text notes: the notes of a song, of a composition and of the
// application, each a list of named notes with one unsaved note besides.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// One note: its text, name and date (none when it has none).
class notes : public platform::Object {
public:
    QString s;
    QString na;
    std::optional<platform::Date> date;
};

// The saved notes in the order added, the index of the current one (-1: the
// unsaved note is current) and the unsaved note.
class notesCont : public platform::Object {
public:
    notesCont() : def(platform::New<notes>()) {}

    QList<platform::Ref<notes>> notesp;
    std::int64_t listn = -1;
    platform::Ref<notes> def;
};
