// The manual shuffle panel of the main window: the user taps in time (its
// "tap" button, the key action "Clicks Shuffle Add Value" or a MIDI button)
// and every tap after the first gives the next entry a value: the time
// since the previous tap (mode 0), the time since the first tap folded by a
// period (mode 1), or how far the interval lies from all the others
// (mode 2), in units of the accuracy. The entries are then ordered by their
// values, in the main playlist, the library list or the side editor list.
// The taps and settings can be kept in a text file, and the order can be
// given to a folder's files as copies with numbered names.
#pragma once

#include "platform/clock.h"
#include "platform/folderitem.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class DigitDisplayscRA;
class PopupscRA;
class fourmodebuttonRA;

class manualshufflesc : public scContainer {
public:
    // 1024 x 35; accuracy 1/1000th, the selected entries only.
    manualshufflesc();
    // The base's, then the textured background at darkness 2.
    void Constructor() override;

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool, bool) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    void skinChangedUpdatee() override;

    // ---- Taps and values ----------------------------------------------
    // One tap at `time` (microseconds), as a key gives it: a moment more
    // than 6 s old stands for now.
    void addvalue(double time) { Dotap(true, time); }
    // With external false at the last mouse-down's moment (the "tap"
    // button); with external true at `time`, unless that is stale.
    void Dotap(bool external, double time);
    // Empties the taps; the values stay until the next recomputation.
    void Reset();
    // The number of values gathered, at least three characters wide.
    QString Counterstring() const;
    // lens, values and valueindex afresh from the taps and the settings,
    // and the rows of the "Test" pop-up.
    void Load_seeitpop();
    void Load_seeitpop_menu();
    std::int64_t Accuracy_multip() const;
    QString Accuracy_format_str() const;
    bool Mode_reverse() const { return descendingint == 1; }
    // Sets the mode; the "setvalue" button shows only in mode 1.
    void Modeintset(std::int64_t mode, bool redraw);

    // ---- Applying and files (ui/library/manualshufflefiles.cpp) -------
    // Applies the order to the main playlist (0), the library list (1) or
    // the side editor list (2); nothing with fewer than two values.
    void Commitchanges(std::int64_t target);
    // The settings and taps to a text file the user names, or read back.
    void Saveastextfile();
    void Opentextfile();
    // The same for a given file; false when it cannot be written or read.
    bool Writevaluesfile(const platform::Ref<platform::FolderItem>& file);
    bool Readvaluesfile(const platform::Ref<platform::FolderItem>& file);
    // The value at ranking position `index`, as seconds, with its position
    // and its entry's number: "12.34 (1 <> 3)".
    QString Formatvalueintdecimal(std::int64_t value, std::int64_t index) const;
    // Copies the files under a folder the user picks into a new folder
    // beside it, renamed in the new order; the same for a given folder,
    // answering the count of files handled (-1: nothing was done).
    void ApplytoFolder();
    std::int64_t ApplytoFolderAt(const platform::Ref<platform::FolderItem>& folder);

    // ---- Properties ----------------------------------------------------
    platform::Ref<DigitDisplayscRA> counter;
    // The tap moments, microseconds, in tap order.
    std::vector<double> taps;
    platform::Ref<fourmodebuttonRA> resetb;
    platform::Ref<fourmodebuttonRA> selectiononlyb;
    platform::Ref<fourmodebuttonRA> mainplaylistb;
    platform::Ref<fourmodebuttonRA> listb;
    platform::Ref<PopupscRA> modepop;
    platform::Ref<PopupscRA> accuracypop;
    // 0 seconds, 1 tenths, 2 hundredths, 3 thousandths.
    std::int64_t accuracyint = 3;
    // 0 "Seconds", 1 "Modulus", 2 "Difference".
    std::int64_t modeint = 0;
    platform::Ref<PopupscRA> seeitpop;
    platform::Ref<fourmodebuttonRA> setvalueb;
    // The period of mode 1, seconds.
    double setvalueparam1 = 1.0;
    std::int64_t selectiononlyint = 1;
    platform::Ref<fourmodebuttonRA> descendingb;
    std::int64_t descendingint = 0;
    // One value per length, in accuracy units, ranked; valueindex holds
    // for each ranking position the entry (0-based) it came from.
    std::vector<std::int64_t> values;
    std::vector<std::int64_t> valueindex;
    // The measured lengths, seconds, in tap order.
    std::vector<double> lens;
    // The folder the last folder apply copied into.
    platform::Ref<platform::FolderItem> lastFolderDestination;

private:
    void redrawCounter();
    void askPeriod();
    void chooseList();
};
