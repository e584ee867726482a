// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "weblayout.h"

#include "color.h"
#include "geometry.h"
#include "pictures.h"
#include "runsequencer.h"
#include "scenetexts.h"
#include "windowlayout.h"

#include <array>
#include <cstdio>
#include <string_view>

namespace web {

namespace {

namespace layout = sim::layout;

// A JSON writer just big enough for the table: objects, arrays, strings,
// integers and booleans, with commas put in by itself.
class Json {
public:
    Json &begin(char bracket)
    {
        comma();
        m_out += bracket;
        m_first = true;
        return *this;
    }
    Json &end(char bracket)
    {
        m_out += bracket;
        m_first = false;
        return *this;
    }
    Json &key(std::string_view k)
    {
        comma();
        string(k);
        m_out += ':';
        m_first = true;
        return *this;
    }
    Json &value(std::string_view s)
    {
        comma();
        string(s);
        return *this;
    }
    Json &value(const char *s) { return value(std::string_view(s)); }
    Json &value(const std::string &s) { return value(std::string_view(s)); }
    Json &value(int i)
    {
        comma();
        m_out += std::to_string(i);
        return *this;
    }
    Json &value(bool b)
    {
        comma();
        m_out += b ? "true" : "false";
        return *this;
    }
    Json &value(sim::Rect r)
    {
        begin('[').value(r.left).value(r.top).value(r.width).value(r.height).end(']');
        return *this;
    }
    Json &value(sim::Rgb c)
    {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
        return value(std::string_view(hex));
    }
    Json &value(const layout::Font &f)
    {
        begin('{');
        field("face", f.face).field("size", f.pixelSize);
        field("bold", bool(f.style & layout::Bold)).field("italic", bool(f.style & layout::Italic));
        field("underline", bool(f.style & layout::Underline)).field("color", f.color);
        return end('}');
    }
    template <typename T> Json &field(std::string_view k, const T &v)
    {
        key(k);
        return value(v);
    }
    std::string take() { return std::move(m_out); }

private:
    void comma()
    {
        if (!m_first && !m_out.empty())
            m_out += ',';
        m_first = false;
    }
    void string(std::string_view s)
    {
        m_out += '"';
        for (char c : s) {
            if (c == '"' || c == '\\')
                m_out += '\\';
            m_out += c;
        }
        m_out += '"';
    }

    std::string m_out;
    bool m_first = true;
};

Json &component(Json &j, std::string_view kind, std::string_view name, sim::Rect place)
{
    return j.begin('{').field("kind", kind).field("name", name).field("place", place);
}

void label(Json &j, const layout::Label &l)
{
    component(j, "label", l.name, l.place).field("text", l.text).field("font", l.font);
    j.field("wordWrap", l.wordWrap).field("centred", l.align == layout::Align::TopCentre).end('}');
}

Json &panel(Json &j, const layout::Panel &p)
{
    return component(j, "panel", p.name, p.place).field("face", p.face).field("caption", p.caption);
}

void glyphButton(Json &j, const layout::GlyphButton &b, int glyph)
{
    component(j, "glyphButton", b.name, b.place).field("hint", b.hint).field("enabled", b.enabled);
    j.field("glyph", glyph).end('}');
}

void hotspot(Json &j, std::string_view name, sim::Rect place, std::string_view hint, int neuron)
{
    component(j, "hotspot", name, place).field("hint", hint).field("neuron", neuron).end('}');
}

void menu(Json &j, std::string_view name, const auto &entries)
{
    j.key(name).begin('[');
    for (const layout::MenuEntry &e : entries) {
        j.begin('{').field("depth", e.depth).field("name", e.name).field("caption", e.caption);
        j.field("shortcut", e.shortcut.shownAs);
        const char *commands[] = {"none", "submenu", "quit", "clearScreen", "about"};
        j.field("command", commands[int(e.command)]).end('}');
    }
    j.end(']');
}

// The glyph strips in the order the pictures are baked.
enum GlyphIndex { ButSortir = 0, ButHelp = 1, ButEffacer = 2, ButDepart = 3 };

void sceneComponent(Json &j, std::string_view name)
{
    const sim::SceneGeometry &g = sim::kSceneGeometry;
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        if (name == layout::kNeuronNames[std::size_t(n - 1)])
            return hotspot(j, name, g.neurons[std::size_t(n - 1)], layout::kNeuronHint, n);
    if (name == "MuscleCont" || name == "MuscleRel") {
        const auto picture
            = name == "MuscleCont" ? sim::MusclePicture::MuscleCont : sim::MusclePicture::MuscleRel;
        component(j, "muscle", name, layout::kMuscle).field("hint", layout::kMuscleHint);
        j.field("picture", int(picture)).end('}');
    } else if (name == "Image1") {
        component(j, "scene", name, {g.image1.x, g.image1.y, sim::kSceneWidth, sim::kSceneHeight}).end('}');
    } else if (name == "Elect") {
        hotspot(j, name, g.elect, layout::kElectHint, 0);
    } else if (name == "ButDepart") {
        component(j, "startButton", name, layout::kButDepart).field("caption", layout::kButDepartCaption);
        j.field("font", layout::kButDepartFont).field("hint", layout::kButDepartHint);
        j.field("glyph", int(ButDepart)).end('}');
    } else if (name == "ShapeElec") {
        component(j, "marker", name, g.shapeElec).end('}');
    } else if (name == "ShapeMoton") {
        hotspot(j, name, g.shapeMoton, layout::kShapeMotonHint, -1);
    } else if (name == layout::kPanelO.name) {
        panel(j, layout::kPanelO).key("children").begin('[');
        component(j, "scope", "Oscillo", layout::kScreen).end('}');
        for (const layout::Label &l : layout::kScopeLabels)
            label(j, l);
        j.end(']').end('}');
    }
}

void scene(Json &j)
{
    panel(j, layout::kPanel1).key("children").begin('[');
    for (std::string_view name : layout::kPanel1Order)
        sceneComponent(j, name);
    j.end(']').end('}');
}

void client(Json &j)
{
    j.key("children").begin('[');
    glyphButton(j, layout::kButSortir, ButSortir);
    glyphButton(j, layout::kButHelp, ButHelp);
    label(j, layout::kLabel8);
    glyphButton(j, layout::kButEffacer, ButEffacer);
    scene(j);
    panel(j, layout::kPanelLegende).key("children").begin('[');
    for (int state = 2; state >= 0; --state) {
        const layout::Disc &d = layout::kLegendDiscs[std::size_t(state)];
        component(j, "disc", d.name, d.place)
            .field("fill", d.fill)
            .field("outline", layout::kLegendDiscOutline);
        j.field("state", layout::kStateNames[std::size_t(state)]).end('}');
    }
    for (const layout::Label &l : layout::kLegendLabels)
        label(j, l);
    j.end(']').end('}');
    panel(j, layout::kPanel2).field("font", layout::kPanel2Font).key("children").begin('[');
    for (const layout::Label &l : layout::kInstructionLabels)
        label(j, l);
    j.end(']').end('}');
    j.end(']');
}

void about(Json &j)
{
    namespace a = layout::about;
    j.key("about").begin('{');
    j.field("width", a::kClientWidth).field("height", a::kClientHeight).field("title", a::kWindowTitle);
    j.field("color", a::kWindowColor).field("font", a::kWindowFont);
    j.key("children").begin('[');
    for (const layout::Label &l : {a::kLabel1, a::kLabel2, a::kStaticText1, a::kStaticText2})
        label(j, l);
    component(j, "okButton", a::kBitBtn1Name, a::kBitBtn1).field("caption", a::kBitBtn1Caption);
    j.field("checkMark", a::kCheckMark).end('}');
    j.end(']').end('}');
}

// The scene in words, the same as the desktop window's: every name, state and
// sentence the page may need, indexed as the core's own values are.
void texts(Json &j)
{
    j.key("texts").begin('{');
    j.key("componentNames").begin('{');
    for (const sim::ComponentName &n : sim::kComponentNames)
        j.field(n.component, n.name);
    j.end('}');
    j.key("onScreenOnly").begin('[');
    for (std::string_view name : sim::kOnScreenOnly)
        j.value(name);
    j.end(']');
    j.key("neuronNames").begin('[');
    for (int n = 1; n <= sim::kNeuronCount; ++n)
        j.value(sim::neuronName(n));
    j.end(']');
    j.key("neuronStates").begin('[');
    for (int state = 0; state < 3; ++state)
        j.value(sim::neuronStateText(state));
    j.end(']');
    j.key("neuronChanges").begin('[');
    for (int n = 1; n <= sim::kNeuronCount; ++n) {
        j.begin('[');
        for (int state = 0; state < 3; ++state)
            j.value(sim::neuronChangeSentence(n, state));
        j.end(']');
    }
    j.end(']');
    j.field("electrodeName", sim::kElectrodeName);
    // Indexed by ElectrodeAtSoma: 0 on the axon, 1 at the cell body.
    j.key("electrodePlaces").begin('[').value(sim::electrodePlaceText(false));
    j.value(sim::electrodePlaceText(true)).end(']');
    j.key("electrodeMoves").begin('[').value(sim::electrodeMoveSentence(false));
    j.value(sim::electrodeMoveSentence(true)).end(']');
    constexpr std::array<sim::MusclePicture, 2> muscles
        = {sim::MusclePicture::MuscleRel, sim::MusclePicture::MuscleCont};
    j.key("muscleNames").begin('[');
    for (sim::MusclePicture m : muscles)
        j.value(sim::muscleName(m));
    j.end(']');
    j.field("runStart", sim::kRunStartSentence);
    j.field("screenCleared", sim::kScreenClearedSentence);
    j.field("summaryKey", sim::kSummaryKey);
    j.end('}');
}

} // namespace

std::string layoutJson()
{
    Json j;
    j.begin('{');
    j.key("palette16").begin('[');
    for (const sim::Rgb &c : sim::kPalette16)
        j.value(c);
    j.end(']');
    j.key("scopes").begin('[');
    for (sim::ScopePicture p : sim::kScopePictures)
        j.value(sim::name(p));
    j.end(']');
    j.key("muscles").begin('[').value(sim::name(sim::MusclePicture::MuscleRel));
    j.value(sim::name(sim::MusclePicture::MuscleCont)).end(']');
    j.field("timerIntervalMs", sim::RunSequencer::kTimerIntervalMs);
    j.field("width", layout::kClientWidth).field("height", layout::kClientHeight);
    j.field("title", layout::kWindowTitle).field("color", layout::kWindowColor);
    j.field("buttonFace", layout::kButtonFace).field("font", layout::kWindowFont);
    client(j);
    j.key("tabOrder").begin('[');
    for (std::string_view name : layout::kTabOrder)
        j.value(name);
    j.end(']');
    menu(j, "mainMenu", layout::kMainMenu1);
    menu(j, "popupMenu", layout::kPopupMenu1);
    about(j);
    texts(j);
    j.end('}');
    return j.take();
}

} // namespace web
