#pragma once
// The text module: fonts found through fontconfig, glyphs rasterised by FreeType into an atlas
// that grows on demand, and strings laid out in boxes.
//
//   bitmap.h         Bitmap: a CPU picture (coverage or RGBA) with a version for re-uploads
//   texture_atlas.h  TextureAtlas: blocks packed on shelves, growing, with an epoch on clears
//   font_stack.h     FontStack: faces for Latin, Cyrillic, Japanese and Korean; glyphs, kerning,
//                    line metrics; a warned-about box for characters no font has
//   text_layout.h    LayOutText: advance and kerning, line breaking, alignment, caret
//   utf8.h           DecodeUtf8, AppendUtf8, CountCodePoints, LastCodePointStart

#include "engine/text/bitmap.h"
#include "engine/text/font_stack.h"
#include "engine/text/text_layout.h"
#include "engine/text/texture_atlas.h"
#include "engine/text/utf8.h"
