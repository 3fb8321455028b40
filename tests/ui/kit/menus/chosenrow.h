// A pop-up button that keeps the row it is told, as its owner would: the
// tests of the menus a pop-up button opens read the row back.
#pragma once

#include "ui/kit/widgets/popupscra.h"

#include <cstdint>

class ChosenRow : public PopupscRA {
public:
    void listn(std::int64_t row) override { chosen = row; }
    using PopupscRA::listn;
    std::int64_t chosen = -1;
};
