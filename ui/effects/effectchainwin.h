// The effect chain editor: the effect types that can be added beside the
// effects of one chain (and of its companion, which gets the same edit),
// plus and minus buttons, Done and Cancel. Every edit changes only the
// window's pending lists; Done hands them to the chains, and so to the
// engine, notifies the view that asked, refreshes the main window and
// closes; Cancel (or Escape) closes and changes nothing. The same window is
// driven unseen by callers that add one effect or empty a chain and then
// call Done at once. One window at a time; a closed window is let go, and
// the next request makes a new one.
#pragma once

#include "platform/ref.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class DWindowBar;
class InternalDragItem;
class effChain;
class effe;
class labelsc;
class plistertsyd;
class transEffDisp;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace devicetabs {
class NameList;
}
namespace smpmod {
class smpPlayViewsc;
}

class EffectChainWin : public platform::Object {
public:
    static constexpr int windowWidth = 496;
    static constexpr int windowHeight = 468;

    EffectChainWin();
    ~EffectChainWin() override;

    // The open window, else a new one.
    static platform::Ref<EffectChainWin> instance();

    // Prepares the window for the chain and its companion (may be nothing)
    // and loads both lists.
    void Construct(const platform::Ref<effChain>& chain, const platform::Ref<effChain>& companion);
    void LoadAvailable();
    void LoadChain();
    std::int64_t NumAvailable() const;
    // A new effect of the type in the available row (-1: the selected one)
    // at the position (-1: the end), and its twin in the companion's list.
    void AddToChain(std::int64_t availableRow, std::int64_t position);
    // Removes the chain row (-1: the selected one); false when none went.
    bool RemoveFromChain(std::int64_t row);
    void ChainRowRemove(std::int64_t row);
    // One row, or every row (-1).
    void Clear(std::int64_t row);
    void Done();
    void Cancel();
    void Closewin();

    void Show();
    bool IsVisible() const;
    windowm* window() const;

    // ---- Pending lists and notification targets ------------------------
    QStringList AvailableRow;
    std::vector<platform::Ref<effe>> ChainRowBpriv;
    std::vector<platform::Ref<effe>> ChainRowpriv;
    platform::Ref<effChain> Effects;
    platform::Ref<effChain> effectsb;
    platform::Ref<transEffDisp> transeff;
    std::int64_t transeff_flag = 0;
    // The transition sample view whose prelisten chain is edited; told at
    // Done so that it stores the chain in its sample entry.
    platform::Ref<smpmod::smpPlayViewsc> smpPlayViewp1;
    // The companion's effects past the edited chain's length; Done keeps
    // them after the pending list.
    std::vector<platform::Ref<effe>> companionSurplus;

    // ---- Controls --------------------------------------------------------
    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<dialogparts::Button> cancelbutton;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<devicetabs::NameList> AvailableList;
    platform::Ref<labelsc> AvailableCaption;
    platform::Ref<plistertsyd> AvailableListView;
    platform::Ref<devicetabs::NameList> ChainList;
    platform::Ref<plistertsyd> ChainListView;
    platform::Ref<labelsc> ChainCaption;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;

    // The chain list's drop: a type from the available list becomes a new
    // effect at the drop row, a chain row moves there. A drop row outside
    // the list or a dragged row outside the lists is refused.
    void ChainList_DropObject(const InternalDragItem& item);

private:
    void Main_adders();
    void drawAll();
    void bindLists();
    void teardown();

    std::unique_ptr<dialogparts::Frame> win;
    bool visible = false;
    bool closed = false;
};
