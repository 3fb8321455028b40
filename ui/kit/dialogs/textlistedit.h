// The text list editor: a list of names, one per row, that the user renames
// (through the large name dialog) or deletes row by row, and "Done", which
// hands the list back: to the control that asked, or, for a grouping-type
// list, into the settings' list, distinct and sorted. No way to add a name
// and none to cancel. One shared window; after "Done" the next opening
// starts afresh.
//
// A rename in flight answers through the list view; once the editor has
// closed, the answer is dropped.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DWindowBar;
class sc;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace textlisteditparts {
class List;
class View;
} // namespace textlisteditparts

class textListEdit : public platform::Object {
public:
    static constexpr int windowWidth = 433;
    static constexpr int windowHeight = 388;

    textListEdit();
    ~textListEdit() override;

    // The shared editor, created on first use.
    static platform::Ref<textListEdit> instance();
    static bool exists();

    // Hosts the list, builds the canvas, loads the rows and draws.
    void Construct();
    // Rebuilds the display copies and the list's rows from rowsA and rowsB.
    void LoadPresetList();
    // Asks the name dialog for a new name of the current row.
    void Renamebtn();
    // The current row takes the name; the rows are sorted again.
    void Renamed(const QString& name);
    // Removes the current row.
    void Deletebtn();
    // "Done": delivers the rows and closes.
    void Closer();
    // The list's current row; -1 for none.
    std::int64_t current() const;

    QStringList rowsA;
    QStringList rowsB;
    QStringList ListRow;
    QStringList ListRowB;
    platform::Ref<sc> returnto;
    QString id;
    std::int64_t idint = 0;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<textlisteditparts::View> ListView;
    platform::Ref<textlisteditparts::List> List;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<dialogparts::Button> deletebutton;
    platform::Ref<dialogparts::Button> renamebutton;

    windowm* window() const;
    bool closed() const { return !win; }

private:
    void layout();
    void Main_adders();
    // The canvas lets go of its controls, and the list and its bar of the view.
    void teardown();

    std::unique_ptr<dialogparts::Frame> win;
};
