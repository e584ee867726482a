// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"
#include "geometry.h"
#include "pictures.h"

#include <array>
#include <string_view>

// The layout of the simulation window, its menus and the About box: every
// place, size, text, font, colour and hint, written once. The Qt window and
// the web page are both built from it; the places of the scene's hotspots are
// in geometry.h, beside it. Places are left, top, width, height in the
// parent's pixels; a label whose width and height are 0 takes the size of its
// text. Texts are UTF-8.
namespace sim::layout {

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// The faces the layout was drawn for, MS Sans Serif and Arial, are not found
// on a Debian machine or in a browser; Liberation Sans has Arial's metrics, so
// the French texts keep to their fixed boxes.
inline constexpr std::string_view kFace = "Liberation Sans";

struct Font {
    int pixelSize = 11;
    int style = Regular;
    Rgb color = colors::black;
    std::string_view face = kFace;
};

enum class Align { TopLeft, TopCentre };

struct Label {
    std::string_view name;
    std::string_view text;
    Rect place;
    Font font;
    bool wordWrap = false;
    Align align = Align::TopLeft;
};

// What a component is, which decides how each edition builds it.
enum class Kind {
    // A raised bevel in its face colour; its caption, painted centred, lies
    // hidden behind what it holds.
    Panel,
    Label, // sized to its text when its place has no width, else fixed and maybe word-wrapped
    GlyphButton, // a button showing its glyph, with the glyph's own disabled image
    StartButton, // its glyph left of its caption
    Scene, // the scene picture, the canvas the model draws on
    Muscle, // one of the two muscle pictures, at the same place
    Scope, // the oscilloscope's displayed screen
    Hotspot, // invisible; takes presses and shows its hint
    Marker, // never seen: a place the model reads
    Disc, // a legend disc, outlined in black
};

enum class Command { None, Submenu, Quit, ClearScreen, About, Start, MoveElectrode, CycleNeuron };

// A font whose pixel size is 0 is the parent's.
inline constexpr Font kParentFont{0};

// One component: its kind, its parent's name, its place in the parent, and
// what its kind needs of the rest.
struct Component {
    Kind kind = Kind::Label;
    std::string_view name{};
    std::string_view parent{};
    Rect place{};
    std::string_view text{}; // a label's text, a panel's or a button's caption
    Font font = kParentFont;
    std::string_view hint{};
    Command command = Command::None; // what a click or a press does
    bool enabled = true;
    bool wordWrap = false;
    Align align = Align::TopLeft;
    Rgb color{}; // a panel's face, a disc's or the marker's fill
    Glyph glyph = Glyph::ButSortir;
    int neuron = 0; // 1 to 5, the neuron a CycleNeuron press cycles
    int state = 0; // the neuron state whose colour a disc shows
    MusclePicture muscle = MusclePicture::MuscleRel;
};

constexpr Component panel(std::string_view name, std::string_view parent, Rect place, Rgb face,
    std::string_view caption = {}, Font font = kParentFont)
{
    return {.kind = Kind::Panel,
        .name = name,
        .parent = parent,
        .place = place,
        .text = caption,
        .font = font,
        .color = face};
}

constexpr Component label(std::string_view name, std::string_view parent, Rect place, std::string_view text,
    Font font, bool wordWrap = false, Align align = Align::TopLeft)
{
    return {.kind = Kind::Label,
        .name = name,
        .parent = parent,
        .place = place,
        .text = text,
        .font = font,
        .wordWrap = wordWrap,
        .align = align};
}

constexpr Component glyphButton(std::string_view name, std::string_view parent, Rect place, Glyph glyph,
    std::string_view hint, Command command, bool enabled = true)
{
    return {.kind = Kind::GlyphButton,
        .name = name,
        .parent = parent,
        .place = place,
        .hint = hint,
        .command = command,
        .enabled = enabled,
        .glyph = glyph};
}

constexpr Component hotspot(
    std::string_view name, std::string_view parent, Rect place, std::string_view hint, Command command)
{
    return {.kind = Kind::Hotspot,
        .name = name,
        .parent = parent,
        .place = place,
        .hint = hint,
        .command = command};
}

// Where the window's own components sit, in the client area's pixels.
inline constexpr int kClientWidth = 631;
inline constexpr int kClientHeight = 445;
// The menu bar above the client area, in the program's fixed style.
inline constexpr int kMenuBarHeight = 18;
inline constexpr int kWindowHeight = kMenuBarHeight + kClientHeight;
inline constexpr std::string_view kWindowTitle = "Quelvane";
inline constexpr Rgb kWindowColor = colors::teal;
inline constexpr Rgb kButtonFace = colors::silver;
inline constexpr Font kWindowFont{11};

inline constexpr std::string_view kClientArea = "ClientArea";

inline constexpr std::array<std::string_view, kNeuronCount> kNeuronNames
    = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};
inline constexpr std::string_view kNeuronHint = "Neurone : cliquer pour activer / désactiver";

constexpr Component neuronHotspot(int neuron)
{
    Component c = hotspot(kNeuronNames[std::size_t(neuron - 1)], "Panel1",
        kSceneGeometry.neurons[std::size_t(neuron - 1)], kNeuronHint, Command::CycleNeuron);
    c.neuron = neuron;
    return c;
}

// The legend's colours, indexed by neuron state; the model reads them from the
// legend's discs.
inline constexpr std::array<Rgb, 3> kStateColors = {colors::white, colors::lime, colors::purple};
inline constexpr Rgb kLegendDiscOutline = colors::black;
inline constexpr std::array<std::string_view, 3> kStateNames = {"inactif", "excitateur", "inhibiteur"};

constexpr Component legendDisc(std::string_view name, Rect place, int state)
{
    return {.kind = Kind::Disc,
        .name = name,
        .parent = "PanelLegende",
        .place = place,
        .color = kStateColors[std::size_t(state)],
        .state = state};
}

constexpr Component muscle(std::string_view name, MusclePicture picture)
{
    return {.kind = Kind::Muscle,
        .name = name,
        .parent = "Panel1",
        .place = {419, 128, 24, 95},
        .hint = "Muscle",
        .muscle = picture};
}

inline constexpr Font kLegendFont{13, Bold};

// The window's components, each after its parent and in the order they are
// created: among the children of one parent, a later one lies in front of an
// earlier one, and where two overlap it is the one seen and the one that
// takes the press (the motoneuron's hotspot over the electrode's corner, the
// oscilloscope's panel over the lower right of the scene).
inline constexpr std::array kComponents = {
    glyphButton(
        "ButSortir", kClientArea, {592, 400, 33, 33}, Glyph::ButSortir, "Quitter ce module", Command::Quit),
    // Shown disabled, keeping its hint and the ordinary arrow pointer.
    glyphButton("ButHelp", kClientArea, {512, 400, 33, 33}, Glyph::ButHelp, "Obtenir de l'aide",
        Command::None, false),
    label("Label8", kClientArea, {488, 0, 128, 41}, "QUELVANE", {17, Bold}, true, Align::TopCentre),
    glyphButton("ButEffacer", kClientArea, {480, 400, 33, 33}, Glyph::ButEffacer, "Effacer l'écran",
        Command::ClearScreen),

    panel("Panel1", kClientArea, {8, 0, 465, 441}, colors::white, "Panel1"),
    muscle("MuscleCont", MusclePicture::MuscleCont),
    Component{.kind = Kind::Scene,
        .name = "Image1",
        .parent = "Panel1",
        .place = {kSceneGeometry.image1.x, kSceneGeometry.image1.y, kSceneWidth, kSceneHeight}},
    muscle("MuscleRel", MusclePicture::MuscleRel),
    hotspot(
        "Elect", "Panel1", kSceneGeometry.elect, "Electrode : cliquer pour déplacer", Command::MoveElectrode),
    neuronHotspot(1),
    neuronHotspot(2),
    neuronHotspot(3),
    neuronHotspot(4),
    neuronHotspot(5),
    Component{.kind = Kind::StartButton,
        .name = "ButDepart",
        .parent = "Panel1",
        .place = {56, 360, 89, 73},
        .text = "Départ",
        .font = {13},
        .hint = "Cliquer ici pour lancer la simulation",
        .command = Command::Start,
        .glyph = Glyph::ButDepart},
    // The oscilloscope's electrode input, hidden by the oscilloscope's panel.
    Component{.kind = Kind::Marker,
        .name = "ShapeElec",
        .parent = "Panel1",
        .place = kSceneGeometry.shapeElec,
        .color = colors::olive},
    // Only its hint: a press does nothing.
    hotspot(
        "ShapeMoton", "Panel1", kSceneGeometry.shapeMoton, "Motoneurone, cliquer pour diapo.", Command::None),

    panel("PanelO", "Panel1", {200, 256, 257, 177}, kButtonFace, "Pas d'oscilloscope pour ce niveau"),
    Component{.kind = Kind::Scope, .name = "Oscillo", .parent = "PanelO", .place = {8, 24, 240, 148}},
    label("Label5", "PanelO", {168, 4, 0, 0}, "référence", {12}),
    label("Label6", "PanelO", {88, 4, 0, 0}, "électrode", {12}),

    panel("PanelLegende", kClientArea, {480, 44, 145, 121}, kButtonFace),
    legendDisc("Shapeleg2", {8, 96, 17, 17}, 2),
    legendDisc("Shapeleg1", {8, 64, 17, 17}, 1),
    legendDisc("Shapeleg0", {8, 32, 17, 17}, 0),
    label("Label1", "PanelLegende", {32, 32, 0, 0}, kStateNames[0], kLegendFont),
    label("Label2", "PanelLegende", {32, 64, 0, 0}, kStateNames[1], kLegendFont),
    label("Label3", "PanelLegende", {32, 96, 0, 0}, kStateNames[2], kLegendFont),
    label("Label4", "PanelLegende", {8, 8, 0, 0}, "Type du neurone :", kLegendFont),

    panel("Panel2", kClientArea, {480, 168, 145, 201}, kButtonFace, {}, {10}),
    label("Label9", "Panel2", {8, 16, 0, 0}, "MODE D'EMPLOI :", {13, Bold | Italic | Underline}),
    label("Label10", "Panel2", {8, 40, 129, 49}, "1) Activer au moins un neurone dans la fenêtre de gauche",
        {10}, true),
    label("Label11", "Panel2", {8, 88, 129, 49},
        "2) Choisir l'un des deux emplacements possibles pour l'électrode", {10}, true),
    label("Label12", "Panel2", {8, 136, 129, 41},
        "3) Cliquer sur [DEPART] et observer le résultat sur l'écran de l'oscilloscope", {10}, true),
    label("Label13", "Panel2", {64, 184, 0, 0}, "Bon travail !!!", {10}),
};

// Each component's parent is the client area or a panel listed before it.
constexpr bool parentsComeFirst()
{
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        bool found = kComponents[i].parent == kClientArea;
        for (std::size_t p = 0; p < i && !found; ++p)
            found = kComponents[p].kind == Kind::Panel && kComponents[p].name == kComponents[i].parent;
        if (!found)
            return false;
    }
    return true;
}
static_assert(parentsComeFirst());

// The order in which the keyboard's Tab key goes through the controls: the
// neurons top to bottom, the electrode, the start button, then what a run
// shows (the oscilloscope's screen and the muscle), then the buttons.
inline constexpr std::array<std::string_view, 11> kTabOrder = {"Shape1", "Shape2", "Shape3", "Shape4",
    "Shape5", "Elect", "ButDepart", "Oscillo", "MuscleRel", "ButEffacer", "ButSortir"};

// The menus. An ampersand marks the underlined access letter. Each entry with
// a shortcut shows it at the right of its caption, in French words.
enum class Key { None, Delete, F1, F4, S };
enum Modifier { NoModifier = 0, Shift = 1, Ctrl = 2, Alt = 4 };

struct Shortcut {
    Key key = Key::None;
    int modifiers = NoModifier;
    std::string_view shownAs;
};

// A menu flattened: depth 0 entries are on the bar (or in the pop-up menu
// itself), depth 1 entries in the submenu of the depth 0 entry before them.
struct MenuEntry {
    int depth = 0;
    std::string_view name;
    std::string_view caption;
    Shortcut shortcut;
    Command command = Command::None;
};

inline constexpr Shortcut kAltF4{Key::F4, Alt, "Alt+F4"};
inline constexpr Shortcut kDelete{Key::Delete, NoModifier, "Suppr"};

inline constexpr std::array<MenuEntry, 8> kMainMenu1 = {{
    {0, "Fichier1", "&Fichier", {}, Command::Submenu},
    {1, "Quitter1", "&Quitter", kAltF4, Command::Quit},
    {0, "Affichage1", "&Affichage", {}, Command::Submenu},
    {1, "Effacrelcran1", "&Effacer l'écran", kDelete, Command::ClearScreen},
    {0, "Aide2", "A&ide", {}, Command::Submenu},
    {1, "Obtenirdelaide1", "&Obtenir de l'aide", {Key::F1, NoModifier, "F1"}, Command::None},
    {1, "Aproposdecelogiciel1", "A propos de ce logiciel", {}, Command::About},
    // A blank gap at the end of the bar.
    {0, "N2", "        ", {}, Command::None},
}};

inline constexpr std::array<MenuEntry, 5> kPopupMenu1 = {{
    {0, "Enregistrerlimagedelcran1", "Enregistrer l'image de l'écran", {Key::S, Ctrl, "Ctrl+S"},
        Command::None},
    {0, "Oscilloscope1", "Affichage", {}, Command::Submenu},
    {1, "Effacer1", "Effacer", kDelete, Command::ClearScreen},
    {0, "Aide1", "Aide", {Key::F1, Shift, "Maj+F1"}, Command::None},
    {0, "Quitter2", "&Quitter ce module", kAltF4, Command::Quit},
}};

// The About box, laid out for 96 pixels per inch.
namespace about {
inline constexpr int kClientWidth = 352;
inline constexpr int kClientHeight = 211;
inline constexpr int kDesignDpi = 96;
inline constexpr std::string_view kWindowTitle = "A propos";
inline constexpr Rgb kWindowColor = colors::teal;
inline constexpr Font kWindowFont{11};

inline constexpr Label kLabel1{
    "Label1", "Quelvane", {0, 0, kClientWidth, 29}, {24, Regular, colors::yellow}, true, Align::TopCentre};
inline constexpr Label kLabel2{"Label2", "dernière mise à jour : avril 2000", {104, 72, 0, 0}, kWindowFont};
inline constexpr Label kStaticText1{
    "StaticText1", "Conception : l'équipe Quelvane", {104, 104, 153, 17}, {11, Italic}};
inline constexpr Label kStaticText2{
    "StaticText2", "Réalisé avec des fonds publics", {88, 136, 182, 17}, {11, Italic}};

inline constexpr std::string_view kBitBtn1Name = "BitBtn1";
inline constexpr Rect kBitBtn1{144, 168, 75, 25};
inline constexpr std::string_view kBitBtn1Caption = "OK";
inline constexpr Rgb kCheckMark = colors::green;
} // namespace about

} // namespace sim::layout
