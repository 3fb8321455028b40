// The fixture of the column and box steps: a constructed main window,
// offscreen, whose current tab the tests arrange, and the working values of
// one layout pass filled in by hand, so that each step runs alone.
#pragma once

#include "tests/ui/mainwindow/assembly1test.h"

#include "ui/kit/skin/progrophics.h"
#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"
#include "ui/library/sourcescontainer.h"
#include "ui/main/layout/layoutpass.h"

namespace boxestest {

inline const QString label = QStringLiteral("ui-layout");

// A box area of a fixed smallest width, for a group whose minimum a case
// needs exactly.
class FixedBox : public scContainerInvisible {
public:
    explicit FixedBox(std::int64_t smallest) : smallest(smallest) {}
    std::int64_t eMinWidth() override { return smallest; }
    std::int64_t smallest;
};

inline platform::Ref<scContainerInvisibleG> fixedGroup(std::int64_t smallest)
{
    return platform::New<scContainerInvisibleG>(platform::New<FixedBox>(smallest));
}

class Fixture : public assembly1test::Fixture {
protected:
    void SetUp() override
    {
        assembly1test::Fixture::SetUp();
        // The window and its canvas at 1440 x 900 (the fixture restores the
        // size).
        macfullscreenmodule::mawwidth = 1440;
        macfullscreenmodule::mawheight = 900;
        construct();
        savedZoom = ProGrophics::guizoom2;
        ProGrophics::guizoom2 = 1;
        tab = Globals::ctab;
        // No box and no sub-panel until a case asks for one.
        tab->ShowSourcesVal = tab->showlibraryval = tab->Showplaylistval = false;
        tab->sourcesOnLeftSide = 0;
        tab->NextToDevicesval = 0;
        tab->DevicePlacement = 0;
        tab->PlacementIndexval = {0, 1, 2};
        tab->PlacementWidth = {300, 300, 300, 150};
        tab->ShowLibrarySub = {};
        tab->ShowPlaylistSub = {};
        // The areas answer their smallest widths for this tab.
        mawra::libraryarea->tab = tab;
        mawra::playlistarea->tab = tab;
        mawra::sourcesarea->tab = tab;
    }

    void TearDown() override
    {
        ProGrophics::guizoom2 = savedZoom;
        assembly1test::Fixture::TearDown();
    }

    // The pass's values for a canvas of the size, the rows at the top ending
    // at headerBottom.
    static mawLayoutPass passFor(double width, double height, std::int64_t headerBottom = 0)
    {
        mawLayoutPass pass;
        pass.availWidth = width;
        pass.availHeight = height;
        pass.headerBottom = headerBottom;
        pass.deviceTop = double(headerBottom);
        pass.top = headerBottom;
        return pass;
    }

    // Shows the boxes of the kinds, in this order of placement positions.
    void showBoxes(std::initializer_list<std::int64_t> kinds)
    {
        std::size_t position = 0;
        for (std::int64_t kind : kinds) {
            tab->PlacementIndexval[position++] = kind;
            (kind == 0 ? tab->ShowSourcesVal : kind == 1 ? tab->showlibraryval : tab->Showplaylistval) = true;
        }
    }

    platform::Ref<TabClass> tab;
    double savedZoom = 0;
};

} // namespace boxestest
