// The effect chain window, as far as the program has one yet: its working
// lists (the effects of the chain being edited, mirrored for a second chain,
// and the effect names that can be added, in menu order), which the chains
// take when the edit is applied. One window for the whole program; the
// window's drawing and its mouse editing come with the window.
#pragma once

#include "platform/ref.h"

#include <QStringList>

#include <cstdint>
#include <vector>

class effChain;
class effe;

class EffectChainWin : public platform::Object {
public:
    // The one window, made on first use.
    static platform::Ref<EffectChainWin> instance();

    // Loads the chains' effects into the working lists, without showing
    // the window; the second chain may be nothing.
    void Construct(const platform::Ref<effChain>& first, const platform::Ref<effChain>& second);
    void Show() { visible = true; }
    bool IsVisible() const { return visible; }
    // Removes the effect at the index from the chain list (-1: one by one
    // until the list is empty), and its counterpart from the second list.
    void Clear(std::int64_t index);
    // Appends (at -1) or inserts a new effect of the type at that row of the
    // available list, and one of the same type to the second list.
    void AddToChain(std::int64_t row, std::int64_t at);
    // The chains take the lists and are marked modified; the window closes.
    void Done();
    // Closes without applying.
    void Cancel() { visible = false; }

    platform::Ref<effChain> chain;
    platform::Ref<effChain> chainB;
    std::vector<platform::Ref<effe>> chainList;
    std::vector<platform::Ref<effe>> chainListB;
    QStringList available;
    // How often an applied edit asked the main window to refresh.
    std::int64_t refreshes = 0;

private:
    bool visible = false;
};
