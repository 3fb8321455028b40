// The check box with its caption: the skin's check mark at the left, the
// caption beside it in the skin's icon colour. A press anywhere on it flips
// it, as on the plain check box.
#pragma once

#include "ui/kit/widgets/checks/justacheckboxsc.h"

#include <QString>

class CheckBoxsc : public JustACheckBoxsc {
public:
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    QString Caption;
    std::int64_t TextSize = 11;
};
