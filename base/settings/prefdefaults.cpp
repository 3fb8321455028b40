// The built-in defaults of the settings keys: the value a setting has
// before anything was stored under its key. Keys match letter case aside.
// Most defaults are constants; a few are worked out at each call from the
// screen, the user, the system's folders or the column names, and a few
// build a new object that the caller owns.
#include "base/settings/preffile.h"

#include "base/common/module1.h"
#include "base/system/screens.h"
#include "base/system/systemqueries.h"
#include "base/values/keyshortcutcontainer.h"
#include "base/values/columnstore.h"
#include "base/values/tagmo.h"
#include "platform/folderitem.h"

#include <QHash>

#include <algorithm>
#include <functional>

using platform::Ref;
using platform::Variant;

namespace {

struct IntegerEntry {
    const char* key;
    std::int64_t value;
};

struct DoubleEntry {
    const char* key;
    double value;
};

struct TextEntry {
    const char* key;
    const char* value;
};

// Keys whose entry answers no value, as a key without one does.
const char* const emptyKeys[] = {"amocurrentoutput", "amocurrentcueoutput", "amocurrentinput", "skindata",
                                 "currentskinname"};

const char* const falseKeys[] = {
    "widerwaves", "sysmonomix", "monomix", "controlkeysnapval", "recdonesingletrack", "defaultfadesv1created",
    "bpmdetectionnodecimal", "synceqs", "playlistswithinplaylist", "recautomarkers", "hitsamplerattenuated",
    "showitunesplaylists", "savebpmtoaudiofile", "showsampler0", "showsampler1", "displaydrawborder",
    "builtinequalizerpresetscreated", "isscratching0", "isscratching1", "showlooping", "showautomaticcontent",
    "showdynamicsvalue", "stoprecordingautomatically", "is32bandeq", "deckartworkwithindeck",
    "protectactivedeck", "showlibraryalbumart", "asiooutput", "showclipwarning", "winmediasync",
    "bpmsyncedloop", "isaac", "audiosetupdone", "clock24hour", "clearplaylogsvalue", "logtodiskvalue",
    "automixcleardecks", "clearmaster", "confirmquit", "useexternalmixer", "automixstopplayback",
    "disablehelptags", "issplit", "plaiscontinuous0", "plaiscontinuous1",
};

// Mixed case such as "IsNormalize" has no effect here: build() folds every name and GetDefault
// folds the key it is asked for, so both meet as "isnormalize".
const char* const trueKeys[] = {
    "playbackOptions_bool0", "playbackOptions_bool1", "playbackOptions_bool2", "playbackOptions_bool3",
    "istransitionnavigator", "realtimeautolist", "detectdeckbpm", "remembersearches", "SearchTransitionOffset",
    "syncloopstotempob1", "showplaylists", "useexistingbpm", "showrequests", "rectracknumberintitle",
    "remembersearchentries", "recdonenormalize", "resetdecktempoval", "optimalstartdetection",
    "bypasspitchlock", "showlibrarytabs", "limitervalue", "showmixer", "showdecks", "showdeckalbumart",
    "showmixstatus", "islibrarypreview", "islibrarynavigation", "IsNormalize", "holdrec", "isfindend",
    "isautoupdate", "usefullscreen", "showqueue", "showeditor", "isWaveform0", "isWaveform1",
    "horizontalwaveform", "syncloopstotempo", "highlightselectedcontrol", "markprotected", "pitchlock",
    "useituneslibrary", "sendbpmtoitunes", "platempoenabled0", "plaislongtime1", "platempoenabled1",
    "showaddtoplaylistbutton",
};

// The -1 of the first three entries is an ordinary answer, not the -1 by which a caller of gin
// asks for the built-in default.
const IntegerEntry integerKeys[] = {
    {"uboundfadtemf", -1}, {"uboundfadtem", -1}, {"uboundlastcolors", -1}, {"0dualadjustleft0_0", 0},
    {"0dualadjustleft0_1", 0}, {"0dualadjustleft0_2", 0}, {"0dualadjustleft1_2", 0}, {"marksongs", 0},
    {"applastversion", 0}, {"amomainchannelassignment", 0}, {"amocuechannelassignment", 0}, {"mixmode", 0},
    {"showlastplayedsongs", 0}, {"Microseconds", 0}, {"sSampleModei0", 0}, {"defaultfade", 0},
    {"crossfaderfiltermode0", 0}, {"crossfaderfiltermode1", 0}, {"reverbmixknobvalue1", 0},
    {"echomixknobvalue1", 0}, {"samplereverbknobvalue", 0}, {"sampleechoknobvalue", 0},
    {"tlistgroupbyindex", 0}, {"0dualadjustleft1_0", 1}, {"0dualadjustleft1_1", 1}, {"wavezoommin", 1},
    {"bpmdetectionnodecimalint", 1}, {"waveformzoomscratch0", 1}, {"waveformzoomscratch1", 1},
    {"buffersize", 1}, {"musiclistnumofrows", 1}, {"crossfaderspeed", 1}, {"showalbumart", 1},
    {"plafiltermode0", 1}, {"plafiltermode1", 1}, {"islongtimei", 1}, {"0dualadjust1_2", 2},
    {"playlistnumofcolumns", 2}, {"0dualadjust0_0", 3}, {"0dualadjust1_0", 3}, {"columnsortkeycount0", 3},
    {"columnsortkeycount1", 3}, {"playlistnumofrows", 3}, {"scratchzoom0", 3}, {"scratchzoom1", 3},
    {"scratchzoomwide0", 3}, {"scratchzoomwide1", 3}, {"aacbitrate", 5}, {"0dualadjust0_2", 6},
    {"widewaveformzoom0", 6}, {"widewaveformzoom1", 6}, {"clearplaylogsdaysvalue", 7}, {"0dualadjust0_1", 8},
    {"0dualadjust1_1", 8}, {"listtextsize", 13}, {"sourcetextsize", 14}, {"DisplayTextSize", 14},
    {"automixmaxbpmadjustment", 15}, {"listrowheight", 17}, {"automaticcontentmaxsongs", 20},
    {"sourcerowheight", 22}, {"eqdefaultl", 30}, {"deckbpmmaxseconds", 65}, {"waveheight", 72},
    {"bpmgapmin", 80}, {"songsamplerlength", 120}, {"menubpmmaxseconds", 160}, {"bpmgapmax", 170},
    {"wavezoommax", 200}, {"silenttracklength", 600}, {"seq_freqf0_0", 200}, {"seq_freqf0_1", 63},
    {"seq_freqf1_0", 330}, {"seq_freqf1_1", 560}, {"seq_freqf2_0", 1840}, {"seq_freqf2_1", 2400},
    {"seq_freqf3_0", 17150}, {"seq_freqf3_1", 14000}, {"seq_qf0_0", 46}, {"seq_qf0_1", 100},
    {"seq_qf1_0", 100}, {"seq_qf1_1", 100}, {"seq_qf2_0", 100}, {"seq_qf2_1", 100}, {"seq_qf3_1", 34},
    {"seq_mixf0_0", 100}, {"seq_mixf0_1", 52},
};

const DoubleEntry doubleKeys[] = {
    {"playbackOptions5", 0.0}, {"mixslidervalue", 0.0}, {"playbackOptions8", 0.03},
    {"playbackOptions3", 0.032520325203252}, {"loopcrossfade", 0.05}, {"playbackOptions0", 0.05000500050005},
    {"playbackOptions9", 0.07}, {"logpercentvalue", 0.1}, {"systemcomp3", 0.11}, {"waveformzoomf0", 0.12},
    {"waveformzoomf1", 0.12}, {"waveformzoomf2", 0.12}, {"fadezoomf", 0.12}, {"systemcomp4", 0.137},
    {"playbackOptions2", 0.14}, {"systemcomp2", 0.14}, {"startpointthreshold", 0.15},
    {"filterresknobvalue0", 0.17}, {"filterresknobvalue1", 0.17}, {"talkoveramount", 0.18},
    {"playbackOptions6", 0.183673}, {"playbackOptions4", 0.2}, {"endpointthreshold", 0.2},
    {"cueslidervalue", 0.25}, {"playbackOptions7", 0.3}, {"recautomarkersthreshold", 0.3}, {"temporange", 0.3},
    {"reverblengthknobvalue1", 0.35}, {"delaytimeknobvalue1", 0.35}, {"samplereverbsizeknobvalue", 0.35},
    {"sampleechosizeknobvalue", 0.35}, {"miclevelknobvalue", 0.5}, {"trebleknobvalue0", 0.5},
    {"midknobvalue0", 0.5}, {"bassknobvalue0", 0.5}, {"panknobvalue0", 0.5}, {"panknobvalue1", 0.5},
    {"trebleknobvaluemaster", 0.5}, {"midknobvaluemaster", 0.5}, {"bassknobvaluemaster", 0.5},
    {"gainknobvalue0", 0.5}, {"pitchslidervalue0", 0.5}, {"trebleknobvalue1", 0.5}, {"midknobvalue1", 0.5},
    {"bassknobvalue1", 0.5}, {"gainknobvalue1", 0.5}, {"pitchslidervalue1", 0.5}, {"masterslidervalue", 0.8},
    {"preampvalue0", 0.8}, {"preampvalue1", 0.8}, {"systemcomp0", 0.83}, {"systemcomp1", 0.88},
    {"playbackOptions1", 0.95}, {"volumeslidervalue0", 1.0}, {"filterslidervalue0", 1.0},
    {"volumeslidervalue1", 1.0}, {"filterslidervalue1", 1.0}, {"samplevolumevalue0", 1.0},
    {"samplevolumevalue1", 1.0}, {"samplevolumevalue2", 1.0}, {"samplevolumevalue3", 1.0},
    {"samplevolumevalue4", 1.0}, {"samplevolumevalue5", 1.0}, {"brakeduration", 1.3}, {"shortcutfadein", 1.5},
    {"shortcutfadeout", 3.5}, {"seq_qf3_0", 4.0},
};

const TextEntry textKeys[] = {
    {"lastrecdonegenre", ""}, {"lastrecdonealbum", ""}, {"itunesxmlabsolutepath", ""},
    {"listtextfont", "Lucida Grande"}, {"mawtlistcolumnwidths", "default"},
    {"mawtlistgetcolumnnames", "default"}, {"mawsublistcolumnwidths", "default"},
    {"mawsublistgetcolumnnames", "default"},
};

// The default width of the main window on a screen W wide.
double windowWidth(double w) { return 1024 + (w - 1024) / 5 * 4; }
// The width of the list area beside the sources, on which the pane widths
// scale.
double paneBase(double w) { return (1024 + (w - 1024) / 3 * 2) / 1024; }

// The screen is asked anew at each call, so a size default follows the screen that is current when
// the setting is looked up.
double screenWidth() { return windowmod::CurrentScreen().width; }
double screenHeight() { return windowmod::CurrentScreen().height; }
double availableHeight() { return windowmod::CurrentScreen().availableHeight; }

// Called from build(), so each column name is resolved once, when the table is made, and the
// result is kept as a constant from then on.
Variant columnId(const char* name) { return tagmo::TagStringToIndex(QString::fromLatin1(name)); }

using Rule = std::function<Variant()>;

// A key belongs in one of the two maps. If it were in both, the constant would win, because
// GetDefault searches constants first.
struct Table {
    QHash<QString, Variant> constants;
    // Rules run at each look-up. Defaults that are objects must be rules: kept as constants, one
    // object would be handed to every caller, and a change by one would show in all.
    QHash<QString, Rule> computed;
};

// Must fold as GetDefault folds its argument, or the entries would not be found.
QString folded(const char* key) { return QString::fromLatin1(key).toCaseFolded(); }

// Runs once, inside the initialisation of the static in table(). Nothing called from here may ask
// for a default: that would enter the same initialisation again, which C++ leaves undefined. This
// holds for TagStringToIndex too, which columnId calls.
Table build()
{
    Table t;
    // insert() replaces a value already there, so for a name listed twice the later list decides.
    // An entry without a value still counts as found and ends the search in GetDefault.
    for (const char* key : emptyKeys)
        t.constants.insert(folded(key), Variant());
    for (const char* key : falseKeys)
        t.constants.insert(folded(key), false);
    for (const char* key : trueKeys)
        t.constants.insert(folded(key), true);
    for (const IntegerEntry& e : integerKeys)
        t.constants.insert(folded(e.key), e.value);
    for (const DoubleEntry& e : doubleKeys)
        t.constants.insert(folded(e.key), e.value);
    for (const TextEntry& e : textKeys)
        t.constants.insert(folded(e.key), QString::fromLatin1(e.value));

    // t is captured by reference for use within build() only. The rules themselves capture
    // nothing, so they stay valid after t is returned.
    const auto rule = [&t](const char* key, Rule r) { t.computed.insert(folded(key), std::move(r)); };
    // On a screen 1920 wide: 1024 + 896 / 5 * 4 = 1740.8. At 1024 the window takes the full width.
    rule("mawwidth", [] { return Variant(windowWidth(screenWidth())); });
    rule("mawleft", [] { return Variant((screenWidth() - windowWidth(screenWidth())) / 2); });
    // Four fifths of the height above 768 are used, less 25, and the result is never below 768.
    // With 1068 available: 300 / 5 * 4 - 25 = 215, so 983. The extra height begins only when more
    // than 799.25 is available.
    rule("mawheight", [] { return Variant(768 + std::max(0.0, (availableHeight() - 768) / 5 * 4 - 25)); });
    // Leaves a third of the free height above the window. The height is taken here without the 25
    // that mawheight subtracts: a screen of 1080 with 1068 available gives (1080 - 1008) / 3 = 24.
    rule("mawtop", [] { return Variant((screenHeight() - (768 + (availableHeight() - 768) / 5 * 4)) / 3); });
    // At a width of 1920 paneBase is (1024 + 597.33) / 1024, about 1.583, which makes this pane
    // about 293 and the next about 594. A width of 1024 gives exactly 185 and 375.
    rule("sourcelistwidth", [] { return Variant(paneBase(screenWidth()) * 185); });
    rule("sublistwidth", [] { return Variant(paneBase(screenWidth()) * 375); });
    // Only a width of exactly 1024 gives 3 columns; any other, smaller ones too, gives 5.
    rule("musiclistnumofcolumns", [] { return Variant(std::int64_t(screenWidth() == 1024 ? 3 : 5)); });
    rule("showtransitiondevice", [] { return Variant(screenHeight() > 840); });
    rule("showplaylisteditor", [] { return Variant(screenHeight() > 960); });
    rule("playlistattop", [] { return Variant(screenWidth() - 1024 > 280); });
    rule("timestretching", [] { return Variant(Globals::IntelCPU()); });
    rule("detectbpm", [] { return Variant(Globals::IntelCPU()); });
    rule("lastrecdoneartist", [] { return Variant(Globals::GetUserName()); });
    rule("loggingfolder", [] { return Variant(Module1::SpecialFolder_Documents()); });
    rule("lastsamplefolder", [] { return Variant(platform::SpecialFolder::Desktop()); });
    // Columns are added in the order of the list; their widths add up to 680. A new store for each
    // call lets the caller change it without touching later defaults.
    rule("tlistcolumns", [] {
        auto columns = platform::New<ColumnStore>();
        const std::pair<const char*, int> shown[] = {{"Title", 200}, {"Artist", 160}, {"Album", 160},
                                                     {"Time", 80}, {"BPM", 80}};
        for (const auto& [name, width] : shown)
            columns->Add(platform::New<ColumnStoreItem>(QString::fromLatin1(name), width));
        return Variant(columns);
    });
    rule("sublistcolumns", [] {
        auto columns = platform::New<ColumnStore>();
        columns->Add(platform::New<ColumnStoreItem>(QStringLiteral("Title"), QStringLiteral("Artist"),
                                                    QStringLiteral("Album"), 200));
        columns->Add(platform::New<ColumnStoreItem>(QStringLiteral("Time"), QStringLiteral("Clock"),
                                                    QStringLiteral("My Rating"), 90));
        return Variant(columns);
    });
    rule("movetonextsong", [] { return Variant(platform::New<KeyShortcutContainer>()); });

    // For each first index, 0 and 1, there are second indices 0 to 2, in line with the 3 that
    // integerKeys gives columnsortkeycount0 and columnsortkeycount1. Raising a count needs entries
    // here too, or the added keys answer with an empty value.
    const std::pair<const char*, const char*> columnKeys[] = {
        {"columnsortkey0_0", "Artist"}, {"columnsortkey1_0", "Artist"}, {"columnsortkeyvalue0_1", "Artist"},
        {"columnsortkeyvalue0_2", "Artist"}, {"columnsortkeyvalue0_0", "Album"}, {"columnsortkeyvalue1_1", "Album"},
        {"columnsortkey0_2", "Album"}, {"columnsortkey1_2", "Album"}, {"columnsortkey0_1", "Genre"},
        {"columnsortkey1_1", "Genre"}, {"columnsortkeyvalue1_0", "Track"}, {"columnsortkeyvalue1_2", "Track"}};
    for (const auto& [key, name] : columnKeys)
        t.constants.insert(folded(key), columnId(name));
    return t;
}

// The table is built on the first look-up, not at program start; should several threads arrive
// together, C++ lets one build it while the others wait.
const Table& table()
{
    static const Table t = build();
    return t;
}

// A number in plain decimal digits, no sign and no leading zero, within
// 0 to last.
bool plainNumber(QStringView text, int last)
{
    // At most three characters keeps value at 999 or below, so it cannot overflow. Refusing a
    // leading zero leaves one spelling for each number: "7" and "0" pass, "07" does not.
    if (text.isEmpty() || text.size() > 3 || (text.size() > 1 && text[0] == u'0'))
        return false;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= last;
}

// The prefix followed by i, "_" and j.
bool pairFamily(const QString& key, QStringView prefix, int lastI, int lastJ)
{
    // The prefix must be written in folded form, since key has been folded already.
    if (!key.startsWith(prefix))
        return false;
    const QStringView rest = QStringView(key).mid(prefix.size());
    const qsizetype underscore = rest.indexOf(u'_');
    // indexOf gives -1 without an underscore and 0 when the first number is missing; both fail
    // here before left() is called. A second underscore lands in the right part, where plainNumber
    // refuses it. "seq_mixf3_1" splits into 3 and 1.
    return underscore > 0 && plainNumber(rest.left(underscore), lastI) && plainNumber(rest.mid(underscore + 1), lastJ);
}

bool singleFamily(const QString& key, QStringView prefix, int last)
{
    return key.startsWith(prefix) && plainNumber(QStringView(key).mid(prefix.size()), last);
}

} // namespace

// Searches from the particular to the general: constants, computed rules, then the numbered
// families. The order matters where a key fits twice: seq_mixf0_1 gives 52 from its own entry and
// not the 100 of its family.
Variant pprefFile::GetDefault(const QString& key) const
{
    const QString k = key.toCaseFolded();
    const Table& t = table();
    if (const auto constant = t.constants.constFind(k); constant != t.constants.constEnd())
        return *constant;
    if (const auto computed = t.computed.constFind(k); computed != t.computed.constEnd())
        return (*computed)();
    // The last number is included: midiinputkeycode0 to midiinputkeycode85 answer -1, while
    // midiinputkeycode86 falls through to the empty value.
    if (singleFamily(k, u"midiinputkeycode", 85))
        return std::int64_t(-1);
    if (singleFamily(k, u"midiinputkeytoggle", 85))
        return false;
    // Covers eqslidergain0_0 to eqslidergain2_18, 3 * 19 = 57 keys.
    if (pairFamily(k, u"eqslidergain", 2, 18))
        return 0.5;
    if (singleFamily(k, u"apraterange", 2))
        return std::int64_t(20);
    // Reached by six of the eight keys only, as integerKeys already answers seq_mixf0_0 and
    // seq_mixf0_1.
    if (pairFamily(k, u"seq_mixf", 3, 1))
        return std::int64_t(100);
    return {};
}
