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

    // Appends a saved note of that name and text; the current note stays.
    void add(const QString& name, const QString& text);
    // The current note: the unsaved one for -1; nothing when no note is saved;
    // past the last saved note the index is brought back to the last one.
    platform::Ref<notes> CurNote();
    // Removes the current saved note; the index stays on the note that took
    // its place, else on the new last note, else -1. With no saved note at
    // the index nothing happens.
    void Delete();
    std::int64_t Count() const { return notesp.size(); }
    // Removes every saved note; the unsaved note and its text stay.
    void DeleteAll();

    QList<platform::Ref<notes>> notesp;
    std::int64_t listn = -1;
    platform::Ref<notes> def;
};

// A list of distinct names in ascending order, letter case aside: the known
// values of the grouping type columns and the folders of the launch menu.
class groupingTypeS : public platform::Object {
public:
    // Appends the name and sorts, unless it is there in any letter case.
    void add(const QString& name);
    void Clear() { types.clear(); }
    std::int64_t Count() const { return types.size(); }
    void sort();

    QList<QString> types;
};
