// A container's placement record: applied to its children at the end of its
// construction, captured back from them, and the test that two children do
// not share a name, which would make a record ambiguous.
#include "ui/kit/controls/sccontainer.h"

#include "base/dialogs/messageboxes.h"
#include "base/values/devplacement.h"
#include "ui/kit/skinmanager/devplacements.h"

#include <QMessageBox>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <typeinfo>

using platform::Ref;

QString scContainer::DevPlacementName() const
{
    // typeid looks at the real object, so each subclass gets a record key of its own. Inside a
    // constructor it would still yield the class being constructed.
    const char* raw = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw type name serves as the key.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled.get() : raw);
    return name.remove(QStringLiteral("_wrapper_"));
}

// The first finding wins. With the names "a", "", "b", "b", mode 11 answers 1 at the second child,
// while mode 0 skips the blank and answers 2.
std::int64_t scContainer::Devplacementtest_validity(std::int64_t mode) const
{
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        for (std::size_t j = 0; j < Controls.size(); ++j) {
            if (i == j)
                continue;
            const QString& name = Controls[i]->s_name;
            if (mode == 11 && name.isEmpty())
                return 1;
            if (!name.isEmpty() && name == Controls[j]->s_name)
                return 2;
        }
    }
    return 0;
}

void scContainer::DevPlacementApply()
{
    if (nodevplacement == 1)
        return;
    const Ref<devPlacement> record = imageModul::devPlacementFor(DevPlacementName() + devPlacementNameExt);
    // Items are found by name, so two children sharing one would land on the same place; the whole
    // record is then left unapplied. Blank names do not prevent it, as mode 0 ignores them.
    if (!record || Devplacementtest_validity(0) != 0)
        return;
    for (const Ref<sc>& child : Controls) {
        if (child->s_name.isEmpty())
            continue;
        // A child without an item in the record keeps the place its construction gave it.
        if (const Ref<devPlacementItem> item = imageModul::devPlacementItemFor(*record, child->s_name))
            imageModul::devPlacementPlace(*child, *item);
    }
}

void scContainer::writeDevPlacement(std::int64_t mode)
{
    QString key = DevPlacementName() + devPlacementNameExt;
    // A plain container has no class name of its own to tell it from others, so its s_name is the
    // key. The test includes the extension: with "2" as extension the key stays "scContainer2".
    if (key == QLatin1String("scContainer"))
        key = s_name;
    // Stops before any record is looked up or changed.
    if (key.isEmpty()) {
        QMessageBox::warning(nullptr, QString(), QStringLiteral("sccontainer has no sname!"));
        return;
    }
    Ref<devPlacement> record = imageModul::devPlacementFor(key);
    if (!record) {
        record = platform::New<devPlacement>();
        record->className = key;
        imageModul::devPlacementp.append(record);
    } else {
        // The record is emptied in place and so keeps its position in the list.
        record->item.clear();
    }
    // These are warnings only; the capture goes on after the message.
    const std::int64_t validity = Devplacementtest_validity(11);
    if (validity == 2)
        Globals::MessageboxUi(QStringLiteral("same s_name on two control items or no s_name"));
    else if (validity == 1)
        Globals::MessageboxUi(QStringLiteral("blank s_name on control item"));
    if (mode != 1) {
        std::map<QString, std::int64_t> seen;
        for (const Ref<sc>& child : Controls) {
            if (child->s_name.isEmpty())
                continue;
            // Repeated names are numbered: three children named "ok" are stored as "ok", "ok2" and
            // "ok3". DevPlacementApply still refuses the record until the children themselves have
            // different names.
            std::int64_t& count = seen[child->s_name];
            ++count;
            auto item = platform::New<devPlacementItem>();
            item->group = child->groupa();
            item->sn = count > 1 ? child->s_name + QString::number(count) : child->s_name;
            item->l = child->lef;
            item->t = child->topp;
            item->w = child->wid;
            item->h = child->hei;
            item->vis = child->dpvis;
            item->scal = child->dpscal;
            record->item.append(item);
        }
    }
    // Also reached in mode 1, which is how an emptied record gets written.
    imageModul::writedevPlacements();
    usescontrollabels_refresh();
}
