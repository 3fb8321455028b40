// The spectrum panels (their display inside, a file drop loading onto the
// panel's on-screen deck) and the effect panels laid out in rows of two
// columns, the deck chains side by side.
#include "canvastest.h"

#include "model/bridge/filemod.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/effgrid.h"
#include "model/lists/plit.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/main/canvas/spectrumpanel.h"
#include "tests/support/vorta_standin.h"
#include "tests/support/mawrequests.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using canvastest::Fixture;
using platform::New;
using platform::Ref;

namespace {

class Panels : public Fixture {
protected:
    void TearDown() override
    {
        for (auto& panel : window->SpectrumBackground)
            panel = nullptr;
        for (auto& display : window->SpectrumDisplay)
            display = nullptr;
        Fixture::TearDown();
    }
    void dropFiles(const QList<QUrl>& urls, QPoint at)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &drop);
        QApplication::processEvents();
    }
};

// An effect whose panel has that size and declared width.
Ref<effe> unit(std::int64_t wid, std::int64_t hei, std::int64_t efwid = 0)
{
    auto effect = New<effe>(1, 0);
    auto panel = New<effedisp>(QStringLiteral("TestDisplayClass"));
    panel->wid = wid;
    panel->hei = hei;
    panel->efwid = efwid;
    effect->Displayp = panel;
    return effect;
}

} // namespace

TEST_F(Panels, SpectrumPanelHoldsItsDisplayAndLoadsDroppedFilesOntoItsDeck)
{
    guitest::MawRequests requests;
    spectrumpanels::Create(window);
    for (const auto& panel : window->SpectrumBackground)
        panel->Construct();
    const Ref<scContainer> second = window->SpectrumBackground[1];
    const Ref<VertMiniLedSlidersc> display = window->SpectrumDisplay[1];
    ASSERT_EQ(second->Controls.size(), 1u);
    ASSERT_EQ(second->Controls[0], Ref<sc>(display));
    EXPECT_EQ(second->wid - (display->lef + display->wid), 10);
    EXPECT_EQ(second->hei - (display->topp + display->hei), 7);

    canvas->adder(0, second, 300, 400, false, false);
    second->s_visible(false, true);
    // The canvas's open event takes file drops.
    canvas->Handle_Open();
    ASSERT_TRUE(canvas->finderDragDrop);

    const QStringList extensions = filemod::fileExtensionsmac;
    filemod::fileExtensionsmac = {"WAV"};
    QTemporaryDir dir;
    QList<QUrl> urls;
    for (const char* name : {"one.wav", "two.wav"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        urls << QUrl::fromLocalFile(dir.filePath(name));
    }
    requests.userLoads.clear();
    dropFiles(urls, QPoint(320, 420));
    filemod::fileExtensionsmac = extensions;
    ASSERT_EQ(requests.userLoads.size(), 1u);
    EXPECT_EQ(requests.userLoads[0].first, mawra::TrueIndex(1));
    EXPECT_EQ(requests.userLoads[0].second->Title(0), "one.wav");

    // The panel passes "spec" and its index as the drop target's name: a
    // drag from that very name loads nothing there, but does on panel 0.
    auto item = New<InternalDragItem>(QStringLiteral("spec1"));
    item->plit.push_back(requests.userLoads[0].second);
    requests.userLoads.clear();
    second->DropObject(item);
    EXPECT_TRUE(requests.userLoads.empty());
    window->SpectrumBackground[0]->DropObject(item);
    ASSERT_EQ(requests.userLoads.size(), 1u);
    EXPECT_EQ(requests.userLoads[0].first, mawra::TrueIndex(0));
}

TEST_F(Panels, DeckChainsLieSideBySideAndAShorterRightChainLeavesItsColumnEmpty)
{
    // The chains' engine handles come from the recording stand-in.
    VortaStandin engine;
    auto savedLeft = effm::Container[0][0];
    auto savedRight = effm::Container[1][0];
    auto left = New<effChain>(0);
    auto right = New<effChain>(0);
    // The first panel is already shown, so the layout starts after it.
    left->Eff = {unit(512, 50), unit(512, 73), unit(1024, 40, 1024), unit(512, 60)};
    right->Eff = {unit(512, 50), unit(512, 73)};
    left->Eff[0]->Displayp->s_visible(false, true);
    effm::Container[0][0] = left;
    effm::Container[1][0] = right;

    const std::int64_t height = canvas->AddEffects(-1, 20, 100, -1, -1);
    // Rows: 73, then the wide left panel with nothing below it (2 x 40),
    // then 60 with an empty right column.
    EXPECT_EQ(height, 73 + 80 + 60);
    const auto at = [](const Ref<effe>& e) { return QPoint(int(e->Displayp->lef), int(e->Displayp->topp)); };
    EXPECT_EQ(at(left->Eff[1]), QPoint(20, 100));
    EXPECT_EQ(at(right->Eff[1]), QPoint(532, 100));
    EXPECT_EQ(at(left->Eff[2]), QPoint(20, 173));
    EXPECT_EQ(at(left->Eff[3]), QPoint(20, 253));
    EXPECT_EQ(canvas->effects, (std::vector<Ref<effe>>{left->Eff[1], right->Eff[1], left->Eff[2], left->Eff[3]}));

    canvas->RemoveEffects(1);
    effm::Container[0][0] = savedLeft;
    effm::Container[1][0] = savedRight;
}
