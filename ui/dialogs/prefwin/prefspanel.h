// The preferences window's advanced rows: the value object prefsedit holds
// their working values, loaded from the settings when the panel is built
// and written back only by Done (apply); Cancel drops it. The panel prefssc
// makes the rows, binds each pop-up, check box and slider to its field and
// places them on their pages. "Load Uncompressed Formats to Memory" alone
// writes its setting at once.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>
#include <functional>

class CheckBoxsc;
class Popupsc;
class Slidersc;
class editfieldsc;
class labelsc;
class pgui;
class sc;

class prefssc;

class prefsedit : public platform::Object {
public:
    // Reads every key into the fields and the panel's five text fields.
    void Load(prefssc& panel);
    // Writes every key back; notes whether the device size changed.
    void apply(prefssc& panel);

    std::int64_t ramuseint = 0;
    double resizedevicesf = 0;
    bool resizedeviceschanged = false;
    std::int64_t bkprocessingint = 0;
    std::int64_t tempowaveformint = 0;
    std::int64_t tempoequalupdownint = 0;
    std::int64_t tempopercentdisplaymodeint = 0;
    std::int64_t tempopercentwithdecimalsint = 0;
    std::int64_t bpm_myrating_int = 0;
    std::int64_t releaseaudiofileafterint = 0;
    std::int64_t bkprocessingspeedint = 0;
    std::int64_t bkprocessingkeepint = 0;
    std::int64_t searchestonewlibtabsint = 0;
    double prelistenwidthf = 0;
    std::int64_t autosizecolumnsint = 0;
    std::int64_t removelibtabwhenint = 0;
    std::int64_t confirmremovefromlibraryint = 0;
    std::int64_t autosaveplaylistsint = 0;
    std::int64_t capslockdisabletextfieldint = 0;
    std::int64_t browserwithcounts = 0;
    std::int64_t searchautocompleteint = 0;
    std::int64_t drawdigitsusingfont = 0;
};

class prefssc : public platform::Object {
public:
    // Makes the rows and loads the value object into them.
    void Construct();
    // Places the rows on their pages of the canvas.
    void place(pgui& canvas);
    // Done: the value object written to the settings.
    void Saver();

    platform::Ref<prefsedit> prefseditp;
    platform::Ref<Popupsc> searchautocompletepop, searchestonewtabspop, ramusepop, unloadpop, bkprocessingpop,
        bkprocessingkeeppop, bkprocessingspeedpop, bpm_myrating_pop, tempowaveformpop, tempoequalupdownpop,
        tempoperecentdisplaymodepop, tempopercentdecimalpop;
    platform::Ref<Slidersc> prelistenplayerwidthsl, resizedevicesp;
    platform::Ref<CheckBoxsc> autosizecolumnsb, closelibtabwhenclearingb, confirmlibremoveb, autosaveplaylistsb,
        capslockdisablesb, browserlistsdisplaycountb, uncompressedtomemorybox, digitsfontb;
    platform::Ref<editfieldsc> cmenusizef, libtabssizef, menubarsizef, digitsfontf, devicefontf;

private:
    // Each row with its page and place, in the order of making.
    struct row {
        std::int64_t page;
        platform::Ref<sc> control;
        std::int64_t left, top;
    };
    QList<row> rows_;
    // The controls shown again from the value object (after Load).
    QList<std::function<void()>> show_;
    bool loading_ = false;
};
