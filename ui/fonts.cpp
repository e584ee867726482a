// SPDX-FileCopyrightText: 2026 L'équipe Quelvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <fontconfig/fontconfig.h>

namespace ui {

namespace {

// Where fonts-liberation2 puts the faces, and the system's caches, which
// its installation filled: nothing is scanned or written.
constexpr const char kConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hinting" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="autohint" mode="assign"><bool>false</bool></edit>
    <edit name="rgba" mode="assign"><const>none</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
    <edit name="embolden" mode="assign"><bool>false</bool></edit>
  </match>
</fontconfig>
)";

// Building the font list can succeed with nothing in it, as when the folder is absent, so the
// faces are counted.
bool hasFaces(FcConfig *config)
{
    const FcFontSet *fonts = FcConfigGetFonts(config, FcSetSystem);
    return fonts && fonts->nfont > 0;
}

} // namespace

// The style is a set of bits: Bold | Underline is 5, which turns on bold and underline and leaves
// italic off.
QFont faceFont(int pixelSize, int style)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    return font;
}

void useOwnFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    // Each step needs the one before it, and the chain stops at the first failure. The
    // configuration becomes current last, after its faces are counted, so one without fonts never
    // replaces the usual one.
    const bool ready = config
        && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kConfiguration), FcFalse)
        && FcConfigBuildFonts(config) && hasFaces(config) && FcConfigSetCurrent(config);
    // This gives up the reference from FcConfigCreate, whether or not the steps after it
    // succeeded.
    if (config)
        FcConfigDestroy(config); // the current configuration holds its own reference
    if (!ready)
        FcInit();
}

} // namespace ui
