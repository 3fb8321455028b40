/*
 * Puts off the apply callback until the name has been left alone for the delay. Each accepted
 * textChanged() starts the single-shot wait again, and off() or destruction cancels it.
 */
#include "ui/dialogs/midi/setuprenamedelay.h"

#include "platform/timer.h"

#include <utility>

SetupRenameDelay::SetupRenameDelay(std::function<void()> apply) : setupnametimer(platform::New<platform::Timer>())
{
    setupnametimer->SetPeriod(delayMs);
    setupnametimer->SetActionHandler([apply = std::move(apply)](platform::Timer& timer) {
        if (apply)
            apply();
        // Switched off after apply has run, so that armed() then reports false.
        timer.SetMode(platform::TimerMode::Off);
    });
}

// Stops a waiting timer, so apply can't run after its owner has gone.
SetupRenameDelay::~SetupRenameDelay() { off(); }

void SetupRenameDelay::textChanged(bool windowOpen, std::int64_t ignname)
{
    // Setting the mode again restarts the 600 ms.
    if (windowOpen && ignname != 1)
        setupnametimer->SetMode(platform::TimerMode::Single);
}

void SetupRenameDelay::off() { setupnametimer->SetMode(platform::TimerMode::Off); }

bool SetupRenameDelay::armed() const { return setupnametimer->Mode() != platform::TimerMode::Off; }
