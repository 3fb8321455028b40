/*
 * Stores a tempo-mode set-up so that each value finds its parameter by name rather than by place.
 * The writer uses the newest layout, while the reader branches by stored version: the two
 * positional layouts go to readPositional, which turns places into names, and the later ones go
 * through readParameters. Either way the type is selected first, because that rebuilds the
 * parameter sets that the values are then given to.
 */
#include "model/records/playback/tempomoderecords.h"

#include "base/records/bmstream.h"
#include "base/records/records.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"

namespace writers {

namespace {

using platform::New;
using platform::Ref;

// The smallest stored parameter: an empty name, the double and the int32.
constexpr std::int64_t smallestParameter = 2 + 8 + 4;

void selectType(tempoModeSetup& setup, std::int64_t type)
{
    setup.type_set(type < 0 ? 0 : type);
}

// N stored parameters, each given by name to the target set.
void readParameters(bmStream& st, tempomodedefineParams& target)
{
    const std::int64_t count = st.readint32();
    for (std::int64_t i = 0; i < count; ++i) {
        // Checked anew for each parameter, so a damaged count fails at the end of the data instead
        // of looping on: a count of 3 needs at least 42 bytes, tested 14 at a time. A negative
        // count reads nothing.
        requireBytes(st, smallestParameter);
        tempomodedefineitem read(0);
        read.name = st.ReadString();
        read.fval = st.ReadDouble();
        read.ival = st.readint32();
        target.assignReadParam(read);
    }
}

// Versions 673 and 674: values by position among the parameters of one kind.
Ref<tempoModeSetup> readPositional(bmStream& st, std::int64_t version)
{
    auto setup = New<tempoModeSetup>();
    selectType(*setup, st.readint32());
    tempoModeDefine& definition = *setup->paramsp;
    tempomodedefineParams& main = *definition.params0();
    for (std::int64_t k = 0; k < 4; ++k) {
        tempomodedefineitem read(0);
        read.ival = st.readint32();
        read.name = definition.OldPrefs_GetIntParamNameByIndex(k);
        // A place without a name in this type is dropped, but its value has been read, so the next
        // value still starts at the right byte.
        if (!read.name.isEmpty())
            main.assignReadParam(read);
    }
    // Version 673 thus holds 16 + 32 = 48 bytes of values between the type and the name, version
    // 674 holds 16 + 80 = 96.
    const std::int64_t floats = version == 673 ? 8 : 20;
    for (std::int64_t k = 0; k < floats; ++k) {
        tempomodedefineitem read(0);
        read.fval = double(st.ReadSingle());
        read.name = definition.OldPrefs_GetFParamNameByIndex(k);
        if (!read.name.isEmpty())
            main.assignReadParam(read);
    }
    setup->name = st.ReadString();
    return setup;
}

} // namespace

void WTempoMode(const Ref<bmStream>& stream, const Ref<tempoModeSetup>& setup)
{
    bmStream& st = *stream;
    const std::int64_t endOffset = writeheader(stream, tempoModeVersion);
    if (!setup) {
        st.writeint32(0);
    } else {
        const tempoModeDefine& definition = *setup->paramsp;
        st.writeint32(1);
        st.writeint32(setup->typeval);
        st.WriteString(setup->name);
        st.writeint32(definition.bypass_atidle);
        st.writeint32(definition.params.size());
        for (const Ref<tempomodedefineParams>& set : definition.params) {
            st.writeint32(set->paramCount());
            for (const Ref<tempomodedefineitem>& item : set->item) {
                st.WriteString(item->name);
                st.WriteDouble(item->fval);
                st.writeint32(item->ival);
            }
        }
    }
    writenewPos(stream, endOffset);
}

Ref<tempoModeSetup> RTempoMode(const Ref<bmStream>& stream, const Ref<tempoModeSetup>& setup)
{
    const std::int64_t version = checkHeader(stream, tempoModeVersion, oldestTempoModeVersion);
    if (version == 0)
        return nullptr;
    bmStream& st = *stream;
    if (st.readint32() == 0)
        return nullptr;
    if (version < 675)
        return readPositional(st, version);

    const Ref<tempoModeSetup> target = setup ? setup : New<tempoModeSetup>();
    const std::int64_t type = st.readint32();
    selectType(*target, type);
    target->name = st.ReadString();
    tempoModeDefine& definition = *target->paramsp;
    if (version >= 676)
        definition.bypass_atidle = st.readint32();
    if (version < 677) {
        readParameters(st, *definition.params0());
        return target;
    }
    const std::int64_t sets = st.readint32();
    for (std::int64_t i = 0; i < sets; ++i) {
        requireBytes(st, 4); // the smallest set: its parameter count alone
        const qsizetype last = definition.params.size() - 1;
        // Sets beyond those the type has now are not skipped: their values are offered to set 0 by
        // name. With two sets in the type, last is 1, so a third stored set (i = 2) goes to
        // params0().
        readParameters(st, i <= last ? *definition.params[qsizetype(i)] : *definition.params0());
    }
    return target;
}

} // namespace writers
