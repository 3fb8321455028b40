// The developer command catalogue: named groups of shell commands read once
// at start-up from "Terminal.txt" beside the application bundle. Choosing a
// group's name runs its lines one after the other through the shell and,
// where the group asks for it, shows the lines and what they printed in a
// text window.
//
// The file is as trusted as the program beside it; nothing typed or chosen
// by the user becomes a command. A chosen menu text only selects an entry by
// its name.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class DMenu;
namespace platform {
class FolderItem;
}

class terminals : public platform::Object {
public:
    // Appends every entry of "Terminal.txt" beside the bundle; nothing when
    // the file is missing or cannot be opened. The lists are not emptied.
    void read();
    // The same from the given file.
    void readFile(const platform::Ref<platform::FolderItem>& file);
    // One item per entry, in list order, its name as the text and an empty
    // tag.
    void addtoMenu(DMenu& menu) const;
    // Runs the first entry whose name equals the text, letter case ignored;
    // nothing when none does.
    void menutext(const QString& text);
    // Runs entry index: each non-empty line through the shell, 12 ticks
    // apart, then, with its output switched on, the text window showing the
    // lines, an empty line and everything the lines printed.
    void open(std::int64_t index);

    // Parallel lists, element i of each belonging to entry i.
    QList<QString> name;
    // The entry's lines, each followed by the line ending.
    QList<QString> texts;
    // 1: show the output in a text window; 0: run silently.
    QList<std::int64_t> output;
};
