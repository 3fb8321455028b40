/*
 * Starts and stops the canvas's timer and keeps the list of animated controls. The destructor and
 * both Destruct methods end in stopTimer, which may run repeatedly.
 */
#include "ui/kit/pgui.h"

#include "ui/kit/platform/pguitimer.h"
#include "ui/kit/sc.h"
#include "ui/kit/sccontainer.h"

pgui::pgui() = default;

pgui::~pgui() { stopTimer(); }

void pgui::Construct()
{
    stopTimer();
    pguitimerp = platform::New<pguitimer>(this);
    pguitimerp->init();
}

void pgui::Destruct(std::int64_t) { stopTimer(); }

void pgui::DestructCleanOnly() { stopTimer(); }

void pgui::stopTimer()
{
    if (!pguitimerp)
        return;
    // Cleared first, so a timer object still held elsewhere no longer points to this canvas.
    pguitimerp->pg = nullptr;
    pguitimerp->Disable();
}

void pgui::Timer(std::int64_t, std::int64_t) { RefreshRatetimer(); }

void pgui::refreshrateItemAdd(const platform::Ref<sc>& control)
{
    const platform::Ref<scContainer> container = control->parentcontainer();
    // Control 5 in container 3 is stored as (3, 5), control 5 directly on the canvas as (5, -1).
    const std::int64_t ind = container ? container->parentIndex : control->parentIndex;
    const std::int64_t sind = container ? control->parentIndex : -1;
    for (const platform::Ref<refreshrateitem>& item : refreshRateItems) {
        if (item->ind == ind && item->sind == sind)
            return;
    }
    refreshRateItems.prepend(platform::New<refreshrateitem>(ind, sind));
}
