/*
 * Stores one type's parameter values in a file, reads them back and copies them onto another
 * definition. writefile and read have to agree on the order of fields, since the records carry no
 * tags to resynchronise on. read selects the type before it takes the values, because that builds
 * the parameters they go into. Matching is by name when reading and by position when applying.
 */
#include "model/tempomodes/tempomodefactorypreset.h"

#include "base/files/foitem.h"
#include "base/files/safereplace.h"
#include "base/records/bmstream.h"
#include "base/settings/prefmo.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "platform/binarystream.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>

using platform::Ref;

namespace {

const QByteArray kHeader = QByteArrayLiteral("ZM-TM-FP");
constexpr std::int64_t kVersion = 101;

// Reads one set's parameter count and records into the target set. The
// records of a name count from 0 within the set, as a set's parameters of one
// name do. Stops where the data ends.
void readSet(bmStream& in, tempomodedefineParams& target)
{
    QStringList done;
    const std::int64_t count = in.rnn();
    // The end-of-data test stops the loop when the stored count exceeds what the file holds; a
    // count of 0 or less reads nothing.
    for (std::int64_t r = 0; r < count && !in.Eof(); ++r) {
        const QString name = in.rss();
        const double fval = in.rdd();
        const std::int64_t ival = in.rnn();
        // A file with "Freq" 5 and then "Freq" 1 first sets both items to 5 and then, at rank 1,
        // only the second to 1.
        const auto rank = std::count_if(done.begin(), done.end(),
                                        [&](const QString& seen) { return platform::TextEquals(seen, name); });
        for (const Ref<tempomodedefineitem>& parameter : target.namedFrom(name, rank)) {
            parameter->fval = fval;
            parameter->ival = ival;
        }
        done.append(name);
    }
}

} // namespace

void tempomodefactorypreset::writefile() const
{
    if (!file || !td)
        return;
    // A temporary file beside the preset takes its place once it is whole.
    FileReplacement replacement(file);
    if (!replacement.stream())
        return;
    bmStream out(replacement.stream());
    out.SetLittleEndian(true);
    out.Write(kHeader);
    out.wnn(kVersion);
    out.wss(td->typeStr(-1));
    const std::int64_t sets = td->numsubparams();
    out.wnn(sets);
    for (std::int64_t set = 0; set < sets; ++set) {
        const Ref<tempomodedefineParams>& values = platform::At(td->params, set);
        out.wnn(values->paramCount());
        for (const Ref<tempomodedefineitem>& parameter : values->item) {
            out.wss(parameter->name);
            out.wdd(parameter->fval);
            out.wnn(parameter->ival);
        }
    }
    replacement.Commit();
}

bool tempomodefactorypreset::read()
{
    if (!f)
        return false;
    // Replaced before the file is checked, so a failed header or version test leaves a fresh
    // definition here rather than the former one.
    td = platform::New<tempoModeDefine>();
    const Ref<bmStream> in = f->bmstream();
    if (!in)
        return false;
    in->SetLittleEndian(true);
    if (in->Read(kHeader.size()) != kHeader) {
        in->Close();
        return false;
    }
    const std::int64_t version = in->rnn();
    if (version > kVersion) {
        in->Close();
        return false;
    }
    td->Load(td->TypeFromStr(in->rss()));
    if (version == kVersion) {
        const std::int64_t sets = in->rnn();
        // A set past the type's last is still read, into set 0, so that the stream moves on; its
        // values overwrite those of the same names read before.
        for (std::int64_t set = 0; set < sets && !in->Eof(); ++set)
            readSet(*in, set < td->numsubparams() ? *td->params[set] : *td->params0());
    } else {
        readSet(*in, *td->params0());
    }
    // Runs after the sets are read, and so replaces what the further sets took from the file.
    td->applyparams0toallsubparamst();
    namejoo = f->name;
    displayname = makedisplayname(namejoo);
    in->Close();
    return true;
}

void tempomodefactorypreset::applyto(tempoModeDefine& define) const
{
    if (!td)
        return;
    const QList<Ref<tempomodedefineitem>>& from = td->params0()->item;
    const QList<Ref<tempomodedefineitem>>& to = define.params0()->item;
    // Types and names are not compared here, so the caller has to pair definitions of one type;
    // the shorter list sets the limit.
    for (qsizetype k = 0; k < std::min(from.size(), to.size()); ++k) {
        to[k]->fval = from[k]->fval;
        to[k]->ival = from[k]->ival;
    }
    define.applyparams0toallsubparamst();
    define.lastfactorypresetname = displayname;
}

QString tempomodefactorypreset::makedisplayname(const QString& name)
{
    const qsizetype underscore = name.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return name;
    // Only what precedes the first underscore is tested: "03_Tight" gives "Tight", "A3_Tight"
    // stays whole, and "_Tight" gives "Tight" because nothing stands before the underscore.
    for (qsizetype i = 0; i < underscore; ++i) {
        if (!prefmo::isNum(name.mid(i, 1)))
            return name;
    }
    return name.mid(underscore + 1);
}
