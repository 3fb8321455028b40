// The field editor, "Edit Field": four tag lines (a pop-up choosing one of
// twenty text fields over its entry field) and three number lines (Track,
// N Tracks, BPM or Year) for one or several list entries. A field whose
// entries differ shows a mark and is saved only when typed over; a change
// in letter case alone is no change. OK or Return saves into the songs in
// memory and refreshes the main window's lists; Cancel or Escape only
// closes. With one entry, Prev and Next save and step through the list the
// editor was opened from. Each line's choice of field is kept in the
// settings. One shared instance, made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class DWindowBar;
class Song;
class dialogbutton;
class hookedField;
class hookedPopup;
class plit;
class songListsc;
namespace platform {
class Timer;
}

class editfieldwin : public DrawnDialog {
public:
    static constexpr int windowWidth = 500;
    static constexpr int windowHeight = 390;
    static inline const QString differsMark = QStringLiteral("( ( differs ) )");
    static inline const QString diffMark = QStringLiteral("( ( diff ) )");

    static platform::Ref<editfieldwin> instance();
    static bool exists();

    editfieldwin();
    ~editfieldwin() override;

    // Sets the window up for the entries and builds its canvas.
    void Construct(const std::vector<platform::Ref<plit>>& entries);
    // Edits the entry's song alone, its lines refilled.
    void load(const platform::Ref<plit>& entry);
    // Writes every changed field into every song, then refreshes the lists.
    void Save();
    // Saves first when asked, then closes.
    void Close(bool save);
    // One step through the list (Prev -1, Next +1), saving first; only
    // with a single entry.
    void Step(std::int64_t direction);

    bool adders() override;

    // The tag fields' names and values (as shown and as loaded), the number
    // fields' values (slots 0 to 3: Track, N Tracks, BPM, Year).
    QStringList key;
    std::array<QString, 20> data;
    std::array<QString, 20> datao;
    std::array<QString, 10> fdata;
    std::array<QString, 10> fdatao;
    platform::Ref<songListsc> list;
    std::vector<platform::Ref<Song>> s;

    platform::Ref<DWindowBar> Bar;
    std::array<platform::Ref<hookedPopup>, 4> selector;
    std::array<platform::Ref<hookedField>, 4> NameField;
    std::array<platform::Ref<hookedPopup>, 3> fselector;
    std::array<platform::Ref<hookedField>, 3> ffield;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<dialogbutton> prevbutton;
    platform::Ref<dialogbutton> nextbutton;
    platform::Ref<platform::Timer> Timer1;

private:
    void selectorChanged(std::size_t line, std::int64_t row);
    void fselectorChanged(std::size_t line, std::int64_t row);
    void fillValues();
    void chooseLines();
};
