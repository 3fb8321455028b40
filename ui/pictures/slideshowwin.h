// The slideshow window of an image list panel, as far as the program has
// one yet: it knows its panel, and counts being started and shown; the
// pictures, timing and fades come with the window's own view.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class piclistsc;

class slideshowwin : public platform::Object {
public:
    // Builds the window's content for the panel whose playlist it shows.
    void Construct(const platform::Ref<piclistsc>& panel);
    // A slideshow begins: the view starts again from the first picture.
    void Started();
    void Stopped() {}
    // Drops the links to the panel and closes.
    void Closer();
    // Loop was switched on again: the end mark is cleared.
    void UpdLoop();
    // The background colour changed.
    void UpdColor();
    void Show();

    platform::WeakRef<piclistsc> weblist;
    std::int64_t startedCount = 0;
    std::int64_t reachedEnd = 0;
    bool visible = false;
};
