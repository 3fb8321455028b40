// The developer task list: one keyboard-driven drawn control of the main
// window holding short tasks, each a one-line title and a description. It
// has two lists, each kept in its own file of the settings folder's
// "written": the task list ("tasklist") and the project list ("proj objs"),
// from which the project file scan starts; "d" switches between them.
//
// List view (mode 0) draws every title, a line under the selected one; the
// detail view (mode 1) draws the selected entry's title in bold and its
// description broken into lines that fill the width.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace platform {
class FolderItem;
}

class listt : public platform::Object {
public:
    // tex[0] followed by the text.
    void textadd(const QString& text);
    // tex[0] without its last character.
    void textrem();

    QString na;
    // Only tex[0] is edited and drawn; all ten are stored.
    std::array<QString, 10> tex;
};

class taskListsc : public sc {
public:
    // The key texts the control acts on besides printable ones: the first
    // character codes of Backspace and the arrows.
    static constexpr char16_t backspaceKey = 8;
    static constexpr char16_t leftKey = 28;
    static constexpr char16_t rightKey = 29;
    static constexpr char16_t upKey = 30;
    static constexpr char16_t downKey = 31;

    // ---- Editing -------------------------------------------------------
    // The key text appended to the selected entry: its title in the list
    // view, its description in the detail view.
    void Textadd(const QString& key);
    // The last character of that text removed.
    void Textrem();
    // A new empty entry at the end, selected and shown in the detail view.
    void Add();
    qsizetype Count() const { return listp.size(); }

    // ---- Files -------------------------------------------------------------
    // "written" in the settings folder (made when missing), its "tasklist"
    // in the task list and "proj objs" in the project list.
    platform::Ref<platform::FolderItem> binf();
    // Appends the stored entries; one empty entry when the file cannot be
    // opened, none when its record is refused.
    void binin();
    // Writes every entry to binf() in a new file that takes the old one's
    // place only once it is whole.
    void binout();
    // Saves the current list, empties it and loads list n.
    void SetProjMode(std::int64_t n);

    // ---- The project file scan ----------------------------------------------
    // In the project list, asks and on "Yes" runs Objparser; nothing in the
    // task list.
    void Options();
    // Chooses a folder, reads its first ".xml" file, asks for its line ends
    // and walks its lines.
    void Objparser();
    // Walks every line but the last, element by element.
    void objparser_ent(const QStringList& lines);
    // Splits one line: the name between "<" and the first ">", the text
    // value up to the next "<" ("--" without one); a closing tag sets closes
    // to 1 (never back to 0).
    static void idvalue(const QString& line, QString& name, QString& value, std::int64_t& closes);

    // ---- Events ------------------------------------------------------------
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t) override;
    bool KeyDown(const QString& key) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    bool ContentChanged() override { return true; }

    // The entry at seln, or nothing while seln lies outside the list.
    platform::Ref<listt> selected() const;

    QList<platform::Ref<listt>> listp;
    // 0 the list view, 1 the detail view.
    std::int64_t mode = 0;
    // Subtracted from every drawing position; unbounded.
    std::int64_t scrolly = 0;
    // Rows of the list view and lines of the detail view are one row apart;
    // the first description line sits this far below the title.
    std::int64_t rowh = 19;
    // Moved without bounds by the arrows.
    std::int64_t seln = 0;
    // 0 the task list, 1 the project list.
    std::int64_t projMode = 0;
    // The scan's state; nothing else reads it.
    std::array<QString, 10> struc;
    std::int64_t struccloses = 0;
    std::int64_t strucn = 0;

private:
    void redraw();
};

namespace Module11 {

// The double quote, as a text of one character.
inline QString qu() { return QStringLiteral("\""); }

} // namespace Module11
