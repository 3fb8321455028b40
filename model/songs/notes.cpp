/*
 * Edits and looks up the note lists and name lists held in memory. The note methods share one
 * current index, which lookup and deletion bring back into range.
 */
#include "model/songs/notes.h"

#include "platform/text.h"

#include <algorithm>

using platform::Ref;

void notesCont::add(const QString& name, const QString& text)
{
    auto note = platform::New<notes>();
    note->na = name;
    note->s = text;
    notesp.append(note);
}

Ref<notes> notesCont::CurNote()
{
    // Tested before the empty list, so the unsaved note is returned even when nothing is saved.
    if (listn == -1)
        return def;
    if (notesp.isEmpty())
        return nullptr;
    if (listn > notesp.size() - 1)
        listn = notesp.size() - 1;
    // A negative index other than -1 (set by a caller) names no note.
    if (listn < 0)
        return nullptr;
    return notesp[listn];
}

void notesCont::Delete()
{
    if (notesp.isEmpty() || listn < 0 || listn > notesp.size() - 1)
        return;
    notesp.removeAt(listn);
    // Deleting index 2 of three notes leaves index 1; deleting the only note leaves -1, the
    // unsaved note.
    if (listn > notesp.size() - 1)
        listn = notesp.size() - 1;
}

void notesCont::DeleteAll()
{
    notesp.clear();
    listn = -1;
}

void groupingTypeS::add(const QString& name)
{
    for (const QString& known : types) {
        if (platform::TextEquals(known, name))
            return;
    }
    types.append(name);
    sort();
}

void groupingTypeS::sort()
{
    std::stable_sort(types.begin(), types.end(),
                     [](const QString& a, const QString& b) { return platform::CompareText(a, b) < 0; });
}
