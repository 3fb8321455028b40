// The "Misc" page's three tables of less common settings: a numeric one
// (one number or a short list of numbers typed into a field), a choice one
// and an on/off one (the stored value is the position of the chosen entry).
// A label pop-up picks the setting, the control below shows its value; the
// shown value is stored when the label list is about to open and when the
// window is saved, never undone by Cancel.
#include "ui/dialogs/prefwin/prefwin.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/transitions/mixsettings.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skinmanager/initprefs.h"

#include <algorithm>
#include <vector>

namespace {

pprefs& settings() { return *Globals::Prefs; }

QString key(const char* text) { return QLatin1String(text); }

// ---- The numeric table ------------------------------------------------------

enum class numericKind { Real, Integer, Special };

// A setting of the numeric table. The label finds the row, and the number selects its case in
// ValueSetterUpdate and ValueSetterSave. A Special row needs a case in both: without one it would
// fall into the default branch and be read and stored as a real number under its key.
struct numericRow {
    std::int64_t number;
    const char* label;
    numericKind kind;
    // Empty where the setting is kept in a variable or under several keys, which the row's own
    // case handles.
    const char* key;
    const char* mask; // the display mask (a sign is always shown)
    double fallback;
    double low, high; // the stored number's limits; low > high for none
};

constexpr double none = 1, below = 0; // low > high: no limits

const std::vector<numericRow>& numericRows()
{
    using K = numericKind;
    // Built on the first call and not changed afterwards, so pointers to its rows stay valid. The
    // numbers have gaps and are no positions: number 7 is the second row. A new row needs an
    // unused number, as the lookup stops at the first match.
    static const std::vector<numericRow> rows{
        {4, "Deck re-positioning crossfade duration (secs)", K::Special, "", "-#.#", 0, none, below},
        {7, "Art browse page change crossfade (secs)", K::Real, "art fade", "-#.#", 0.4, none, below},
        {8, "List scroll wheel speed (rows, default=1)", K::Integer, "list scroll speed", "-#", 1, none, below},
        {9, "Wave zoom scroll wheel (0-1.0)", K::Real, "wave scroll zoom", "-#.#", 0.07, none, below},
        {10, "Transition edit wave height (pixels, default is 62)", K::Integer, "trans edit wave height", "-#", 62,
         none, below},
        {11, "Transition edit prelisten auto-stop after (secs, 0=off)", K::Real, "transprev pause after", "-#.#", 5,
         none, below},
        {12, "Transition edit, set prelisten start automatically, secs before transition (0=manual)", K::Real,
         "transprev auto start", "-#.#", 2, none, below},
        {13, "Manual mode or 'remove songs after playing': playlist elapsed counter reset after (secs)", K::Real,
         "manual counter reset", "-#.#", 5, none, below},
        {14, "Master level amp (default 2.0 x)", K::Real, "master level", "-#.#", 2, none, below},
        {15, "Player buffer length, min 0.1sec, max 120sec, default 3sec", K::Real, "player buffering", "-#.##", 3,
         none, below},
        {16, "Player wave repeat length secs (0.1=default, 0.025=min)", K::Real, "player repeat", "-#.###", 0.1,
         none, below},
        {17, "Transition edit wave height Alternative (pixels)", K::Integer, "trans edit wave height alt", "-#", 116,
         none, below},
        {18, "List wave height (pixels)", K::Integer, "list wave height", "-#", 71, none, below},
        {19, "Deck wave show past (pixels, default is 48)", K::Integer, "wave show past", "-#", 48, none, below},
        {22, "Num sample players (1-10, after relaunch)", K::Integer, "num samplers", "-#", 3, 0, 10},
        {23, "Gain knob amp (0.0-10.0, 2.0=default)", K::Real, "gain gain", "-#.#", 2, 0, 10},
        {24, "Interface position: left/right/width/height pixels (-1 is center)", K::Special, "interface pos", "", 0,
         none, below},
        {25, "Graphics Line Mode: 0-10,-150-150 (after relaunch)", K::Special, "", "", 0, none, below},
        {26, "Maximum Default Playlist 'Remove Songs After Playing' Past", K::Special, "max default restore", "",
         200, 0, 9999},
        {28, "UI Mouse: 0 or 1, X (pixels), Y, PX (pixels),PY,Magn", K::Special, "", "", 0, none, below},
        {29, "Pitch Bend Slowness, Amount (default is 0.0075 secs, 0.3 secs)", K::Special, "", "", 0, none, below},
        {30, "Graphics Refresh Rate (Seconds, 0.0 is default)", K::Real, "Grophics refresh rate", "-#.##", 0, none,
         below},
        {31, "Disable UI Elements (Meters,Eff Meters,Milliseconds)", K::Special, "", "", 0, none, below},
    };
    return rows;
}

// The order is that of the comma-separated parts in the field. Showing and storing both walk this
// array, so a moved key would take another part's number, and the first key is the one limited to
// 0 or 1.
const char* const uiMouseKeys[] = {"ui mouse", "ui mouse x", "ui mouse y", "ui mouse px", "ui mouse py",
                                   "ui mouse magn"};
const char* const noMetersKeys[] = {"no meters", "no eff meters", "no ms"};

// A number under the mask; a number that writes no digit shows as "0", so
// the text always reads back as the value shown.
QString shown(double value, const char* mask)
{
    const QString text = platform::Format(value, QLatin1String(mask));
    return text.isEmpty() || text == QLatin1String("-") ? QStringLiteral("0") : text;
}

// With limits 0 and 10, a value of 12 becomes 10. The test for low > high comes first because
// std::clamp is undefined for reversed limits, which is how the table marks a row without any.
double limited(double value, double low, double high) { return low > high ? value : std::clamp(value, low, high); }

// Piece n (from 1) of the text split at ",", by the plain conversion.
double piece(const QString& text, qsizetype n) { return platform::Val(platform::NthField(text, QStringLiteral(","), n)); }
// Splits like piece() but converts with CDbl, as ValueSetterSave does for a single number. The
// pitch bend row reads its two parts with it.
double localePiece(const QString& text, qsizetype n)
{
    return platform::CDbl(platform::NthField(text, QStringLiteral(","), n));
}

// Returns null for a number not in the table, such as the -1 that valueSettern gives for an
// unknown label; the callers then leave field and setting as they are.
const numericRow* numericRowOf(std::int64_t number)
{
    for (const numericRow& row : numericRows())
        if (row.number == number)
            return &row;
    return nullptr;
}

// ---- The choice and on/off tables ----------------------------------------------

struct choiceRow {
    std::int64_t number; // the choice table's setting number; unused by the on/off table
    const char* label;
    // An empty key leads to one fixed global flag per table, chosen in that table's update and
    // save, so a table has room for one such row.
    const char* key; // empty: a global flag
    // The stored value is a position in this list, counted from 0. Inserting or reordering entries
    // changes the meaning of values already stored; adding at the end does not.
    QStringList choices;
    std::int64_t fallback;
};

const std::vector<choiceRow>& choiceRows()
{
    // Rows are found by label with case ignored, so two labels of this table must differ in more
    // than case.
    static const std::vector<choiceRow> rows{
        {0, "Art browse arrows (if disabled, use mouse scroll wheel)", "artpagemode", {"Hide", "Page", "1 art"}, 1},
        {2,
         "Hide deck times",
         "hidedecktimes",
         {"Show all", "Hide elapsed", "Hide remain", "Hide tempo", "Hide elaps,remain", "Hide elaps,tempo",
          "Hide elaps,remain,tempo"},
         0},
        {3, "Show slider parameter change as a number", "hidemixerinfo", {"Show", "Don't"}, 0},
        {4, "Disable art,alb,gen playlists (does not disable key-browser)", "liboption1", {"Disabled", "Use"}, 0},
        {5, "Disable Folders playlist", "liboption2", {"Disabled", "Use"}, 1},
        {6, "Default deck slider mode", "default tempo mode", {"Tempo", "Rate", "Pitch"}, 0},
        {7, "Bypass pitch-lock at 100%", "bypass tempo at 100%", {"Bypass", "run=no clicks"}, 1},
        {8,
         "Internal Search method optim",
         "search method",
         {"vers 6.6.2", "vers 6.6.7", "Same as 6.6.7 but only title,art,alb"},
         1},
        {9,
         "Playlist clock mode",
         "playlist clock mode",
         {"Accurate (up to 4h)", "Accurate (entire)", "Accurate (no total)", "Just add durations"},
         0},
        {11,
         "If started playing next song (on the right side) before A, clear deck A",
         "auto clear current",
         {"Never", "in semi, if A not cued", "in semi or auto, if A not cued", "in semi or auto",
          "in semi or auto, if A pos over half duration"},
         0},
        {14, "After inserted pause-track, reset counter/clock column", "pause track reset counter", {"Don't", "Reset"},
         0},
        {15, "Playlist counter position update", "playlist counter position update", {"Don't", "Update"}, 1},
        {16,
         "After stopping playlist (stop button), start from top",
         "after playlist stop",
         {"From Top", "Keep", "Right-Click"},
         0},
        {17, "In Auto mode, if no headphone out, disable crossfader", "auto head disab", {"Disable", "Enable"}, 0},
        {18,
         "Default search type",
         "default search pre",
         {"Every word (or type E. to search)", "Any word (or type A. to search)",
          "Artist every word (or type R. to search, or r.)", "Artist any word (or type RR. to search)",
          "Title every word (or type T. to search)", "Title any word (or type TT. to search)",
          "Folder every word (or type F. to search)", "Folder any word (or type FF. to search)",
          "Album every word (or type L. to search, or l.)", "Album any word (or type LL. to search)"},
         0},
        {21, "Slower song background processing", "thread sleep", {"Normal", "Slow", "Slower", "Slowest"}, 0},
        {22, "Hide progressbars", "hidprog", {"Show", "Hide"}, 0},
        {23, "Sampler play/pause mode", "samplerpausestop", {"Pause", "Stop", "Replay"}, 0},
        {24,
         "Transition effect automation editing confirm immediate change to playback",
         "trans eff safe",
         {"Not a problem", "Confirm"},
         0},
        {27, "Always Record", "always rec", {"Off", "Enabled"}, 0},
        {28, "Slow Loudness", "slow loud", {"Off", "Enabled"}, 0},
        {29, "Decks AB Hi,Mid,Low Knobs Adjusts Both", "", {"No", "Same Values"}, 0},
        {30, "Omit 'a' 'the' from beginning when sorting lists", "sortingwithout_a_the", {"No", "Omit"}, 1},
        {31, "Loop move,halve,double buttons without clicking 'Go'", "loop buttons instant", {"No", "Yes"}, 1},
    };
    return rows;
}

const std::vector<choiceRow>& switchRows()
{
    // The position is stored, not the text: "0.6sec" for the play/pause fade is stored as 2.
    static const std::vector<choiceRow> rows{
        {0, "In Semi Mode, elapsed Display Exceeds File Length (visual)", "elapsed exceeds", {"Exceeds", "No"}, 0},
        {0, "Fade In/Out Play/Pause", "fadeinout playpause", {"No", "0.3sec", "0.6sec", "1sec", "2sec"}, 0},
        {0, "Mixer display info", "Mixer display info", {"Slider/Knob value", "None"}, 0},
        {0, "Less Common Confirms", "areyousures", {"Less", "Main"}, 1},
        {0,
         "Loop Navigation: Pause and Cue Loop",
         "loop navi cue",
         {"When Cued Or Right-Click", "When Cued/Playing"},
         0},
        {0,
         "'Marked As' as sounds during Keyboard Shortcuts/Controller",
         "marked as sounds",
         {"Sounds On", "Only Strikeout", "Sounds Off"},
         0},
        {0, "Sleep app after Idle for a while", "sleep app", {"Sleep", "Don't"}, 0},
        {0, "Enable 'Move to Trash' option", "enable trash", {"No Trash", "Enable Trash"}, 0},
        {0, "Hide Clock", "hide clock", {"Keep", "Hide"}, 0},
        {0, "No Long Buffer for Microphone Input", "mic double buffer", {"No", "Yes"}, 1},
        {0, "File Dialogs", "file dialogs", {"Zembrio", "OS"}, 0},
        {0,
         "Calculate Gap Fades To More Silent Offset",
         "gap fades behaviour",
         {"No", "Yes", "If No Transition Sample Or No Effects", "If No Transition Sample"},
         2},
        {0, "Wave Allow Scroll Before Zero", "wave scroll zero", {"No", "Yes"}, 0},
        {0, "Display Library Duration As Hours Instead of Days", "no duration days", {"Days", "Hours"}, 0},
        {0, "CPU Has At Least Four Cores", "CPU has at least four cores", {"No", "Yes"}, 0},
        {0, "Editor: Load Files to RAM", "complayer load files to memory", {"No", "Yes"}, 0},
        {0,
         "Right-click menu: Enable setting 'Type 1' and 'Type 2' values",
         "type1 and type2 enabled",
         {"No", "Yes"},
         1},
        {0, "Send Track Info to Nicecast", "", {"No", "Yes"}, 0},
    };
    return rows;
}

QStringList labelsOf(const std::vector<choiceRow>& rows)
{
    QStringList labels;
    for (const choiceRow& row : rows)
        labels.append(QLatin1String(row.label));
    return labels;
}

const choiceRow* rowByLabel(const std::vector<choiceRow>& rows, const QString& label)
{
    // Case is ignored because the window shows the labels title-cased while the tables hold them
    // as written here. A label that matches no row gives null.
    for (const choiceRow& row : rows)
        if (label.compare(QLatin1String(row.label), Qt::CaseInsensitive) == 0)
            return &row;
    return nullptr;
}

// The choices of the row, its stored position selected as it is.
void showChoice(Popupsc& choices, const choiceRow& row, std::int64_t value)
{
    choices.DeleteAllRows(false);
    for (const QString& text : row.choices)
        choices.AddRow(text, false);
    choices.listn(value);
    choices.DrawDirt();
}

} // namespace

const QStringList& PrefWin::valueSetterLabels()
{
    static const QStringList labels = [] {
        QStringList all;
        for (const numericRow& row : numericRows())
            all.append(QLatin1String(row.label));
        return all;
    }();
    return labels;
}

const QStringList& PrefWin::valueSetter2Labels()
{
    static const QStringList labels = labelsOf(choiceRows());
    return labels;
}

const QStringList& PrefWin::valueSetter3Labels()
{
    static const QStringList labels = labelsOf(switchRows());
    return labels;
}

std::int64_t PrefWin::valueSettern(const QString& label)
{
    // Matches the label in whatever casing the pop-up shows it. The gain knob's label gives 23,
    // its setting number, not its position in the list; a label not found gives -1, which no row
    // uses.
    for (const numericRow& row : numericRows())
        if (label.compare(QLatin1String(row.label), Qt::CaseInsensitive) == 0)
            return row.number;
    return -1;
}

std::int64_t PrefWin::valueSetter2n(const QString& label)
{
    // Number 0 is a valid result, the art browse row, so a miss has to be tested as -1.
    const choiceRow* row = rowByLabel(choiceRows(), label);
    return row ? row->number : -1;
}

void PrefWin::ValueSetterUpdate()
{
    const numericRow* row = numericRowOf(valueSettern(valuesetterpop->Text()));
    if (!row)
        return;
    QString text;
    // Writes the integers under several keys as one comma-separated text; a key with nothing
    // stored gives 0. With 1, 40 and 25 stored under the first three mouse keys and nothing under
    // the rest, the field shows "1,40,25,0,0,0".
    const auto joined = [](const char* const* keys, std::size_t count) {
        QStringList parts;
        for (std::size_t k = 0; k < count; ++k)
            parts.append(QString::number(settings().Int(key(keys[k]), 0)));
        return parts.join(QLatin1Char(','));
    };
    switch (row->number) {
    case 4:
        text = shown(prefmo::repositionCrossfade, row->mask);
        break;
    case 24: {
        // The position is kept as one text. Its four parts are turned into numbers and written
        // anew, so a text with two parts is still shown with four, the last two as 0.
        const QString stored = settings().Str(key(row->key), QString());
        QStringList parts;
        for (qsizetype n = 1; n <= 4; ++n)
            parts.append(shown(piece(stored, n), "-#"));
        text = parts.join(QLatin1Char(','));
        break;
    }
    case 25:
        text = QString::number(imageModul::rhlinestep) + QLatin1Char(',') + QString::number(imageModul::rhlineam);
        break;
    case 26:
        // The 200 repeats the row's fallback, and the limits in ValueSetterSave repeat the row's 0
        // and 9999. These cases do not read them from the table, so a change must be made in both
        // places.
        text = QString::number(settings().Int(key(row->key), 200));
        break;
    case 28:
        text = joined(uiMouseKeys, std::size(uiMouseKeys));
        break;
    case 29:
        // Two settings share the field, slowness before amount. The first gets four decimals
        // because its values are small: the 0.0075 named in the label would not survive a mask of
        // two.
        text = shown(settings().Float(QStringLiteral("pitch bend slowness"), 0), "-#.####") + QLatin1Char(',')
               + shown(settings().Float(QStringLiteral("pitch bend amount"), 0), "-#.##");
        break;
    case 31:
        text = joined(noMetersKeys, std::size(noMetersKeys));
        break;
    default:
        // An Integer row is read with Int and stored with SetInt, a Real one with Float and
        // SetFloat; both methods must choose alike for a key. With nothing stored, the list wave
        // height shows its fallback 71.
        text = row->kind == numericKind::Integer
                   ? shown(double(settings().Int(key(row->key), std::int64_t(row->fallback))), row->mask)
                   : shown(settings().Float(key(row->key), row->fallback), row->mask);
        break;
    }
    valuesetterfield->Text(text);
}

void PrefWin::ValueSetterSave()
{
    // The label decides where the text goes, so this must run while field and label still belong
    // together. After another label is picked and before ValueSetterUpdate has run, the old number
    // would be stored under the new setting.
    const numericRow* row = numericRowOf(valueSettern(valuesetterpop->Text()));
    if (!row)
        return;
    const QString text = valuesetterfield->Text();
    const double number = platform::CDbl(text);
    switch (row->number) {
    case 4:
        prefmo::repositionCrossfade = number;
        break;
    case 24:
        settings().SetStr(key(row->key), text);
        break;
    case 25:
        // The limits come first, then the cut to whole numbers: "120,-300" gives 90 and -250, and
        // "4.8,20.5" gives 4 and 20.
        imageModul::rhlinestep = platform::Trunc(std::clamp(piece(text, 1), 0.0, 90.0));
        imageModul::rhlineam = platform::Trunc(std::clamp(piece(text, 2), -250.0, 250.0));
        break;
    case 26:
        settings().SetInt(key(row->key), platform::Trunc(std::clamp(platform::Val(text), 0.0, 9999.0)));
        break;
    case 28:
        for (std::size_t k = 0; k < std::size(uiMouseKeys); ++k) {
            // piece() counts from 1 and the array from 0, hence the + 1. All six keys are written,
            // so a part left out is stored as 0.
            const double value = piece(text, qsizetype(k) + 1);
            // The first part is a switch and is kept to 0 or 1, where 0.7 becomes 0; the others
            // are stored without limits, negative ones included.
            settings().SetInt(key(uiMouseKeys[k]), platform::Trunc(k == 0 ? std::clamp(value, 0.0, 1.0) : value));
        }
        break;
    case 29:
        // The lower limit keeps both values above zero: a typed 0, or a part left out, is stored
        // as 0.000001.
        settings().SetFloat(QStringLiteral("pitch bend slowness"), std::clamp(localePiece(text, 1), 0.000001, 2.0));
        settings().SetFloat(QStringLiteral("pitch bend amount"), std::clamp(localePiece(text, 2), 0.000001, 3.0));
        break;
    case 31:
        // The parts end as 0 or 1: "1,0,7" is stored as 1, 0 and 1, while "1" alone sets the other
        // two to 0.
        for (std::size_t k = 0; k < std::size(noMetersKeys); ++k)
            settings().SetInt(key(noMetersKeys[k]),
                              platform::Trunc(std::clamp(piece(text, qsizetype(k) + 1), 0.0, 1.0)));
        break;
    default:
        // For the sample player count, a typed 12.7 is limited to 10 and 3.9 is cut to 3.
        if (row->kind == numericKind::Integer)
            settings().SetInt(key(row->key), platform::Trunc(limited(number, row->low, row->high)));
        else
            settings().SetFloat(key(row->key), limited(number, row->low, row->high));
        break;
    }
}

void PrefWin::ValueSetter2Update()
{
    const choiceRow* row = rowByLabel(choiceRows(), valuesetterpop2->Text());
    if (!row)
        return;
    // The row without a key reads the global flag instead, and true selects position 1, "Same
    // Values".
    const std::int64_t value = row->key[0] ? settings().Int(key(row->key), row->fallback) : (Globals::SyncEQs() ? 1 : 0);
    showChoice(*valuesetterpop2set, *row, value);
}

void PrefWin::ValueSetter2Save()
{
    // The chosen position belongs to the shown label provided ValueSetter2Update has run since the
    // label last changed; otherwise the position of one setting would be stored under another.
    const std::int64_t chosen = valuesetterpop2set->listn();
    const choiceRow* row = rowByLabel(choiceRows(), valuesetterpop2->Text());
    if (!row)
        return;
    if (row->key[0])
        settings().SetInt(key(row->key), chosen);
    else
        Globals::SetSyncEQs(false, chosen == 1);
}

void PrefWin::ValueSetter3Update()
{
    const choiceRow* row = rowByLabel(switchRows(), valuesetterpop3->Text());
    if (!row)
        return;
    // The stored number goes to the pop-up as a position: with nothing stored, the gap fades row
    // selects 2, its third entry. The row without a key turns its flag into position 0 or 1.
    const std::int64_t value =
        row->key[0] ? settings().Int(key(row->key), row->fallback) : (Globals::SendTrackInfoToNicecast ? 1 : 0);
    showChoice(*valuesetterpop3set, *row, value);
}

void PrefWin::ValueSetter3Save()
{
    // Read together with the label below, so ValueSetter3Update must have filled the choices for
    // that label before this runs.
    const std::int64_t chosen = valuesetterpop3set->listn();
    const choiceRow* row = rowByLabel(switchRows(), valuesetterpop3->Text());
    if (!row)
        return;
    // A row with a key stores the position under it; the row without one sets the global flag,
    // true for position 1 and false otherwise, and writes nothing to the preferences here.
    if (row->key[0])
        settings().SetInt(key(row->key), chosen);
    else
        Globals::SendTrackInfoToNicecast = chosen == 1;
}
