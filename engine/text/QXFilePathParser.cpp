// Path splitting with PathTable and SuffixTable; see QXFilePathParser.h.
// The scans run over copies so that name keeps no trailing line feed.
#include "engine/text/QXFilePathParser.h"

#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTokenizer.h"

void QXFilePathParser::parse(std::string newPath) {
    path = newPath;
    name.clear();
    context.clear();

    std::string scanned = newPath;
    QXTokenizer components(scanned, PathTable);
    // Empty tokens come only from the end of the scan (the path table has no
    // Other class), so leading, trailing and doubled backslashes add nothing.
    for (std::string token = components.nextToken(); !token.empty();
         token = components.nextToken()) {
        if (!name.empty()) context += name + '\\';
        name = token;
    }

    std::string nameScanned = name;
    QXTokenizer parts(nameScanned, SuffixTable);
    identifier = parts.nextToken();
    suffix = "." + parts.nextToken();
}
