// How a stance set plays its stances (the "Movement_Type:" of a .qxm file).
#pragma once

#include <cstdint>

enum class QXMovementType : int32_t {
    None = 0,               // first to last, once (also any word not below)
    Reflexive = 1,          // first to last, then back to the first
    Recursive = 2,          // first to last, repeated for ever
    ReflexiveRecursive = 3, // first to last and back, repeated for ever
};
