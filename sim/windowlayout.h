// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color.h"
#include "geometry.h"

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

struct Panel {
    std::string_view name;
    Rect place;
    Rgb face;
    // Painted centred, and hidden behind what the panel holds.
    std::string_view caption;
};

struct GlyphButton {
    std::string_view name;
    Rect place;
    std::string_view hint;
    bool enabled = true;
};

struct Disc {
    std::string_view name;
    Rect place;
    Rgb fill;
};

// Where the window's own components sit, in the client area's pixels.
inline constexpr int kClientWidth = 631;
inline constexpr int kClientHeight = 445;
inline constexpr std::string_view kWindowTitle = "Quelvane";
inline constexpr Rgb kWindowColor = colors::teal;
inline constexpr Rgb kButtonFace = colors::silver;
inline constexpr Font kWindowFont{11};

// In the order they are created: a later one lies in front of an earlier one.
inline constexpr GlyphButton kButSortir{"ButSortir", {592, 400, 33, 33}, "Quitter ce module"};
// Shown disabled, keeping its hint and the ordinary arrow pointer.
inline constexpr GlyphButton kButHelp{"ButHelp", {512, 400, 33, 33}, "Obtenir de l'aide", false};
inline constexpr Label kLabel8{"Label8", "QUELVANE", {488, 0, 128, 41}, {17, Bold}, true, Align::TopCentre};
inline constexpr GlyphButton kButEffacer{"ButEffacer", {480, 400, 33, 33}, "Effacer l'écran"};
inline constexpr Panel kPanel1{"Panel1", {8, 0, 465, 441}, colors::white, "Panel1"};
inline constexpr Panel kPanelLegende{"PanelLegende", {480, 44, 145, 121}, kButtonFace, ""};
inline constexpr Panel kPanel2{"Panel2", {480, 168, 145, 201}, kButtonFace, ""};
inline constexpr Font kPanel2Font{10};

// In Panel1, the scene; the picture and the hotspots sit at kSceneGeometry's places.
inline constexpr Rect kMuscle{419, 128, 24, 95};
inline constexpr std::string_view kMuscleHint = "Muscle";
inline constexpr std::string_view kElectHint = "Electrode : cliquer pour déplacer";
inline constexpr std::string_view kNeuronHint = "Neurone : cliquer pour activer / désactiver";
inline constexpr std::string_view kShapeMotonHint = "Motoneurone, cliquer pour diapo.";
inline constexpr std::array<std::string_view, kNeuronCount> kNeuronNames
    = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5"};

inline constexpr Rect kButDepart{56, 360, 89, 73};
inline constexpr std::string_view kButDepartCaption = "Départ";
inline constexpr Font kButDepartFont{13};
inline constexpr std::string_view kButDepartHint = "Cliquer ici pour lancer la simulation";

// Panel1's components back to front. Where two overlap, the later one is seen
// and takes the press: the motoneuron's hotspot over the electrode's corner,
// the oscilloscope panel over the lower right of the scene.
inline constexpr std::array<std::string_view, 13> kPanel1Order
    = {"MuscleCont", "Image1", "MuscleRel", "Elect", "Shape1", "Shape2", "Shape3", "Shape4", "Shape5",
        "ButDepart", "ShapeElec", "ShapeMoton", "PanelO"};

inline constexpr Panel kPanelO{
    "PanelO", {200, 256, 257, 177}, kButtonFace, "Pas d'oscilloscope pour ce niveau"};

// In PanelO, the oscilloscope.
inline constexpr Rect kScreen{8, 24, 240, 148};
inline constexpr std::array<Label, 2> kScopeLabels = {{
    {"Label5", "référence", {168, 4, 0, 0}, {12}},
    {"Label6", "électrode", {88, 4, 0, 0}, {12}},
}};

// In PanelLegende, indexed by neuron state; created from the last to the first.
inline constexpr std::array<Disc, 3> kLegendDiscs = {{
    {"Shapeleg0", {8, 32, 17, 17}, colors::white},
    {"Shapeleg1", {8, 64, 17, 17}, colors::lime},
    {"Shapeleg2", {8, 96, 17, 17}, colors::purple},
}};
inline constexpr Rgb kLegendDiscOutline = colors::black;
inline constexpr std::array<std::string_view, 3> kStateNames = {"inactif", "excitateur", "inhibiteur"};
inline constexpr Font kLegendFont{13, Bold};
inline constexpr std::array<Label, 4> kLegendLabels = {{
    {"Label1", kStateNames[0], {32, 32, 0, 0}, kLegendFont},
    {"Label2", kStateNames[1], {32, 64, 0, 0}, kLegendFont},
    {"Label3", kStateNames[2], {32, 96, 0, 0}, kLegendFont},
    {"Label4", "Type du neurone :", {8, 8, 0, 0}, kLegendFont},
}};

// In Panel2, the instructions.
inline constexpr std::array<Label, 5> kInstructionLabels = {{
    {"Label9", "MODE D'EMPLOI :", {8, 16, 0, 0}, {13, Bold | Italic | Underline}},
    {"Label10", "1) Activer au moins un neurone dans la fenêtre de gauche", {8, 40, 129, 49}, {10}, true},
    {"Label11", "2) Choisir l'un des deux emplacements possibles pour l'électrode", {8, 88, 129, 49}, {10},
        true},
    {"Label12", "3) Cliquer sur [DEPART] et observer le résultat sur l'écran de l'oscilloscope",
        {8, 136, 129, 41}, {10}, true},
    {"Label13", "Bon travail !!!", {64, 184, 0, 0}, {10}},
}};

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

enum class Command { None, Submenu, Quit, ClearScreen, About };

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
