// Text-to-number and text-to-vector conversions for data values. Numbers are
// read as stream extraction reads them (leading white space skipped, the
// longest number prefix taken, the rest ignored, "C" locale); text holding no
// number gives 0, and out-of-range numbers give the largest value of the type.
#pragma once

#include "engine/math/QXVec4.h"

#include <string>

int toInt(std::string text);     // "12abc" -> 12, "2.7" -> 2, "x" -> 0
float toFloat(std::string text); // never NaN or infinite
// Up to four blank-, comma- or parenthesis-separated components; a missing one is 0 (w: 1).
QXVec4 toVec4(std::string text); // "(1.5, 2, 3)" -> (1.5, 2, 3, 1)
// Three components x, y, z (a missing one is 0); w is always 1.
QXVec4 toPoint(std::string text);
