/*
 * Path of the font file that the head-up texts fetch from the font manager.
 */
#pragma once

constexpr const char* HUD_FONT_FILE = "data/fonts/VeraBd.ttf";
