/*
 * Copies a parameter's values between items and into its factory defaults, and resolves a choice
 * number to its text and a set number to its default.
 */
#include "model/tempomodes/tempomodedefineitem.h"

#include "platform/checked.h"

using platform::Ref;

Ref<tempomodedefineitem> tempomodedefineitem::Duplicate() const
{
    return platform::New<tempomodedefineitem>(*this);
}

void tempomodedefineitem::PasteReadFrom(const tempomodedefineitem& source)
{
    fval = source.fval;
    ival = source.ival;
    fvalm = source.fvalm;
}

QString tempomodedefineitem::ivlist_current()
{
    // With three choices an ival of 3 becomes 0 and stays so; with an empty list it also becomes
    // 0, on which At raises.
    if (ival > ivlist.size() - 1)
        ival = 0;
    return platform::At(ivlist, ival);
}

double tempomodedefineitem::Defaultf(std::int64_t set) const
{
    if (set < 0)
        platform::throwOutOfRange(set, default_fvalm.size());
    // Per-set defaults of 0.45, 0.23 and 0.17 give 0.23 for set 1; set 3 falls back to the common
    // default.
    return set < default_fvalm.size() ? default_fvalm[set] : default_fval;
}

double tempomodedefineitem::Defaulti(std::int64_t) const
{
    return double(default_ival);
}

void tempomodedefineitem::values_to_default()
{
    default_fval = fval;
    default_ival = ival;
    default_fvalm = fvalm;
}
