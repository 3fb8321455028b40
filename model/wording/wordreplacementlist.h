// One list of word replacements: pairs of an interface text as the program
// shows it and the text to show instead (empty while none is set), kept in
// ascending order of the interface texts, letter case ignored. Both arrays
// always have the same length; entry i is element i of each.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace platform {
class Dictionary;
class FolderItem;
} // namespace platform

class wordReplacementList : public platform::Object {
public:
    std::int64_t Count() const { return typedWhenTyped.size(); }
    // Appends the pair and sorts; an interface text may stand twice.
    void add(const QString& typed, const QString& replacement);
    // Takes in the keys of a collecting pass's record as new entries with
    // empty replacements, skipping shortcuts, numbered texts, texts already
    // present (as text or replacement) and, when the user asks, the song data
    // of the library.
    void obtained(const platform::Ref<platform::Dictionary>& record);
    // Callers run it after bulk changes; the list needs nothing.
    void prepare() {}
    // A copy with the same entries in the same order, sharing nothing.
    platform::Ref<wordReplacementList> Dupl() const;
    void Clear();
    // Writes the numbered list of the entries to the file (replacing it);
    // asks whether to leave the replacements out.
    void saveasnumberedlist(const platform::Ref<platform::FolderItem>& file) const;
    // Removes the entry at the index; outside the entries nothing changes.
    void remove(std::int64_t index);
    // Sorts by interface text, letter case ignored; equal texts keep their
    // order, and replacements move with their texts.
    void sort();

    QList<QString> typedWhenTyped;
    QList<QString> secondOpinion;
};
