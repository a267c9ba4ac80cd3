// Printable names of the directive kinds; see QXDirective.h.
#include "engine/text/QXDirective.h"

// Maps a kind to a string literal, which the caller must not free.
const char* directiveKindName(QXDirectiveKind kind) {
    switch (kind) {
    case QXDirectiveKind::INCLUDE:
        return "INCLUDE";
    case QXDirectiveKind::DEFINE:
        return "DEFINE";
    case QXDirectiveKind::IFDEF:
        return "IFDEF";
    case QXDirectiveKind::IFNDEF:
        return "IFNDEF";
    case QXDirectiveKind::ENDIF:
        return "ENDIF";
    // NONE and a value outside the enumerators, such as 5, both reach the final return.
    case QXDirectiveKind::NONE:
        break;
    }
    return "NONE";
}
