// Shared pieces of the edit field tests: a general field and an edit field
// that write down their events, the list text font's width of one
// character as the map counts it, and a fixture on the generated skin with a manual clock.
#pragma once

#include "tests/ui/kit/host/inputtest.h"
#include "tests/ui/kit/skinmanager/skintest.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/keyboardstate.h"
#include "platform/text.h"
#include "platform/variant.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/skinchange.h"

#include <QImage>
#include <QRect>
#include <QStringList>

#include <cstdlib>
#include <vector>

namespace edittest {

class Field : public ZembrioGeneralEditfieldsc {
public:
    bool ReturnActionHandled() override
    {
        heard.append("return");
        return takeReturn;
    }
    bool EscActionHandled() override
    {
        heard.append("esc");
        return false;
    }
    bool keyDown(const QString& key) override
    {
        heard.append("key:" + QString::number(key.isEmpty() ? -1 : key.at(0).unicode()));
        return false;
    }
    void gotFocus() override { heard.append("got"); }
    void lostFocus() override { heard.append("lost"); }
    void TextChanged(const QString& text) override { heard.append("text:" + text); }

    bool takeReturn = false;
    QStringList heard;
};

// The map's width of one character: its width in the list text font at 12,
// plus one, truncated.
inline std::int64_t charWidth(const QString& c)
{
    const platform::Ref<Grophics> g = Globals::DNewPocture(4, 4)->Grophics();
    g->TextFont(Globals::ListTextFont);
    g->TextSize(12);
    return std::int64_t(Globals::strWid(g, c, 0) + 1);
}

inline platform::Ref<Field> field(std::int64_t w, std::int64_t h, const QString& text = {})
{
    auto f = platform::New<Field>();
    f->wid = w;
    f->hei = h;
    f->s_AcceptFocus = true;
    if (!text.isEmpty())
        f->Text(text);
    f->heard.clear();
    return f;
}

// An edit field that writes down its change notifications and the
// interface events it sends.
class Edit : public editfieldsc {
public:
    using editfieldsc::interfaceEvents;
    void TextChanged1() override { heard.append("changed:" + TextValue); }
    platform::Variant interfaceEvents(const QString& name, const platform::Variant& value, std::int64_t code) override
    {
        heard.append("event:" + name + ":" + QString::number(code));
        return editfieldsc::interfaceEvents(name, value, code);
    }

    QStringList heard;
};

inline platform::Ref<Edit> edit(std::int64_t w, std::int64_t h, const QString& text = {})
{
    auto f = platform::New<Edit>();
    f->wid = w;
    f->hei = h;
    f->s_name = QStringLiteral("edit");
    if (!text.isEmpty())
        f->Text(text);
    f->heard.clear();
    return f;
}

class Fixture : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        Colormods::LoadColors();
        savedDoubleClick = Globals::DoubleClickTime;
        Globals::DoubleClickTime = 16;
        savedFocusCount = Globals::TextAreaHasFocus;
        Globals::TextAreaHasFocus = 0;
    }
    void TearDown() override
    {
        Keyboard::SetInjectedModifiers(nullptr);
        inputtest::Fixture::TearDown();
        Globals::DoubleClickTime = savedDoubleClick;
        Globals::TextAreaHasFocus = savedFocusCount;
    }

    std::int64_t savedDoubleClick = 0;
    std::int64_t savedFocusCount = 0;
};

// Each channel within the tolerance of the colour's.
inline bool near(QRgb p, platform::Color c, int tolerance)
{
    return std::abs(qRed(p) - c.red) <= tolerance && std::abs(qGreen(p) - c.green) <= tolerance
        && std::abs(qBlue(p) - c.blue) <= tolerance;
}

// Columns of the rectangle holding a pixel near the colour.
inline std::vector<int> columnsWith(const QImage& image, const QRect& area, platform::Color colour, int tolerance = 0)
{
    std::vector<int> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (near(image.pixel(x, y), colour, tolerance)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

} // namespace edittest
