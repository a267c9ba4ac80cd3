// The character tables that drive QXTokenizer: one class per byte value.
// The shared tables are constant-initialised globals (no start-up order to
// worry about) and never change; readers that need their own copy start from
// DefaultTable and change entries.
#pragma once

enum class QXCharacterClass : int {
    Other = 0,     // may not appear in a token: a token containing one comes back empty
    Delimiter = 1, // separates tokens
    Word = 2,      // part of a token
    End = 3,       // ends the scan
};

struct QXCharacterTable {
    QXCharacterClass entries[256] = {};

    // The default table: everything Other; blank, comma and tab Delimiter; NUL and line feed End.
    constexpr QXCharacterTable() {
        set(' ', QXCharacterClass::Delimiter);
        set(',', QXCharacterClass::Delimiter);
        set('\t', QXCharacterClass::Delimiter);
        set('\0', QXCharacterClass::End);
        set('\n', QXCharacterClass::End);
    }

    constexpr QXCharacterClass classOf(char c) const {
        return entries[static_cast<unsigned char>(c)];
    }
    constexpr void set(char c, QXCharacterClass kind) {
        entries[static_cast<unsigned char>(c)] = kind;
    }
    constexpr void setAll(QXCharacterClass kind) {
        for (QXCharacterClass& entry : entries)
            entry = kind;
    }
    // Every byte of the NUL-terminated list gets kind.
    constexpr void setEach(const char* characters, QXCharacterClass kind) {
        for (; *characters != '\0'; ++characters)
            set(*characters, kind);
    }
};

namespace qx_detail {
// Every entry Word, the given characters Delimiter, NUL and line feed End.
constexpr QXCharacterTable wordTable(const char* delimiters) {
    QXCharacterTable table;
    table.setAll(QXCharacterClass::Word);
    table.setEach(delimiters, QXCharacterClass::Delimiter);
    table.set('\0', QXCharacterClass::End);
    table.set('\n', QXCharacterClass::End);
    return table;
}

constexpr QXCharacterTable directiveTable() {
    QXCharacterTable table;
    table.setEach("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#_",
                  QXCharacterClass::Word);
    return table;
}
} // namespace qx_detail

inline constexpr QXCharacterTable DefaultTable{};
// Keyword lines: any printable character, colon included, belongs to a token.
inline constexpr QXCharacterTable WhitespaceTable = qx_detail::wordTable(" \t");
// Numeric tuples, bare "1 2 3" or in parentheses "(1, 2, 3)".
inline constexpr QXCharacterTable VectorTable = qx_detail::wordTable(" \t,()");
// OBJ vertex lines and face index triples "1/2/3".
inline constexpr QXCharacterTable FaceTable = qx_detail::wordTable(" \t/");
// Directories of a data path: only the backslash separates.
inline constexpr QXCharacterTable PathTable = qx_detail::wordTable("\\");
// Identifier and suffix of a file name.
inline constexpr QXCharacterTable SuffixTable = qx_detail::wordTable(".");
// The preprocessor's directive word: letters, digits, '#' and '_'.
inline constexpr QXCharacterTable DirectiveTable = qx_detail::directiveTable();
