// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry.h"
#include "windowlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

namespace layout = sim::layout;

// The French key names of the menus, built from the key itself: the desktop
// window shows the key, the page the table's text, and both must read alike.
std::string frenchName(const layout::Shortcut &s)
{
    std::string name;
    // Modifiers are separate bits, tested in one set order, so a combination has a single
    // spelling: Ctrl, then Maj, then Alt.
    if (s.modifiers & layout::Ctrl)
        name += "Ctrl+";
    if (s.modifiers & layout::Shift)
        name += "Maj+";
    if (s.modifiers & layout::Alt)
        name += "Alt+";
    switch (s.key) {
    // An entry without a key must show no text at all, so any modifiers gathered above are
    // dropped.
    case layout::Key::None: return {};
    case layout::Key::Delete: return name + "Suppr";
    case layout::Key::F1: return name + "F1";
    case layout::Key::F4: return name + "F4";
    case layout::Key::S: return name + "S";
    }
    // Reached by a key the switch does not list; the empty name then disagrees with whatever text
    // the table shows.
    return {};
}

// Reads a menu table in order, as its submenus are marked only by depth and position. A template
// lets tables of different types share the check.
template <typename Menu> void expectWellFormed(const Menu &menu)
{
    bool inSubmenu = false;
    for (const layout::MenuEntry &e : menu) {
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(std::string(e.shortcut.shownAs), frenchName(e.shortcut));
        // The flag is set by a Submenu entry, lasts through the depth 1 entries below it, and is
        // worked out again at the next entry of another depth.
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
    std::vector<std::string> pressable;
    for (const layout::Component &c : layout::kComponents) {
        // The kind alone is not enough: a control that is disabled or has no command must stay out
        // of the tab order.
        const bool takesPresses = (c.kind == layout::Kind::Hotspot || c.kind == layout::Kind::GlyphButton
                                      || c.kind == layout::Kind::StartButton)
            && c.enabled && c.command != layout::Command::None;
        if (takesPresses)
            pressable.emplace_back(c.name);
    }
    // And what a run shows, to be heard again.
    pressable.insert(pressable.end(), {"Oscillo", "MuscleRel"});
    std::vector<std::string> order(layout::kTabOrder.begin(), layout::kTabOrder.end());
    std::sort(pressable.begin(), pressable.end());
    std::sort(order.begin(), order.end());
    // Both lists are sorted, so this compares members and not their order; a name missing, added
    // or given twice makes it fail.
    EXPECT_EQ(order, pressable);
}

TEST(WindowLayoutTest, everyComponentHasANameOfItsOwnAndLiesInsideItsParent)
{
    std::map<std::string_view, sim::Rect> places{
        {layout::kClientArea, {0, 0, layout::kClientWidth, layout::kClientHeight}}};
    for (const layout::Component &c : layout::kComponents) {
        SCOPED_TRACE(std::string(c.name));
        // Stops the test before the lookup below, which would throw for an unknown parent.
        ASSERT_TRUE(places.count(c.parent)) << "a parent listed after its child";
        const sim::Rect outer = places.at(c.parent);
        // A label sized to its text has its top left only.
        const sim::Rect inner = c.place.width > 0 ? c.place : sim::Rect{c.place.left, c.place.top, 1, 1};
        // Places are relative to the parent, hence the comparison with its width and height and
        // not with its right and bottom edges.
        EXPECT_TRUE(inner.left >= 0 && inner.top >= 0 && inner.right() <= outer.width
            && inner.bottom() <= outer.height);
        EXPECT_TRUE(places.emplace(c.name, c.place).second) << "a name given twice";
    }
}

TEST(WindowLayoutTest, theNeuronsHotspotsCycleTheirOwnNeuronsAndTheLegendShowsEachState)
{
    std::vector<int> neurons, states;
    for (const layout::Component &c : layout::kComponents) {
        if (c.command == layout::Command::CycleNeuron) {
            // Neuron numbers start at 1 and the names at index 0, so neuron 3 is looked up at
            // index 2.
            EXPECT_EQ(c.name, layout::kNeuronNames[std::size_t(c.neuron - 1)]);
            neurons.push_back(c.neuron);
        }
        if (c.kind == layout::Kind::Disc) {
            EXPECT_EQ(c.color, layout::kStateColors[std::size_t(c.state)]);
            states.push_back(c.state);
        }
    }
    // The neurons are compared unsorted, so the table must list them from 1 to 5; the discs may
    // come in any order.
    EXPECT_EQ(neurons, (std::vector<int>{1, 2, 3, 4, 5}));
    std::sort(states.begin(), states.end());
    EXPECT_EQ(states, (std::vector<int>{0, 1, 2}));
}

} // namespace
