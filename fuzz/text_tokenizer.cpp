// Fuzzes QXTokenizer over every shared character table and over tables made
// from the input itself (possibly with no End class at all). Checks that a
// scan ends, that tokens hold only Word characters, and that the rest of the
// line neither starts nor ends with a delimiter.
#include "engine/text/QXCharacterTable.h"
#include "engine/text/QXTokenizer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const QXCharacterTable* const sharedTables[] = {&DefaultTable,  &WhitespaceTable, &VectorTable,
                                                &FaceTable,     &PathTable,       &SuffixTable,
                                                &DirectiveTable};

void check(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned mode = data[0] % 8;
    ++data;
    --size;
    QXCharacterTable table;
    if (mode < 7) {
        table = *sharedTables[mode];
    } else {
        // Two bits per byte value from the next 64 input bytes.
        if (size < 64) return 0;
        for (int c = 0; c < 256; ++c)
            table.entries[c] = static_cast<QXCharacterClass>((data[c / 4] >> (2 * (c % 4))) & 3);
        data += 64;
        size -= 64;
    }
    const std::string original(reinterpret_cast<const char*>(data), size);

    std::string line = original;
    QXTokenizer tokenizer(line, table);
    // Every call either moves forward or the scan has stopped for good.
    bool stopped = false;
    for (size_t calls = 0; calls <= line.size() + 1 && !stopped; ++calls) {
        const int before = tokenizer.position;
        const std::string token = tokenizer.nextToken();
        for (char c : token)
            check(table.classOf(c) == QXCharacterClass::Word);
        check(tokenizer.position >= before && tokenizer.position <= static_cast<int>(line.size()));
        stopped = tokenizer.position == before && token.empty();
    }
    check(stopped);
    check(tokenizer.nextToken().empty());

    std::string again = original;
    QXTokenizer restScan(again, table);
    restScan.nextToken();
    const std::string rest = restScan.restOfLine();
    if (!rest.empty()) {
        check(table.classOf(rest.front()) != QXCharacterClass::Delimiter);
        check(table.classOf(rest.back()) != QXCharacterClass::Delimiter);
    }
    for (char c : rest)
        check(table.classOf(c) != QXCharacterClass::End);
    return 0;
}
