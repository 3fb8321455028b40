// Marks and colour codes given through the list show when it is painted:
// a painted list offscreen with the generated skin, rows marked and
// coloured through the list's own operations.
#include "tests/ui/songlist/edittest.h"
#include "tests/ui/songlist/painttest.h"

using namespace painttest;
using platform::Color;
using platform::Ref;

namespace {

class MarksPainted : public Fixture {};

TEST_F(MarksPainted, MarkedAndColouredRowsDrawTheirStyleAndColour)
{
    ColorCodeModule::ColorCodes[0][2] = Color{250, 220, 120};
    ColorCodeModule::ColorCodes[1][2] = Color{90, 40, 0};
    const Ref<plitli> playlist = songs(8);
    // Rows 1, 3 and 5 show the same texts as row 7, which stays plain.
    for (const std::int64_t row : {1, 3, 5, 7}) {
        const Ref<Song> song = playlist->itemvalue[row]->oso;
        song->titlevalue = QStringLiteral("Heart of Glass");
        song->artist(QStringLiteral("Blondie"));
    }
    makeList(playlist, columns({{{"Title", "Artist"}, 240}, {{"My Rating"}, 100}, {{"Time"}, 80}}), 2, 520, 340);

    const auto only = [this](std::initializer_list<std::int64_t> rows) { edittest::pick(*list, rows); };
    only({1});
    list->SetMarkedAs(2, 0); // a line through
    only({3});
    list->SetMarkedAs(6, 0); // boxed
    only({5});
    list->SetMarkedAs(3, 1); // underlined
    only({2, 4});
    list->SetColor(2);
    list->UnSelectAll();
    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen("ui-songlist-edit", "marks", image));

    // Row r's band of two lines, on the list's canvas.
    const auto ink = [&](std::int64_t row, Color back) {
        return inkAgainst(image, QRect(int(host->lef + 2), rowTop(row), 230, 32), back);
    };
    const Color odd = imageModul::ListColor_Back();
    const int plain = ink(7, odd);
    ASSERT_GT(plain, 50);
    for (const std::int64_t row : {1, 3, 5})
        EXPECT_GT(ink(row, odd), plain + 20) << "row " << row << " draws its mark";
    for (const std::int64_t row : {2, 4}) {
        const QRgb at = image.pixel(int(host->lef + 236), rowTop(row) + 20);
        EXPECT_TRUE(sameColour(colourOf(at), ColorCodeModule::ColorCodes[0][2])) << "row " << row;
    }
    EXPECT_TRUE(sameColour(colourOf(image.pixel(int(host->lef + 236), rowTop(6) + 20)), imageModul::ListColor_Mod()));
}

} // namespace
