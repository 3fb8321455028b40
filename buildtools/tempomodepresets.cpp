// Writes the factory tempo-mode presets of the bundle: for every type of the
// type list a folder named like the type holding "01_Default", the type's
// factory values, and the variants below, each the factory values with a few
// parameters changed. The values come from the types' own definitions, so
// the presets cannot drift from them.
//
// Usage: tempomodepresets <folder>   (the folder is made anew)

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodefactorypreset.h"
#include "platform/folderitem.h"
#include "platform/text.h"

#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A parameter by name; `rank` picks among parameters that share the name
// (the two crossovers of "Houg MB"). A choice parameter takes `value` as its
// label index.
struct Setting {
    const char* name;
    double value;
    int rank = 0;
};

struct Variant {
    const char* type;
    const char* file;
    std::vector<Setting> settings;
};

// A preset of the factory values sets every band of the multiband type alike
// (a preset's first set is spread to all bands), so its presets are named for
// what they give rather than "Default".
const std::vector<Variant> variants = {
    {"Houg MB", "01_Even Bands", {}},
    {"Houg MB", "02_Two Bands", {{"Freq", 0, 1}}},
    {"Houg MB", "03_Very Slow", {{"Very Slow", 1}}},
    {"Houg TD", "02_Very Slow", {{"Very Slow", 1}}},
    {"EWB4", "02_Wide", {{"Stereo", 1}}},
    {"EWB4", "03_Best Quality", {{"Quality", 4}}},
    {"Zembrio1", "02_Mode A", {{"Mode", 0}}},
    {"Zembrio1", "03_Mode B", {{"Mode", 1}}},
    {"Tremreve1", "02_Backwards", {{"Direct", 1}}},
    {"Tremreve1", "03_Par1-2B", {{"Params", 1}}},
    {"Pvvppvvp2", "02_Fine Hop", {{"FFTLen", 1}}},
    {"Pvvppvvp2", "03_Runs", {{"Mode", 1}}},
    {"Omitpo", "02_No Limits", {{"Limits", 0}}},
    {"Omitpo", "03_Nin", {{"NMode", 1}}},
    {"Accumulato (FX)", "02_Inpos", {{"LFO Mode", 0}}},
    {"Accumulato (FX)", "03_Reverse", {{"reverse", 1}}},
    {"Peaker (FX)", "02_Other", {{"Mode", 1}}},
    {"Peaker (FX)", "03_Level 22", {{"Level", 1}}},
};

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "tempomodepresets: %s\n", qPrintable(message));
    std::exit(1);
}

void writePreset(const QString& folder, const platform::Ref<tempoModeDefine>& define, const QString& name)
{
    const QString typeFolder = folder + QLatin1Char('/') + define->typeStr(-1);
    if (!QDir().mkpath(typeFolder))
        fail(QStringLiteral("cannot make ") + typeFolder);
    tempomodefactorypreset preset;
    preset.td = define;
    preset.file = platform::New<platform::FolderItem>(typeFolder + QLatin1Char('/') + name);
    preset.writefile();
    if (!preset.file->Exists())
        fail(QStringLiteral("cannot write ") + preset.file->NativePath());
}

// A definition of the type at its factory values.
platform::Ref<tempoModeDefine> factoryValues(std::int64_t type)
{
    auto define = platform::New<tempoModeDefine>();
    define->Load(type);
    define->factoryreset();
    return define;
}

void apply(tempoModeDefine& define, const Setting& setting)
{
    const auto named = define.params0()->namedFrom(QString::fromUtf8(setting.name), setting.rank);
    if (named.isEmpty())
        fail(QStringLiteral("%1 has no parameter %2").arg(define.typeStr(-1), QString::fromUtf8(setting.name)));
    const platform::Ref<tempomodedefineitem>& parameter = named.first();
    if (parameter->paramtype == 1) {
        if (setting.value < 0 || setting.value >= parameter->ivlist.size())
            fail(QStringLiteral("%1 has no choice %2").arg(parameter->name).arg(setting.value));
        parameter->ival = std::int64_t(setting.value);
    } else {
        parameter->fval = setting.value;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        fail(QStringLiteral("usage: tempomodepresets <folder>"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir(folder).removeRecursively();

    const tempoModeDefine types;
    for (std::int64_t type = 0; type < types.numtypes(); ++type) {
        if (!platform::TextEquals(types.typeStr(type), QStringLiteral("Houg MB")))
            writePreset(folder, factoryValues(type), QStringLiteral("01_Default"));
    }
    for (const Variant& variant : variants) {
        const std::int64_t type = types.findType(QString::fromUtf8(variant.type));
        if (type < 0)
            fail(QStringLiteral("no type ") + QString::fromUtf8(variant.type));
        const platform::Ref<tempoModeDefine> define = factoryValues(type);
        for (const Setting& setting : variant.settings)
            apply(*define, setting);
        // What a preset gives every band.
        define->applyparams0toallsubparamst();
        writePreset(folder, define, QString::fromUtf8(variant.file));
    }
    return 0;
}
