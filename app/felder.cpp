/*
 * Escapes and unescapes the fields of tab-separated lines, shortens texts for message lines, and
 * reads input lines. Feld and FeldLesen are inverses for tab, CR, LF and backslash. Sichtbar
 * counts characters rather than bytes, and writes control bytes and bytes that start no UTF-8
 * sequence as \xNN. Zitat is Sichtbar in quotes. ZeileLesen reads byte by byte up to LF.
 */
#include "app/felder.h"

#include <cstdio>

#include "numeric/ansi.h"

namespace quarnelo::app {

std::string Feld(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::string FeldLesen(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // n is '\0' past the end, so a trailing lone backslash is copied unchanged, and so is
        // "\x".
        const char n = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '\\' && (n == 't' || n == 'r' || n == 'n' || n == '\\')) {
            out.push_back(n == 't' ? '\t' : n == 'r' ? '\r' : n == 'n' ? '\n' : '\\');
            // Skips the escape letter that was just consumed.
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string Sichtbar(std::string_view text, int zeichen) {
    std::string out;
    int n = 0;
    std::size_t i = 0;
    while (i < text.size() && n < zeichen) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t laenge = numeric::Utf8Laenge(text, i);
        // A length of 0 means the byte starts no valid UTF-8 sequence, so it is escaped and only
        // one byte is consumed.
        if (laenge == 0 || b < 0x20 || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
            i += 1;
        } else {
            out.append(text.substr(i, laenge));
            i += laenge;
        }
        // An escaped byte counts as one character, just like a whole multibyte character.
        ++n;
    }
    // "..." is added only when input is left over.
    if (i < text.size()) out += "...";
    return out;
}

std::string Zitat(std::string_view text) {
    return "'" + Sichtbar(text, 60) + "'";
}

bool ZeileLesen(std::FILE* in, std::string& zeile) {
    zeile.clear();
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') zeile.push_back(static_cast<char>(c));
    // False only when EOF comes before any byte, so a last line without LF is still returned, and
    // an empty line in the middle returns true.
    if (c == EOF && zeile.empty()) return false;
    // Removes one CR so that CR LF lines read like LF lines.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return true;
}

}  // namespace quarnelo::app
