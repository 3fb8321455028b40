// Shared pieces of the meter and display tests: a fixture on the generated skin
// with its shared pictures made in known colours and a manual clock; an
// owner panel that writes down the reports of its controls and answers their
// questions; a control drawn through its own DrawContent.
#pragma once

#include "../host/inputtest.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "tests/ui/kit/gfxtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <QImage>
#include <QStringList>

namespace meterstest {

inline const platform::Color meterColour{0x20, 0xC0, 0x30}; // skin colour 18
inline const platform::Color textColour{0xE0, 0x30, 0x20};  // skin colour 1
inline const platform::Color iconColour{0x30, 0x40, 0xE0};  // skin colour 15

inline QRgb rgb(platform::Color c) { return qRgb(c.red, c.green, c.blue); }
inline bool is(const QImage& image, int x, int y, platform::Color c)
{
    return (image.pixel(x, y) & 0xFFFFFF) == (rgb(c) & 0xFFFFFF);
}

using gfxtest::drawn;

// Writes down each report as "name:code:value"; answers code 0 with `text`,
// code 8 with `mayDrag` and code 9 with `doubleClickTaken`.
class Owner : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code, std::int64_t,
                                     const platform::Ref<sc>&, bool, bool) override
    {
        if (code == 0)
            return platform::Variant(text);
        reports.push_back(name + ":" + QString::number(code) + ":" + v.StringValue());
        if (code == 8)
            return platform::Variant(mayDrag);
        if (code == 9)
            return platform::Variant(doubleClickTaken);
        return {};
    }
    QString text;
    bool mayDrag = true;
    bool doubleClickTaken = false;
    QStringList reports;
};

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        MoreGlobals::ListColors[1] = textColour;
        MoreGlobals::ListColors[15] = iconColour;
        MoreGlobals::ListColors[18] = meterColour;
        imageModul::UpdateSkin();
        savedDisables = prefmo::uidisables;
    }
    void TearDown() override
    {
        prefmo::uidisables = savedDisables;
        skintest::freshSkin();
        inputtest::Fixture::TearDown();
    }

    std::array<bool, 10> savedDisables{};
};

} // namespace meterstest
