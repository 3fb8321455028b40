/*
 * Translates between effect type numbers, names and menu positions, creates effect units and looks
 * up their parameters. Type numbers index one table and menu positions another, so the two are
 * never interchangeable and conversions go through the name. Lookups by position pass through
 * definitionAt, which needs the menu list built by efNamesSet and the definitions loaded into
 * effparamdefinep.
 */
#include "model/effects/efftypes.h"

#include "model/effects/effe.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "model/effects/effparamdefine.h"

#include <array>

using platform::New;
using platform::Ref;
using platform::TextEquals;

namespace effm {

namespace {

// The place in this table is the type number, so \"Delay\" is 0 and \"Distort\" 10; inserting or
// reordering names would change what every stored number means.
constexpr std::array<const char*, 20> typeNames = {
    "Delay",  "EQ",        "Filter",    "Chorus/Flanger", "Phaser",       "Reverb",      "Empty",
    "Common", "EQ Big",    "Distort-",  "Distort",        "Dynam",        "Tempo Con",   "Eq Big Param",
    "Reverb HC", "ZA Rovore", "Reverb Fade", "Vo Rezezu", "Lo-Fi", "Multiband Limiter"};

// The names offered in add-effect menus, in menu order. MIDI set-ups store
// effects by these positions, so the order is fixed as it is; it is not the
// alphabetical order of today's names ("Vo Rezezu" and "ZA Rovore" keep the
// places of the names they had).
const char* const menuNames = "Chorus/Flanger,Common,Delay,Distort,Vo Rezezu,Dynam,Empty,EQ,EQ Big,Eq Big Param,"
                              "ZA Rovore,Filter,Lo-Fi,Phaser,Reverb,Reverb Fade,Tempo Con";

// The definition of the effect at the menu position; the blank one outside
// the list.
Ref<effParamDefineItem> definitionAt(std::int64_t position)
{
    // The definitions are dereferenced before the position is checked, so they must be loaded even
    // for a position outside the list.
    const effParamDefine& definitions = *effparamdefinep;
    // Nothing here builds the menu list: until efNamesSet has run, count is 0 and every position
    // reads as the blank definition.
    if (position < 0 || position >= count || position >= efnames.size())
        return definitions.blank;
    return definitions.effectbyname(efnames[position]);
}

} // namespace

QStringList efnames;
std::int64_t count = 0;
std::int64_t effdispidcount = 0;
Ref<effParamDefine> effparamdefinep;

QString effName(std::int64_t type)
{
    if (type < 0 || type >= std::int64_t(typeNames.size()))
        return QString();
    return QString::fromLatin1(typeNames[std::size_t(type)]);
}

void efNamesSet()
{
    // The list is built once; later calls leave it and count as they are.
    if (!efnames.isEmpty())
        return;
    efnames = QString::fromLatin1(menuNames).split(QLatin1Char(','));
    count = efnames.size();
}

QString AvailableName(std::int64_t position)
{
    efNamesSet();
    return platform::At(efnames, position);
}

std::int64_t AvailableNameIndex(const QString& name)
{
    efNamesSet();
    for (qsizetype i = 0; i < efnames.size(); ++i) {
        if (TextEquals(efnames[i], name))
            return i;
    }
    return -1;
}

std::int64_t nametotype(const QString& name)
{
    struct Conversion {
        const char* name;
        std::int64_t type;
    };
    // This table is not the inverse of effName: \"Distort-\" is type 9 there but converts to -1
    // here.
    static constexpr Conversion conversions[] = {
        {"Delay", 0},         {"EQ", 1},          {"EQ Big", 8},     {"Eq Big Param", 13}, {"Filter", 2},
        {"Chorus/Flanger", 3}, {"Phaser", 4},     {"Reverb", 5},     {"Reverb Fade", 16},  {"Reverb HC", -1},
        {"ZA Rovore", 15},    {"Vo Rezezu", 17},  {"Multiband Limiter", 19}, {"Empty", 6}, {"Common", 7},
        {"Distort-", -1},     {"Distort", 10},    {"Dynam", 11},     {"Lo-Fi", 18},        {"Tempo Con", 12}};
    for (const Conversion& c : conversions) {
        if (TextEquals(name, QString::fromLatin1(c.name)))
            return c.type;
    }
    // An unknown name gives the same 0 as \"Delay\", so a caller cannot tell the two apart by the
    // result.
    return 0;
}

std::int64_t nameindextotype(std::int64_t position) { return nametotype(platform::At(efnames, position)); }

std::int64_t typetonameindex(std::int64_t type)
{
    // Type 10 becomes \"Distort\", menu position 3; type 9 becomes \"Distort-\", which the menu
    // does not offer, and gives -1.
    const QString name = effName(type);
    for (qsizetype i = 0; i < efnames.size(); ++i) {
        if (TextEquals(efnames[i], name))
            return i;
    }
    return -1;
}

Ref<effe> NewByIndex(std::int64_t type) { return New<effe>(type, 0); }

Ref<effe> NewByName(const QString& name)
{
    // The search runs over all twenty type names, so it also creates the types that nametotype
    // turns into -1.
    for (std::size_t type = 0; type < typeNames.size(); ++type) {
        if (TextEquals(name, QString::fromLatin1(typeNames[type])))
            return NewByIndex(std::int64_t(type));
    }
    return nullptr;
}

// The counter is raised before it is returned, so the first id is 1 and 0 is not handed out at the
// start.
std::int64_t neweffdispid() { return ++effdispidcount; }

bool notused(std::int64_t, const QString&) { return false; }

std::int64_t paramCount(std::int64_t position) { return definitionAt(position)->paramCount(); }

std::int64_t efParamCount(std::int64_t position) { return paramCount(position); }

QString paramName(const QString& effectName, std::int64_t index)
{
    return effparamdefinep->effectbyname(effectName)->paramnamebyidx(index);
}

QString paramName(std::int64_t position, std::int64_t index) { return definitionAt(position)->paramnamebyidx(index); }

std::int64_t mainparam(std::int64_t position, std::int64_t kind)
{
    if (kind < 0 || kind > 3)
        return -1;
    const Ref<effParamDefineItem> definition = definitionAt(position);
    // Indices past the last parameter read the blank one, whose UIorder of 0 cannot equal kind +
    // 1, so a fixed bound of 100 works for shorter definitions too.
    for (std::int64_t i = 0; i < 100; ++i) {
        if (definition->parambyidx(i)->UIorder == kind + 1)
            return i;
    }
    return -1;
}

QString mainparamstr(std::int64_t position, std::int64_t kind)
{
    const std::int64_t index = mainparam(position, kind);
    // A found index implies a position inside the menu list, so the checked access below is
    // reached only with a valid one.
    if (index == -1)
        return QString();
    return paramName(platform::At(efnames, position), index);
}

QString cleanparamn(const QString& label)
{
    // The cut at the colon comes first: \"Gain (dB: 12)\" becomes \"Gain (dB\" and then \"Gain
    // dB\".
    QString text = label.section(QLatin1Char(':'), 0, 0);
    text.remove(QLatin1Char('('));
    return text;
}

} // namespace effm
