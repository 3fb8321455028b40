// The second kind of pop-up list, as far as the drawn menus need it: a menu
// it opens may set its chosen row directly, when directlistn is set and
// directlistn_option is 2017. Its drawing and its rows come with the list
// controls.
#pragma once

#include "ui/kit/controls/sc.h"

#include <cstdint>

class PopupscRA : public sc {
public:
    std::int64_t listn() const { return listnval; }
    virtual void listn(std::int64_t row) { listnval = row; }

    bool directlistn = false;
    std::int64_t directlistn_option = 0;
    std::int64_t listnval = -1;
};
