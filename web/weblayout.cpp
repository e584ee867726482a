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
    // Goes through comma() first, so a nested object or array is separated from the sibling before
    // it. The caller picks the bracket and must pass the matching one to end(), since the writer
    // keeps no record of what is open.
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
        // The container just closed counts as an element of the one around it, so whatever follows
        // needs a comma. That is why a single flag is enough and no stack of open containers is
        // kept.
        m_first = false;
        return *this;
    }
    Json &key(std::string_view k)
    {
        comma();
        string(k);
        m_out += ':';
        // Keeps comma() from putting a comma between the colon and the value that comes next.
        m_first = true;
        return *this;
    }
    Json &value(std::string_view s)
    {
        comma();
        string(s);
        return *this;
    }
    // Without this overload a string literal would reach value(bool), because pointer to bool is a
    // standard conversion and wins over building a string_view; the text would come out as true.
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
    // A rectangle becomes an array in the fixed order left, top, width, height, so a reader has to
    // go by position.
    Json &value(sim::Rect r)
    {
        begin('[').value(r.left).value(r.top).value(r.width).value(r.height).end(']');
        return *this;
    }
    Json &value(sim::Rgb c)
    {
        // Room for the hash sign, six hex digits and the terminating null. With channels from 0 to
        // 255, red 255, green 128, blue 0 gives #ff8000.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", c.r, c.g, c.b);
        return value(std::string_view(hex));
    }
    Json &value(const layout::Font &f)
    {
        begin('{');
        field("face", f.face).field("size", f.pixelSize);
        // The casts choose the boolean overload, so a masked style bit is written as true or false
        // and not as a number.
        field("bold", bool(f.style & layout::Bold)).field("italic", bool(f.style & layout::Italic));
        field("underline", bool(f.style & layout::Underline)).field("color", f.color);
        return end('}');
    }
    // The type of v selects the value() overload, so a new kind of field needs an overload above
    // or a cast at the call.
    template <typename T> Json &field(std::string_view k, const T &v)
    {
        key(k);
        return value(v);
    }
    // Moves the buffer out, so this has to be the last call on the writer, after the outermost
    // bracket is closed.
    std::string take() { return std::move(m_out); }

private:
    // Runs before each key, value and opening bracket. For {"a":1,"b":2} the flag is set after the
    // brace and after each colon, and clear after the 1, so the only comma lands before "b".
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
            // Puts a backslash before a quote or a backslash, so that neither ends the string
            // early nor starts an escape: a"b is written as a\"b.
            if (c == '"' || c == '\\')
                m_out += '\\';
            m_out += c;
        }
        m_out += '"';
    }

    std::string m_out;
    bool m_first = true;
};

// Leaves the object open so that the caller can add fields of its own; the caller must close it
// with end('}').
Json &component(Json &j, std::string_view kind, std::string_view name, sim::Rect place)
{
    return j.begin('{').field("kind", kind).field("name", name).field("place", place);
}

// A label of the window's tree or of the About box.
template <typename Spec> Json &labelFields(Json &j, const Spec &l)
{
    j.field("text", l.text).field("font", l.font);
    return j.field("wordWrap", l.wordWrap).field("centred", l.align == layout::Align::TopCentre);
}

// The page's names for the commands, as layout::Command orders them.
constexpr std::array<std::string_view, 8> kCommandNames
    = {"none", "submenu", "quit", "clearScreen", "about", "start", "moveElectrode", "cycleNeuron"};

// The entries stay a flat list in table order, and nesting is carried only by each entry's depth.
void menu(Json &j, std::string_view name, const auto &entries)
{
    j.key(name).begin('[');
    for (const layout::MenuEntry &e : entries) {
        j.begin('{').field("depth", e.depth).field("name", e.name).field("caption", e.caption);
        j.field("shortcut", e.shortcut.shownAs);
        // The enum's value is the index, so value 2 yields "quit". The lookup has no bounds check:
        // a command added to the enum needs its name at the same position in the array.
        j.field("command", kCommandNames[std::size_t(e.command)]).end('}');
    }
    j.end(']');
}

// What a click or a press on the component does, and the neuron it cycles.
void command(Json &j, const layout::Component &c)
{
    j.field("command", kCommandNames[std::size_t(c.command)]);
    // The neuron field is present only for this command, so a reader should look at the command
    // first.
    if (c.command == layout::Command::CycleNeuron)
        j.field("neuron", c.neuron);
}

// The page's names for the kinds, as layout::Kind orders them.
constexpr std::array<std::string_view, 10> kKindNames = {
    "panel", "label", "glyphButton", "startButton", "scene", "muscle", "scope", "hotspot", "marker", "disc"};

void treeComponent(Json &j, const layout::Component &c)
{
    // These fields are common to all kinds; the switch then adds what is particular to one, and
    // the object is closed after it.
    component(j, kKindNames[std::size_t(c.kind)], c.name, c.place).field("parent", c.parent);
    switch (c.kind) {
    case layout::Kind::Panel:
        j.field("face", c.color).field("caption", c.text);
        // A pixel size of zero means the panel has no font to send, and the field is left out
        // altogether.
        if (c.font.pixelSize)
            j.field("font", c.font);
        break;
    case layout::Kind::Label: labelFields(j, c); break;
    case layout::Kind::GlyphButton:
        j.field("hint", c.hint).field("enabled", c.enabled).field("glyph", int(c.glyph));
        command(j, c);
        break;
    case layout::Kind::StartButton:
        j.field("caption", c.text).field("font", c.font).field("hint", c.hint).field("glyph", int(c.glyph));
        command(j, c);
        break;
    case layout::Kind::Muscle: j.field("hint", c.hint).field("picture", int(c.muscle)); break;
    case layout::Kind::Hotspot:
        j.field("hint", c.hint);
        command(j, c);
        break;
    case layout::Kind::Marker: j.field("fill", c.color); break;
    case layout::Kind::Disc: j.field("fill", c.color).field("outline", layout::kLegendDiscOutline); break;
    // These two need nothing beyond the common fields. They are listed, with no default, so that a
    // compiler can warn when a new kind is not handled.
    case layout::Kind::Scene:
    case layout::Kind::Scope: break;
    }
    j.end('}');
}

void components(Json &j)
{
    j.key("components").begin('[');
    for (const layout::Component &c : layout::kComponents)
        treeComponent(j, c);
    j.end(']');
}

void about(Json &j)
{
    namespace a = layout::about;
    j.key("about").begin('{');
    j.field("width", a::kClientWidth).field("height", a::kClientHeight).field("title", a::kWindowTitle);
    j.field("color", a::kWindowColor).field("font", a::kWindowFont);
    j.key("children").begin('[');
    // Each object opened by component() is passed straight to labelFields() and closed in the same
    // statement.
    for (const layout::Label &l : {a::kLabel1, a::kLabel2, a::kStaticText1, a::kStaticText2})
        labelFields(component(j, "label", l.name, l.place), l).end('}');
    // The button is the last element of the same children array, and its object stays open until
    // after the check mark.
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
    // Written as an object keyed by component, so a name is looked up directly and each component
    // should occur once in the table.
    for (const sim::ComponentName &n : sim::kComponentNames)
        j.field(n.component, n.name);
    j.end('}');
    j.key("onScreenOnly").begin('[');
    for (std::string_view name : sim::kOnScreenOnly)
        j.value(name);
    j.end(']');
    // A neuron's and the electrode's names say their states, and are what a
    // change says.
    j.key("neuronChanges").begin('[');
    // Neurons count from 1 but the array from 0, so neuron n is at n - 1: neuronChanges[2][1] is
    // the sentence for neuron 3 in state 1.
    for (int n = 1; n <= sim::kNeuronCount; ++n) {
        j.begin('[');
        for (int state = 0; state < 3; ++state)
            j.value(sim::neuronChangeSentence(n, state));
        j.end(']');
    }
    j.end(']');
    // Indexed by ElectrodeAtSoma: 0 on the axon, 1 at the cell body.
    j.key("electrodeMoves").begin('[').value(sim::electrodeMoveSentence(false));
    j.value(sim::electrodeMoveSentence(true)).end(']');
    // Relies on the same order as the "muscles" array in layoutJson(), so one index serves both: 0
    // for MuscleRel, 1 for MuscleCont.
    constexpr std::array<sim::MusclePicture, 2> muscles
        = {sim::MusclePicture::MuscleRel, sim::MusclePicture::MuscleCont};
    j.key("muscleNames").begin('[');
    for (sim::MusclePicture m : muscles)
        j.value(sim::muscleName(m));
    j.end(']');
    j.field("summaryKey", sim::kSummaryKey);
    j.field("scenePicture", sim::kScenePictureName);
    j.field("sceneCaption", sim::kSceneCaption);
    j.field("voiceKey", sim::kVoiceKey);
    j.field("voiceOn", sim::kVoiceOnSentence).field("voiceOff", sim::kVoiceOffSentence);
    j.field("voiceUnavailable", sim::kVoiceUnavailableSentence);
    j.field("aboutBox", sim::aboutBoxSentence());
    j.field("soundKey", sim::kSoundKey);
    j.field("soundOn", sim::kSoundOnSentence);
    j.field("soundOff", sim::kSoundOffSentence);
    j.field("soundUnavailable", sim::kSoundUnavailableSentence);
    j.end('}');
}

} // namespace

std::string layoutJson()
{
    Json j;
    // The root object stays open while the helpers below run; each adds its own key to it through
    // the shared writer, so they must all come before the final end().
    j.begin('{');
    j.key("palette16").begin('[');
    for (const sim::Rgb &c : sim::kPalette16)
        j.value(c);
    j.end(']');
    j.key("scopes").begin('[');
    for (sim::ScopePicture p : sim::kScopePictures)
        j.value(sim::name(p));
    j.end(']');
    // Keep this order in step with muscleNames in texts().
    j.key("muscles").begin('[').value(sim::name(sim::MusclePicture::MuscleRel));
    j.value(sim::name(sim::MusclePicture::MuscleCont)).end(']');
    j.field("timerIntervalMs", sim::RunSequencer::kTimerIntervalMs);
    j.field("width", layout::kClientWidth).field("height", layout::kClientHeight);
    j.field("menuBarHeight", layout::kMenuBarHeight);
    j.field("title", layout::kWindowTitle).field("color", layout::kWindowColor);
    j.field("font", layout::kWindowFont);
    components(j);
    j.key("neurons").begin('[');
    for (std::string_view name : layout::kNeuronNames)
        j.value(name);
    j.end(']');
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
