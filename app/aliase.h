// Everyday forms of unit names that the catalog does not spell: plurals, other
// spellings, symbol forms typed on a plain keyboard, German everyday words.
#pragma once

#include <cstddef>

namespace quarnelo::app {

/// One everyday form and the unit it means. Forms of up to three characters are
/// symbols and matched case-sensitively; longer forms are words, matched
/// without regard to case.
struct Alias {
    const char* text;       // UTF-8
    char sprache;           // 'd' German, 'e' English, 'b' both
    const char* kategorie;  // category key
    const char* ziel;       // English name of the unit in that category
};

/// The table, and its length.
const Alias* Aliase();
std::size_t AliasAnzahl();

}  // namespace quarnelo::app
