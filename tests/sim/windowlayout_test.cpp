// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"
#include "windowlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace layout = sim::layout;

// The French key names of the menus, built from the key itself: the desktop
// window shows the key, the page the table's text, and both must read alike.
std::string frenchName(const layout::Shortcut &s)
{
    std::string name;
    if (s.modifiers & layout::Ctrl)
        name += "Ctrl+";
    if (s.modifiers & layout::Shift)
        name += "Maj+";
    if (s.modifiers & layout::Alt)
        name += "Alt+";
    switch (s.key) {
    case layout::Key::None: return {};
    case layout::Key::Delete: return name + "Suppr";
    case layout::Key::F1: return name + "F1";
    case layout::Key::F4: return name + "F4";
    case layout::Key::S: return name + "S";
    }
    return {};
}

template <typename Menu> void expectWellFormed(const Menu &menu)
{
    bool inSubmenu = false;
    for (const layout::MenuEntry &e : menu) {
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(std::string(e.shortcut.shownAs), frenchName(e.shortcut));
        if (e.depth == 1)
            EXPECT_TRUE(inSubmenu) << "a submenu entry with no submenu before it";
        else
            inSubmenu = e.command == layout::Command::Submenu;
        EXPECT_LE(std::count(e.caption.begin(), e.caption.end(), '&'), 1);
    }
}

TEST(WindowLayoutTest, everyShortcutShowsTheFrenchNameOfItsKeyAndSubmenusFollowTheirEntry)
{
    expectWellFormed(layout::kMainMenu1);
    expectWellFormed(layout::kPopupMenu1);
}

TEST(WindowLayoutTest, theTabOrderNamesEachPressableControlAndWhatARunShowsOnce)
{
    std::vector<std::string> pressable(layout::kNeuronNames.begin(), layout::kNeuronNames.end());
    pressable.insert(pressable.end(),
        {"Elect", "ButDepart", "Oscillo", "MuscleRel", std::string(layout::kButEffacer.name),
            std::string(layout::kButSortir.name)});
    std::vector<std::string> order(layout::kTabOrder.begin(), layout::kTabOrder.end());
    std::sort(pressable.begin(), pressable.end());
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, pressable);
}

TEST(WindowLayoutTest, theComponentsLieInsideTheirParents)
{
    const sim::Rect client{0, 0, layout::kClientWidth, layout::kClientHeight};
    auto inside = [](sim::Rect outer, sim::Rect inner) {
        return inner.left >= 0 && inner.top >= 0 && inner.right() <= outer.width
            && inner.bottom() <= outer.height;
    };
    for (const layout::GlyphButton &b : {layout::kButSortir, layout::kButHelp, layout::kButEffacer})
        EXPECT_TRUE(inside(client, b.place)) << b.name;
    for (const layout::Panel &p : {layout::kPanel1, layout::kPanelLegende, layout::kPanel2})
        EXPECT_TRUE(inside(client, p.place)) << p.name;
    EXPECT_TRUE(inside(layout::kPanel1.place, layout::kPanelO.place));
    EXPECT_TRUE(inside(layout::kPanel1.place, layout::kButDepart));
    EXPECT_TRUE(inside(layout::kPanelO.place, layout::kScreen));
    for (const layout::Label &l : layout::kInstructionLabels)
        EXPECT_TRUE(inside(layout::kPanel2.place, l.place)) << l.name;
    for (const layout::Disc &d : layout::kLegendDiscs)
        EXPECT_TRUE(inside(layout::kPanelLegende.place, d.place)) << d.name;
}

} // namespace
