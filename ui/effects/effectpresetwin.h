// The preset manager, "Effect Presets": one list of the stored effect
// presets followed by the tempo-mode presets, in which the selected preset
// is deleted or renamed. The window changes the two lists in memory (the
// settings write them); a rename re-sorts the list it changed. Done, Return
// or Enter close it. One shared instance, made afresh after each close.
#pragma once

#include "ui/kit/dialogs/drawndialog.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DWindowBar;
class dialogbutton;
class plister;
class plistertsyd;

class EffectPresetWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 433;
    static constexpr int windowHeight = 388;
    // The second column of every tempo-mode row.
    static inline const QString tempoRowType = QStringLiteral("time p");

    static platform::Ref<EffectPresetWin> instance();
    static bool exists();

    EffectPresetWin();
    ~EffectPresetWin() override;

    // Builds the list host and the canvas (once) and loads the list.
    void Construct();
    void Show() { ShowModeless(); }
    // Rebuilds the rows from the two preset lists; no row stays selected.
    void LoadPresetList();
    // The index, in the list after section boundary `section`, of a row.
    std::int64_t Curind(std::int64_t row, std::int64_t section) const;
    // Delete, Rename: act on the selected row.
    void Delete();
    void Rename();
    // The name window's confirmed answer: the selected row's preset takes
    // the name, its list is sorted and the rows are loaded anew.
    void Renamed(const QString& name);

    bool adders() override;
    void keydown(const QString& key) override;

    // First and second column of each row; midcount[0] is the last
    // effect-preset row (-1 for none).
    QStringList ListRow;
    QStringList ListRowB;
    std::vector<std::int64_t> midcount;

    platform::Ref<DWindowBar> Bar;
    platform::Ref<plistertsyd> ListView;
    platform::Ref<plister> List;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> deletebutton;
    platform::Ref<dialogbutton> renamebutton;

private:
    bool tempoRow(std::int64_t row) const;
    // The tempo-mode preset of a tempo-mode row; -1 past that list.
    std::int64_t tempoIndex(std::int64_t row) const;
    // The preset of the selected row: in the tempo-mode list or the effect
    // list, at index; index -1 with no row selected or past its list.
    struct SelectedPreset {
        bool tempo = false;
        std::int64_t index = -1;
    };
    SelectedPreset Selected() const;
    bool constructed_ = false;
};
