// A tab view control: a strip of tabs, each showing one playlist view.
#pragma once

#include "platform/ref.h"
#include "ui/lists/plitlivie.h"

#include <QList>

#include <cstdint>

class Pocture;

class ptabviesc : public platform::Object {
public:
    void ADd(const platform::Ref<plitlivie>& view) { tcon.append(view); }
    void Removeall() { tcon.clear(); }
    // The last index of tcon, -1 without tabs.
    std::int64_t ub() const { return tcon.size() - 1; }

    // One playlist view per tab, in tab order.
    QList<platform::Ref<plitlivie>> tcon;
    // The tab pieces and buttons drawn from the skin, kept between paints;
    // none makes the tabs draw them again.
    platform::Ref<Pocture> StoredLeft;
    platform::Ref<Pocture> StoredMiddle;
    platform::Ref<Pocture> StoredRight;
    platform::Ref<Pocture> ClearButton;
    platform::Ref<Pocture> PlusButton;
};
