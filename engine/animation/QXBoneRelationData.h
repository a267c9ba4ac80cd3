// One parent/child link of a skeleton file, by bone index. -1 names no bone:
// the state of a relation whose "Parent:" or "Child:" line is missing or
// names a bone that the file has not defined; instances skip such links.
#pragma once

#include <cstdint>

struct QXBoneRelationData {
    int32_t parent = -1;
    int32_t child = -1;
};
