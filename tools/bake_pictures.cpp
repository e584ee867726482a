// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws every built-in picture and writes them, packed, as C++ source for the
// program to carry:
//   bake-pictures output.inc
// Run by the build; text in the pictures needs fonts, hence the application.

#include "drawing.h"
#include "packedpicture.h"
#include "paletteimage.h"

#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Each picture is reduced to a Baked: its size, its palette and its pixels packed into runs, under
// a name that becomes the prefix of its C++ identifiers. main bakes the pictures group by group,
// and writeTable then prints a group's arrays followed by the table that refers to them. The text
// gathers in memory and goes to the output file only at the end.
struct Baked {
    std::string name;
    int width;
    int height;
    std::vector<QRgb> colours;
    std::vector<unsigned char> runs;
};

// The palette comes from the image itself, so the image must be an indexed one: without a colour
// table the Colours array would be written empty, which C++ rejects.
Baked bake(const std::string &name, const QImage &indexed)
{
    const QList<QRgb> table = indexed.colorTable();
    return {name, indexed.width(), indexed.height(), {table.begin(), table.end()}, assets::packRuns(indexed)};
}

Baked bake(const std::string &name, const sim::Canvas &canvas)
{
    const QList<QRgb> table = assets::colorTable16();
    return {name, canvas.width(), canvas.height(), {table.begin(), table.end()},
        assets::packRuns(canvas.bits(), canvas.width(), canvas.height(), std::size_t(canvas.width()))};
}

template <typename T>
void writeArray(std::ostream &out, const char *type, const std::string &name, const std::vector<T> &values)
{
    out << "constexpr " << type << ' ' << name << "[] = {";
    // Sixteen values to a line, so values 0, 16, 32 each start a new one. The unary plus turns an
    // unsigned char into an int: 65 is written as 65, not as the letter A.
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i % 16 == 0 ? "\n   " : "") << ' ' << +values[i] << ',';
    out << "\n};\n";
}

void writePicture(std::ostream &out, const Baked &picture)
{
    writeArray(out, "std::uint32_t", picture.name + "Colours", picture.colours); // QRgb: 0xAARRGGBB
    writeArray(out, "unsigned char", picture.name + "Runs", picture.runs);
}

// The initialiser of one table entry: a picture kGlyph2 of 8 by 6 gives {8, 6, kGlyph2Colours,
// kGlyph2Runs}.
std::string packedValue(const Baked &picture)
{
    std::ostringstream value;
    value << "{" << picture.width << ", " << picture.height << ", " << picture.name << "Colours, "
          << picture.name << "Runs}";
    return value.str();
}

void writeTable(std::ostream &out, const char *name, const std::vector<Baked> &pictures)
{
    // The arrays come first because the table's entries name them, and C++ needs them declared by
    // then.
    for (const Baked &picture : pictures)
        writePicture(out, picture);
    out << "constexpr assets::PackedPicture " << name << "[] = {\n";
    for (const Baked &picture : pictures)
        out << "    " << packedValue(picture) << ",\n";
    out << "};\n\n";
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Counted after the application is built, since Qt takes the options it knows out of argc and
    // argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: bake-pictures output.inc\n");
        return 2;
    }

    std::vector<Baked> scopes;
    // The number in the name is the enumerator's value, but the place in the table is the loop's
    // order; a lookup by value needs the two to agree.
    for (sim::ScopePicture picture : sim::kScopePictures)
        scopes.push_back(
            bake("kScope" + std::to_string(int(picture)), assets::drawing::scopeScreen(picture)));
    std::vector<Baked> muscles;
    for (sim::MusclePicture picture : {sim::MusclePicture::MuscleRel, sim::MusclePicture::MuscleCont})
        muscles.push_back(
            bake("kMuscle" + std::to_string(int(picture)), assets::drawing::musclePicture(picture)));
    std::vector<Baked> glyphs;
    for (sim::Glyph glyph : sim::kGlyphs)
        glyphs.push_back(bake("kGlyph" + std::to_string(int(glyph)), assets::drawing::glyph(glyph)));

    std::ostringstream out;
    out << "// Written by bake-pictures when the program is built. Each table is in\n"
           "// the order of its enumeration's values.\n\n";
    writeTable(out, "kScenePacked", {bake("kScene", assets::drawing::scenePicture())});
    writeTable(out, "kScopesPacked", scopes);
    writeTable(out, "kMusclesPacked", muscles);
    writeTable(out, "kGlyphsPacked", glyphs);

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << out.str();
    // Closing flushes what is still buffered, so the test below catches a failed open, write or
    // flush alike.
    file.close();
    if (!file) {
        std::fprintf(stderr, "bake-pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
