/*
 * Converts text between UTF-16 or UTF-8 and the Windows-1252 code page, and upper-cases ASCII
 * letters. The helpers Unicode and Ansi map one character each through the table for the bytes
 * 0x80..0x9F. The public converters walk their input one character at a time and write one output
 * unit per character, with "?" for anything the code page cannot hold.
 */
#include "numeric/ansi.h"

#include <array>

namespace quarnelo::numeric {
namespace {

// Unicode values of the bytes 0x80..0x9F; 0 marks the undefined bytes, which
// decode to the C1 control of the same value.
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Every byte outside 0x80..0x9F, and each undefined byte inside that range, becomes the code point
// of the same value.
char16_t Unicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        char16_t u = kHigh[b - 0x80];
        return u ? u : char16_t(b);
    }
    return char16_t(b);
}

// A code point found in kHigh becomes its index plus 0x80, so U+20AC gives 0x80. The C1 controls
// of the five undefined bytes map back to themselves, which lets Utf16AusAnsi followed by
// AnsiAusUtf16 return the original bytes.
char Ansi(char32_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return char(u);
    if (u == 0x2212) return '-';
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return char(0x80 + i);
    if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) return char(u);
    return '?';
}

}  // namespace

std::string AnsiAusUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        // A valid surrogate pair is one character, so it gives a single "?" and its low half is
        // skipped.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the BMP is never in the code page
            out.push_back('?');
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            out.push_back('?');
        } else {
            out.push_back(Ansi(c));
        }
    }
    return out;
}

std::size_t Utf8Laenge(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t n = b < 0x80                ? 1
                          : b >= 0xC2 && b < 0xE0 ? 2
                          : b >= 0xE0 && b < 0xF0 ? 3
                          : b >= 0xF0 && b < 0xF5 ? 4
                                                  : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    const auto z = n > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    // These second-byte limits reject overlong three- and four-byte forms, surrogates and values
    // above U+10FFFF; for example, ED A0 80 gives 0.
    if ((b == 0xE0 && z < 0xA0) || (b == 0xED && z >= 0xA0) || (b == 0xF0 && z < 0x90) ||
        (b == 0xF4 && z >= 0x90))
        return 0;
    return n;
}

std::string AnsiAusUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = Utf8Laenge(text, i);
        // An invalid byte gives one "?" and decoding starts again at the next byte.
        if (n == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte keeps 7-n payload bits. For C3 A9, the mask 0x1F leaves 3, and (3<<6)|0x29
        // gives 0xE9.
        char32_t cp = n == 1 ? b : b & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(Ansi(cp));
        i += n;
    }
    return out;
}

std::u16string Utf16AusAnsi(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) out.push_back(Unicode(static_cast<unsigned char>(c)));
    return out;
}

std::string AsciiGross(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiGross(c);
    return out;
}

}  // namespace quarnelo::numeric
