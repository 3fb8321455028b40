// The settings' value dictionaries, read as the settings are and written
// with them (app/settings/prefsfile.cpp). Each file holds one or two
// dictionary records:
//   "int dict"    integers: intdict, then the shown once-messages
//   "float dict"  doubles: floatdict
//   "str dict"    texts: strdict
#include "base/common/messagetable.h"
#include "base/globals/globalobjects.h"
#include "base/records/bmstream.h"
#include "base/records/dictrecords.h"
#include "base/records/records.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"

using platform::Dictionary;
using platform::Ref;

namespace {

enum DictKind : std::int64_t { Integers = 1, Doubles = 2, Texts = 3 };

Ref<pprefFileSt> openForReading(const QString& name) { return writers::prefFileOpen(QString(), name, 1, 0); }

Ref<Dictionary> dictOrEmpty(const Ref<Dictionary>& dict) { return dict ? dict : platform::New<Dictionary>(); }

// A dictionary record that is refused, or too damaged to read, gives none.
Ref<Dictionary> dictRecord(const Ref<bmStream>& stream, DictKind kind)
{
    try {
        return writers::RDictString(stream, kind);
    } catch (const DamagedRecordException&) {
        return nullptr;
    }
}

void readPrefDict(const QString& name, Ref<Dictionary>& target, DictKind kind)
{
    if (const Ref<pprefFileSt> file = openForReading(name)) {
        target = dictRecord(file->stbm(), kind);
        file->Close();
    }
    target = dictOrEmpty(target);
}

void writeDicts(const QString& name, std::initializer_list<Ref<Dictionary>> dicts, DictKind kind)
{
    sectionfiles::write(name, [&](const Ref<bmStream>& stream) {
        for (const Ref<Dictionary>& dict : dicts)
            writers::WDictString(stream, dict, kind);
    });
}

} // namespace

void pprefs::InitPrefs() { readDicts(); }

void pprefs::readDicts()
{
    if (const Ref<pprefFileSt> file = openForReading(QStringLiteral("int dict"))) {
        intdict = dictRecord(file->stbm(), Integers);
        Globals::messShownDict = dictRecord(file->stbm(), Integers);
        file->Close();
    }
    intdict = dictOrEmpty(intdict);
    Globals::messShownDict = dictOrEmpty(Globals::messShownDict);
    readPrefDict(QStringLiteral("float dict"), floatdict, Doubles);
    readPrefDict(QStringLiteral("str dict"), strdict, Texts);
    prefmo::numSamplers = Int(QStringLiteral("num samplers"), 3);
}

void pprefs::writeDicts()
{
    ::writeDicts(QStringLiteral("int dict"), {intdict, Globals::messShownDict}, Integers);
    ::writeDicts(QStringLiteral("float dict"), {floatdict}, Doubles);
    ::writeDicts(QStringLiteral("str dict"), {strdict}, Texts);
}

