// A panel group of a tab: one or two of the main window's large panels
// sharing a rectangle. One panel takes it whole; a pair stands side by side
// or stacked, with a 3-pixel separator strip at a position the owner asks
// for and the group keeps clear of the first panel's smallest size (and,
// stacked, of the second's). A plain object: it draws nothing.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class TabClass;
class pgui;
class scContainerInvisible;

class scContainerInvisibleG : public platform::Object {
public:
    explicit scContainerInvisibleG(const platform::Ref<scContainerInvisible>& container);
    scContainerInvisibleG(const platform::Ref<scContainerInvisible>& first,
                          const platform::Ref<scContainerInvisible>& second);

    std::int64_t Count() const { return std::int64_t(item.size()); }
    // Each panel lays itself out again for the stored tab; the rectangles
    // stay.
    void esetPositions();
    // Stacked: the largest smallest width of the panels; side by side their
    // sum (the separator not counted); 0 for none.
    std::int64_t MinWidth() const;
    // The separator position used: sep, moved towards the start where the
    // panels' smallest sizes ask for it; only a pair moves it.
    std::int64_t sepc() const;
    // Stores the tab, gives each panel its rectangle and lets each lay
    // itself out.
    void SetPositions(const platform::Ref<TabClass>& applied);
    // Sets the flag of the panels and of the group; unless noUpdate, the
    // panels lay themselves out again once a tab has been applied.
    void Visible(bool noUpdate, bool value);

    static constexpr std::int64_t separator = 3;

    std::int64_t height = 0;
    bool isVisible = false;
    std::vector<platform::Ref<scContainerInvisible>> item;
    std::int64_t left = 0;
    // The panels' host canvas, kept for the owner.
    platform::Ref<pgui> Parent;
    std::int64_t sep = 0;
    platform::Ref<TabClass> tab;
    std::int64_t top = 0;
    bool vertical = false;
    std::int64_t width = 0;
};
