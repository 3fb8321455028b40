/*
 * Keeps one set's parameter objects and two lists by kind that point at the same objects, so a
 * value changed through one list shows in the other. Whatever replaces the items has to be
 * followed by a rebuild of the split lists. Stored values arrive by name and rank, values of
 * another set by position.
 */
#include "model/tempomodes/tempomodedefineparams.h"

#include "model/tempomodes/tempomodedefineitem.h"
#include "platform/text.h"

#include <algorithm>

using platform::Ref;

void tempomodedefineParams::CreateParams_Itemlists_separately()
{
    itemlist_int.clear();
    itemlist_float.clear();
    for (const Ref<tempomodedefineitem>& parameter : item) {
        if (parameter->paramtype == 0)
            itemlist_float.append(parameter);
        else if (parameter->paramtype == 1)
            itemlist_int.append(parameter);
    }
}

void tempomodedefineParams::pastefromcreatedonce(const tempomodedefineParams& source)
{
    item.clear();
    for (const Ref<tempomodedefineitem>& parameter : source.item)
        item.append(parameter->Duplicate());
}

Ref<tempomodedefineParams> tempomodedefineParams::Duplicate() const
{
    auto copy = platform::New<tempomodedefineParams>();
    for (const Ref<tempomodedefineitem>& parameter : item)
        copy->item.append(parameter->Duplicate());
    // Built from the copied items; taking over this set's lists would tie the copy to the
    // original's parameters.
    copy->CreateParams_Itemlists_separately();
    copy->solo = solo;
    return copy;
}

QList<Ref<tempomodedefineitem>> tempomodedefineParams::namedFrom(const QString& name, qsizetype rank) const
{
    QList<Ref<tempomodedefineitem>> found;
    qsizetype seen = 0;
    for (const Ref<tempomodedefineitem>& parameter : item) {
        if (!platform::TextEquals(parameter->name, name))
            continue;
        // The counter stops at rank, so that item and all later matches are taken: rank 1 of three
        // matches yields the second and the third.
        if (seen == rank)
            found.append(parameter);
        else
            ++seen;
    }
    return found;
}

void tempomodedefineParams::assignReadParam(const tempomodedefineitem& read)
{
    // Counted before the name is recorded: the first stored "Freq" has rank 0 and fills both
    // "Freq" items, the second has rank 1 and changes only the later one.
    const auto rank = std::count_if(assignReadParam_done.begin(), assignReadParam_done.end(),
                                    [&](const QString& done) { return platform::TextEquals(done, read.name); });
    for (const Ref<tempomodedefineitem>& parameter : namedFrom(read.name, rank))
        parameter->PasteReadFrom(read);
    assignReadParam_done.append(read.name);
}

void tempomodedefineParams::pastefrom(const tempomodedefineParams& source)
{
    const qsizetype count = std::min(item.size(), source.item.size());
    for (qsizetype i = 0; i < count; ++i) {
        item[i]->fval = source.item[i]->fval;
        item[i]->ival = source.item[i]->ival;
    }
}
