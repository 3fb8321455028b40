// Checks that a panel placed its controls in the order of a table, each with
// its name (an empty name is not checked) and its box.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <span>
#include <vector>

namespace placementcheck {

struct Placed {
    platform::Ref<sc> control;
    const char* name;
    QRect box;
};

inline void expectPlacedInOrder(const std::vector<platform::Ref<sc>>& controls, std::span<const Placed> cases)
{
    ASSERT_EQ(controls.size(), cases.size()) << "every placed control is in the table";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Placed& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(controls[i], c.control) << "placed in table order";
        if (*c.name)
            EXPECT_EQ(c.control->s_name, QLatin1String(c.name));
        EXPECT_EQ(QRect(int(c.control->lef), int(c.control->topp), int(c.control->wid), int(c.control->hei)), c.box);
    }
}

} // namespace placementcheck
