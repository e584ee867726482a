// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The simulation core for the web page. The page is the window: this file
// implements sim::SimulationWindow by calling the page's JavaScript, offers
// the page the model's handlers as plain C functions, and hands it the
// window's layout and the built-in pictures, the same ones the desktop
// program carries.

#include "audiomonitor.h"
#include "canvas.h"
#include "packedruns.h"
#include "pictures.h"
#include "simulation.h"
#include "simulationwindow.h"
#include "weblayout.h"
#include "windowlayout.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

#include "builtinpictures.inc"

// The page's side of the window interface: web/page/window.js sets these handlers
// on the module before it initialises the window.
// clang-format off
EM_JS(void, pageShowScope, (int picture), { Module.page.showScope(picture); });
EM_JS(void, pageBringToFront, (int picture), { Module.page.bringToFront(picture); });
EM_JS(void, pageSetTimerEnabled, (int enabled), { Module.page.setTimerEnabled(!!enabled); });
EM_JS(void, pageSetWindowEnabled, (int enabled), { Module.page.setWindowEnabled(!!enabled); });
EM_JS(void, pageSetStartButtonEnabled, (int enabled), { Module.page.setStartButtonEnabled(!!enabled); });
// clang-format on

sim::Canvas unpackedScene()
{
    const assets::PackedPicture &packed = kScenePacked[0];
    return sim::Canvas(packed.width, packed.height, assets::unpackIndices(packed));
}

class PageWindow : public sim::SimulationWindow {
public:
    sim::Canvas &sceneCanvas() override { return m_canvas; }
    sim::SceneGeometry sceneGeometry() const override { return sim::kSceneGeometry; }
    sim::Rgb legendFill(int state) const override { return sim::layout::kStateColors[std::size_t(state)]; }
    void showScope(sim::ScopePicture picture) override { pageShowScope(int(picture)); }
    void bringToFront(sim::MusclePicture picture) override { pageBringToFront(int(picture)); }
    void setTimerEnabled(bool enabled) override { pageSetTimerEnabled(enabled); }
    void setWindowEnabled(bool enabled) override { pageSetWindowEnabled(enabled); }
    void setStartButtonEnabled(bool enabled) override { pageSetStartButtonEnabled(enabled); }

private:
    sim::Canvas m_canvas = unpackedScene();
};

struct Module {
    PageWindow window;
    sim::Simulation sim{window};
    std::string text; // the last text handed to the page
    // The oscilloscope's sound, made when the page first asks for it.
    std::unique_ptr<sim::AudioMonitor> sound;
    std::array<float, sim::AudioMonitor::kTickSamples> samples{}; // the last handed to the page

    // Handed to the page, valid until the next text.
    const char *hand(std::string words)
    {
        text = std::move(words);
        return text.c_str();
    }
};

Module &module()
{
    static Module instance;
    return instance;
}

// A picture handed to the page: size, colour table and indices, unpacked
// once and kept for the life of the page.
struct Unpacked {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t colourCount = 0;
    const std::uint32_t *colours = nullptr;
    const unsigned char *indices = nullptr;
    std::vector<unsigned char> storage;
};

Unpacked unpack(const assets::PackedPicture &packed)
{
    Unpacked u;
    u.storage = assets::unpackIndices(packed);
    u.width = packed.width;
    u.height = packed.height;
    u.colourCount = std::int32_t(packed.colours.size());
    u.colours = packed.colours.data();
    u.indices = u.storage.data();
    return u;
}

// The up-arrow pointer, drawn as the pictures are, pixel by pixel: black
// inside a white edge, its hot spot at the tip.
constexpr int kCursorWidth = 13;
constexpr std::array<const char *, 17> kUpArrow = {
    "......#......",
    ".....#X#.....",
    "....#XXX#....",
    "...#XXXXX#...",
    "..#XXXXXXX#..",
    ".#XXXXXXXXX#.",
    "#XXXXXXXXXXX#",
    "#####XXX#####",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#XXX#....",
    "....#####....",
};
constexpr std::array<std::uint32_t, 3> kCursorColours = {0x00000000u, 0xff000000u, 0xffffffffu};

Unpacked cursorPicture()
{
    Unpacked u;
    for (const char *row : kUpArrow)
        for (int x = 0; x < kCursorWidth; ++x)
            u.storage.push_back(row[x] == 'X' ? 1 : row[x] == '#' ? 2 : 0);
    u.width = kCursorWidth;
    u.height = int(kUpArrow.size());
    u.colourCount = int(kCursorColours.size());
    u.colours = kCursorColours.data();
    u.indices = u.storage.data();
    return u;
}

enum PictureKind { Scene = 0, Scope = 1, Muscle = 2, Glyph = 3, Cursor = 4 };

} // namespace

extern "C" {

// The window's layout as JSON, from the same table as the desktop window.
EMSCRIPTEN_KEEPALIVE const char *quelvane_layout()
{
    static const std::string json = web::layoutJson();
    return json.c_str();
}

// One built-in picture, or null for one that does not exist. The result
// points at: width, height, colour count (int32 each), colour table pointer,
// index pointer.
EMSCRIPTEN_KEEPALIVE const Unpacked *quelvane_picture(int kind, int index)
{
    static std::vector<std::pair<int, Unpacked>> cache;
    const int key = kind * 100 + index;
    for (const auto &[k, picture] : cache)
        if (k == key)
            return &picture;
    const assets::PackedPicture *packed = nullptr;
    if (kind == Scene && index == 0)
        packed = &kScenePacked[0];
    else if (kind == Scope && index >= 0 && index < int(std::size(kScopesPacked)))
        packed = &kScopesPacked[index];
    else if (kind == Muscle && index >= 0 && index < int(std::size(kMusclesPacked)))
        packed = &kMusclesPacked[index];
    else if (kind == Glyph && index >= 0 && index < int(std::size(kGlyphsPacked)))
        packed = &kGlyphsPacked[index];
    if (!packed && !(kind == Cursor && index == 0))
        return nullptr;
    cache.reserve(32); // pointers handed out stay valid
    cache.emplace_back(key, packed ? unpack(*packed) : cursorPicture());
    return &cache.back().second;
}

// The scene canvas as the model draws it: palette indices, row by row.
EMSCRIPTEN_KEEPALIVE const unsigned char *quelvane_scene_bits()
{
    return module().window.sceneCanvas().bits();
}

// The rectangle changed since the last call, written as left, top, width, height.
EMSCRIPTEN_KEEPALIVE void quelvane_take_damage(std::int32_t *rect)
{
    const sim::Rect r = module().window.sceneCanvas().takeDamage();
    rect[0] = r.left;
    rect[1] = r.top;
    rect[2] = r.width;
    rect[3] = r.height;
}

EMSCRIPTEN_KEEPALIVE void quelvane_form_activate() { module().sim.FormActivate(); }
EMSCRIPTEN_KEEPALIVE void quelvane_shape_mouse_down(int neuron)
{
    if (neuron >= 1 && neuron <= sim::kNeuronCount)
        module().sim.ShapeMouseDown(neuron);
}
EMSCRIPTEN_KEEPALIVE void quelvane_elect_mouse_down() { module().sim.ElectMouseDown(); }
// Each of these gives back what it says, empty on the ticks that say nothing;
// the text stays valid until the next call that gives one.
EMSCRIPTEN_KEEPALIVE const char *quelvane_but_depart_click()
{
    return module().hand(module().sim.ButDepartClick());
}
EMSCRIPTEN_KEEPALIVE const char *quelvane_timer_timer() { return module().hand(module().sim.TimerTimer()); }
EMSCRIPTEN_KEEPALIVE const char *quelvane_effacer1_click()
{
    return module().hand(module().sim.Effacer1Click());
}

// What the page reads back for its accessible texts and its tests.
EMSCRIPTEN_KEEPALIVE int quelvane_neuron_state(int neuron)
{
    return module().sim.scene().NeuronState(neuron);
}
EMSCRIPTEN_KEEPALIVE int quelvane_electrode_at_soma() { return module().sim.scene().ElectrodeAtSoma(); }
EMSCRIPTEN_KEEPALIVE int quelvane_net_input() { return module().sim.run().NetInput(); }
EMSCRIPTEN_KEEPALIVE int quelvane_fires_pa() { return module().sim.run().FiresPA(); }
EMSCRIPTEN_KEEPALIVE int quelvane_running() { return module().sim.isRunning(); }
// What the window shows, as the core wrote it down: a screen, a muscle.
EMSCRIPTEN_KEEPALIVE int quelvane_shown_scope() { return int(module().sim.shown().scope()); }
EMSCRIPTEN_KEEPALIVE int quelvane_front_muscle() { return int(module().sim.shown().frontMuscle()); }

// The scene in words, as the desktop window says it.
EMSCRIPTEN_KEEPALIVE const char *quelvane_scope_name() { return module().hand(module().sim.scopeName()); }
EMSCRIPTEN_KEEPALIVE const char *quelvane_scene_summary() { return module().hand(module().sim.summary()); }

// The oscilloscope's sound, for the page to play (web/page/sound.js): the
// rate, the samples of a tick and of a fade (what = 0, 1, 2).
EMSCRIPTEN_KEEPALIVE int quelvane_sound_format(int what)
{
    return what == 0 ? sim::AudioMonitor::kSampleRate
        : what == 1  ? sim::AudioMonitor::kTickSamples
                     : sim::AudioMonitor::kFadeSamples;
}
// The samples of the tick just played; valid until the next call.
EMSCRIPTEN_KEEPALIVE const float *quelvane_sound_tick()
{
    Module &m = module();
    if (!m.sound)
        m.sound = std::make_unique<sim::AudioMonitor>();
    m.sound->renderTick(
        sim::tickScene(m.sim.run(), m.sim.scene(), m.sim.shown().scope(), m.sim.shown().frontMuscle()),
        m.samples.data());
    return m.samples.data();
}
// What is still sounding, faded out, when the sound is turned off.
EMSCRIPTEN_KEEPALIVE const float *quelvane_sound_fade()
{
    Module &m = module();
    m.samples.fill(0.0f);
    if (m.sound)
        m.sound->fadeOut(m.samples.data());
    return m.samples.data();
}
}
