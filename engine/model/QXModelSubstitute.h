// A model drawn in another's place: how a pass draws a figure at another
// level of detail (the shadow pass's stand-ins) without a second figure.
// A substitute returns null where nothing is to be drawn.
#pragma once

struct QXOBJData;

using QXModelSubstitute = const QXOBJData* (*)(const QXOBJData* model);
