// The drop-target strip: fourteen labelled buttons in one row, each standing
// for a destination of the songs dragged inside the program (the top or end
// of the main playlist, the requests list, the main decks, the composition
// editors, decks C to G, the sampler). A drop sends the dragged entries
// there; a press loads nothing and says "Why?".
#pragma once

#include "ui/kit/controls/sccontainer.h"

class droptargsc : public scContainer {
public:
    // The target names, left to right; each is a button's label and name.
    static const QStringList& targetNames();

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    void AddCustomPoctures() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuestion,
                                     bool isChange) override;

private:
    // Sends the drag's entries to the named target; 0 for a drag without
    // entries.
    platform::Variant dropOn(const QString& name, const platform::Ref<InternalDragItem>& item);
};
