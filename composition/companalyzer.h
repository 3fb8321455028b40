// The silence analyzer of a composition document: one parameter multi-list
// per mode (mode 0 "Silence Markers" with its page "Main" of twelve items,
// mode 1 without pages), its simplified mode, and the engine analyzer it
// owns. A run renders the parts of the current folder offline through the
// engine analyzer and cuts them at their silences into new parts of a
// folder "<folder>_analyzer".
//
// Every document's extras hold one, the editor's preferences one more with
// the settings of the last run, and copies get engine analyzers of their
// own. The engine reads the items by position: the order of the table is
// part of the interface with it.
//
// Where its operations live:
//   companalyzer.cpp         the table, the values sent, copies, stored
//                            settings
//   companalyzerrun.cpp      the run and its results
//   companalyzermarkers.cpp  the results made into parts
//
// Main thread only.
#pragma once

#include "composition/uiparams.h"
#include "platform/ref.h"
#include "vorta.h"

#include <QString>

#include <cstdint>
#include <vector>

class compLayer;
class compLayerPart;

// One result of a pass: where it lies, in frames of the part's offline
// rendering at the engine's output rate, and its kind (0 sound begins, 1
// silence begins).
class companalyzerresultitem : public platform::Object {
public:
    companalyzerresultitem(std::uint32_t position, std::int64_t kind) : positionsamples(position), type(kind) {}
    std::uint32_t positionsamples = 0;
    std::int64_t type = 0;
};

// The results of one analysed part, in the order the engine gave them.
class companalyzerresults : public platform::Object {
public:
    std::int64_t Count() const { return std::int64_t(resultitem.size()); }
    std::vector<platform::Ref<companalyzerresultitem>> resultitem;
    platform::Ref<compLayerPart> thepart;
};

// The engine's opaque analyzer type carries this class's name
// (`typedef struct companalyzer companalyzer` in vorta.h), so an engine
// handle reads as a pointer to this class here; it is only ever handed back
// to the engine, never dereferenced.
class companalyzer : public platform::Object {
public:
    // Items that simplified mode disables and the engine derives.
    static constexpr std::int64_t simplifiedGrouping = 1199;
    // The run kind of a test run; any other runs fully.
    static constexpr std::int64_t testRun = 43;

    // ---- Settings (companalyzer.cpp) ---------------------------------------
    // Mode 0, the tables, and an engine analyzer at the output rate of this
    // moment (none without the engine library, as for documents built for
    // file and structure work).
    companalyzer();
    ~companalyzer() override;
    companalyzer(const companalyzer&) = delete;
    companalyzer& operator=(const companalyzer&) = delete;

    // The multi-lists of both modes, appended to paramsLists.
    void CreateParams();
    // "Silence Markers" for 0, empty for every other mode.
    static QString ModeStr(std::int64_t mode) { return mode == 0 ? QStringLiteral("Silence Markers") : QString(); }
    // The current mode's multi-list; an out-of-range mode raises.
    platform::Ref<UIparamMultiList> CurrentParams() const;
    // Its current page, or nothing (mode 1 has none).
    platform::Ref<UIParamList> CurrentParamsSub() const;
    // The panel calls it after every change; values reach the engine only
    // through paramsin.
    void update() {}
    // Sends every item of mode 0's page "Main", by position; in simplified
    // mode the derived items go as -1.0, which the engine replaces.
    void paramsin();
    // Sets simplified mode (1 on, anything else off) and the disabled flags
    // of the derived items; nothing is sent.
    void simplified(std::int64_t v);
    // A new analyzer with its own engine analyzer, this one's mode, tables
    // and visibility; simplified mode starts off.
    platform::Ref<companalyzer> Duplicate() const;
    // Takes the source's slider positions, check-box states and simplified
    // mode, walking this analyzer's structure.
    void valuesFrom(const platform::Ref<companalyzer>& source);
    // A copy of this analyzer becomes the editor's stored settings.
    void storeaspreference() const;

    // ---- The run (companalyzerrun.cpp) -------------------------------------
    // Analyses every part of the current folder with the live output off
    // and the play mode 0, makes the parts and restores both, also when a
    // step fails (the failure still reaches the caller).
    void process(std::int64_t kind);
    void process_test() { process(testRun); }
    void process_begin();
    void process_finish();
    // Reads the results of the pass just ended.
    void process_getresults(const platform::Ref<compLayerPart>& part);

    // ---- The parts (companalyzermarkers.cpp) -------------------------------
    void process_resultsfinish_silencemarkers();

    // ---- Fields ------------------------------------------------------------
    // Whether the panel shows the controls; the editor's "Analyzer" button
    // toggles it.
    bool visible = false;
    std::vector<platform::Ref<UIparamMultiList>> paramsLists;
    std::int64_t mode = 0;
    // The engine analyzer, owned.
    companalyzer* cpp = nullptr;
    compLayer* clp = nullptr;
    // The last run: results(i) belongs to partlist(i).
    std::vector<platform::Ref<companalyzerresults>> results;
    std::vector<platform::Ref<compLayerPart>> partlist;
    std::int64_t simplifiedv = 0;
};
