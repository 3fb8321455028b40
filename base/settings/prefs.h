// The application's settings object. It keeps two kinds of settings:
//
// - three typed value dictionaries (integers, doubles, texts) that any part
//   of the program reads by key, with the default given at each read, and
//   writes by key; they live in the settings folder's files "int dict",
//   "float dict" and "str dict";
// - the key/value store `st` of the main settings file "ppreffs", through
//   which the settings sections read and write their keys.
//
// Keys are texts compared without regard to letter case. The dictionaries are
// independent: one key can hold an integer, a double and a text at once, and
// each accessor sees its own dictionary only. A read never stores anything.
// The dictionaries exist from the first InitPrefs on (every Read runs it);
// before that every typed read and write raises MissingObjectException.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class KeyShortcutContainer;
class pprefFile;

class pprefs : public platform::Object {
public:
    // The integer under the key; when none is stored, the default after
    // int_defaults.
    std::int64_t Int(const QString& key, std::int64_t fallback) const;
    void SetInt(const QString& key, std::int64_t value);
    // The same under the key followed by the number's decimal digits ("loop"
    // and 12: "loop12"); a missing key gives the default as it is.
    std::int64_t IntA(const QString& key, std::int64_t number, std::int64_t fallback) const;
    void SetIntA(const QString& key, std::int64_t number, std::int64_t value);
    // Turns a 0/1 flag over: stores 1 - Int(key, fallback).
    void intrev(const QString& key, std::int64_t fallback);
    double Float(const QString& key, double fallback) const;
    void SetFloat(const QString& key, double value);
    QString Str(const QString& key, const QString& fallback) const;
    void SetStr(const QString& key, const QString& value);

    // The built-in default of three integer keys that are not stored: "CPU
    // has at least four cores" and "complayer load files to memory" 1,
    // "reverse mouse wheel direction" 0; every other key keeps the default
    // the caller gave.
    static std::int64_t int_defaults(const QString& key, std::int64_t fallback);

    // The store of "ppreffs": the one the last read filled or the last write
    // built; nothing before either.
    platform::Ref<pprefFile> ss() const { return st; }

    // The settings files (settings folder, or the factory defaults set while
    // one is in effect).
    //
    // Reads "ppreffs" into a new store and loads the value dictionaries;
    // whether "ppreffs" was read (not when it is missing, or written by a
    // newer program version while no factory defaults set is in effect).
    bool Read();
    void InitPrefs();
    // Loads intdict and the shown once-messages from "int dict", floatdict
    // from "float dict", strdict from "str dict"; a missing file leaves its
    // dictionaries as they are, a record that cannot be read gives an empty
    // one. Then the number of sampler banks from "num samplers".
    void readDicts();
    // Saves the same dictionaries, each file on its own.
    void writeDicts();
    // The second stage of the start-up: every settings section in its fixed
    // order, then the overlays and the notes.
    void ReadContinue();
    // Every section writer into a new store, the value dictionaries and the
    // iTunes playlists, then "ppreffs" last. False when a file could not be
    // put in place (sectionfiles::failures names them; their old versions
    // stay).
    bool Write();
    // Reads "ppreffs" into a new store; the integer under "prefversion", 0
    // when none.
    std::int64_t ReadVersion();

    // The sections of "ppreffs". General settings: interface, windows,
    // colours, audio, mixing, decks, waveforms, BPM, library, recording, logs.
    void GetPrefs();
    void PutPrefs();
    // This machine's settings (devices, first-run flags, folders, list
    // fonts); written by PutPrefs, PutZembrio, PutItunes and PutMore.
    void getnotdef();
    // Whether getnotdef reads the key in its normal mode (the keys of the
    // numbered families with their number).
    static bool machineSpecific(const QString& key);
    // The product section: recording and loop options, audio devices.
    void GetZembrio();
    void PutZembrio();
    // Additional settings: transition rotation, sampler side-chains, deck
    // zoom, file-browser locations, picture folders.
    void Getmore();
    void PutMore();
    // iTunes options, and the iTunes playlists in "itn plst".
    void GetiTunes();
    void PutItunes();
    void rTun();
    void wiTun();

    // The sections kept in section files of their own with the records of
    // the objects they hold.
    void Getfadtems();
    void Putfadtems();
    // The shortcut groups from "key shortcuts", completed by the vocabulary
    // (the settings store is not read); every group with its keyed
    // shortcuts written back.
    void GetKeyShortCuts(const platform::Ref<pprefFile>& store);
    void PutKeyShortcuts();
    void GetTabs();
    void PutTabs();
    // Replaces the tabs by those of the factory settings set of that name
    // (the default set for the empty name) and shows them; nothing is
    // written until the next save.
    void ReadTabsOnly(const QString& setName);
    // Does nothing.
    void readSCContainerButtons(const platform::Ref<platform::Object>& container, const QString& name);
    void getEff();
    void putEff();
    void getEff678();
    void getprefs68u();
    void putprefs68u();
    void getMisc();
    void putMisc();
    void getMiscObjects();
    void putMiscObjects();
    void getCompileLayersPrefs();
    void putCompileLayersPrefs();
    void getMainAdjust();
    void putMainAdjust();

    // The main window's section files (prefsmainwindow.cpp), called by the
    // window itself once its decks, editors and panels exist: getMaw reads
    // "mainwin_" into them, putMaw writes it whole, readMaw fills the
    // library panel's tab strip from "lib tabs". A missing file changes
    // nothing.
    void getMaw();
    void putMaw();
    void readMaw();

    platform::Ref<platform::Dictionary> intdict;   // "int dict"
    platform::Ref<platform::Dictionary> floatdict; // "float dict"
    platform::Ref<platform::Dictionary> strdict;   // "str dict"
    platform::Ref<pprefFile> st;
    bool readOK = false;                // what the last Read returned
    std::int64_t skiptabread = 0;       // not 0: ReadContinue leaves the tabs out
    double LastUsed = 0;                // the stored "microseconds"
    platform::Ref<pprefFile> lstream;

    // Keyboard shortcuts: registration of the actions into every shortcut
    // group, the file "key shortcuts", the factory keys and the clean-up
    // (input/shortcuts/shortcutregistry.cpp, shortcutsfile.cpp).
    //
    // The category number that registrations stamp on their shortcuts'
    // grouping; -1 leaves grouping alone. Callers set it around a run of
    // registrations of one category and set it back to -1.
    std::int64_t kreggroup = -1;
    // The shortcut the latest registration handled in the last group, for
    // the caller to set further fields on; none before any registration.
    platform::Ref<KeyShortcutContainer> lastkreg;
    // The names registered in this run (name -> true), made empty by the
    // start-up registration pass; the clean-up keeps only these.
    platform::Ref<platform::Dictionary> tsd1;
    // The template of a new group: copies of the first group's shortcuts
    // without keys.
    platform::Ref<platform::Dictionary> tsd2;

    // Registration: every group gets a shortcut for the name (names compare
    // letter case aside): the one it has, key kept, or a new one with the
    // factory key. The name is marked in tsd1, lastkreg is the last group's
    // shortcut, and grouping is set from kreggroup unless that is -1.
    // kreg sets maingroup; the two integers after the name are not read.
    void kreg(const QString& name, std::int64_t unused1, std::int64_t unused2, std::int64_t maingroup);
    // kreg with maingroup 1 for a common action, else 0.
    void kregcom(const QString& name, bool common);
    // kreg of a common action.
    void kregcomcom(const QString& name);
    // Sets ind(0) to ind(2) and maingroup as given.
    void kregind(const QString& name, std::int64_t ind0, std::int64_t ind1, std::int64_t ind2, std::int64_t maingroup);
    // Sets ind(0), ind(1) and the unit fvaltypestr(0); fval(0) only on a new
    // shortcut (a stored one keeps the user's value); maingroup 1 when
    // common, else left as it is.
    void kregindfval(const QString& name, std::int64_t ind0, std::int64_t ind1, double value, const QString& unit,
                     bool common);
    // A new factory shortcut for the name when some group lacks it, stored
    // nowhere, with the name marked in tsd1; none when every group has it.
    platform::Ref<KeyShortcutContainer> kreg_(const QString& name);
    // Stores this one shortcut in every group that lacks the name, so that
    // those groups share it.
    void kreg_set(const QString& name, const platform::Ref<KeyShortcutContainer>& entry);
    // A new shortcut with the factory key of the action, or no key
    // (input/vocabulary/factorykeys.cpp).
    platform::Ref<KeyShortcutContainer> kregdef(const QString& name);
    // Registers the whole action vocabulary in its fixed order
    // (input/vocabulary/).
    void kregvocabulary();

    // Puts the factory keys back into the first group, keeping each
    // shortcut's category, values and repeat; sorts it by name.
    void kregredef();
    // Removes from every group and its keyed set the actions not registered
    // in this run (tsd1), sorts every group by name and renews tsd2.
    void kregclean();

    // GetKeyShortCuts in its three steps: the groups read from "key
    // shortcuts" (or a single "Group 1" when it brings none); then tsd1
    // made empty and the vocabulary registered; then the keyed dictionaries
    // rebuilt, the first group made current and tsd2 made.
    void readKeyShortcutGroups();
    void finishKeyShortcutGroups();

    // Menu command shortcuts (input/vocabulary/menushortcuts.cpp).
    //
    // Registers every item text of the menu (its top-level items) but
    // separators as the action "__" + menu name + " Menu: " + item text, in
    // every group, as a common action; kreggroup and lastkreg are left alone.
    void kregmenu(const QString& menuName, const QStringList& itemTexts);
    // Whether the menu item's shortcut also acts outside the main window:
    // "Select All", letter case aside.
    static bool kregmenunotMaw(const QString& itemText);
};

namespace Globals {

// The settings object, made by the start-up before anything reads a setting;
// nothing before that.
extern platform::Ref<pprefs> Prefs;

} // namespace Globals
