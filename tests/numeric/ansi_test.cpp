#include "numeric/ansi.h"

#include <gtest/gtest.h>

using namespace quarnelo::numeric;

namespace {

// Both ways into the code page give the same bytes: the minus sign becomes "-",
// what the code page holds keeps its byte, everything else becomes "?".
TEST(Ansi, MapsUnicodeIntoTheCodePage) {
    struct F {
        const char16_t* utf16;
        const char* utf8;
        const char* ansi;
    };
    const F faelle[] = {
        {u"1E\u221228",
         "1E\xE2\x88\x92"
         "28",
         "1E-28"},
        {u"sin\u00B0x", "sin\xC2\xB0x", "sin\xB0x"},
        {u"\u20AC\u0160\u017E\u0178", "\xE2\x82\xAC\xC5\xA0\xC5\xBE\xC5\xB8", "\x80\x8A\x9E\x9F"},
        {u"\u03A9\u2013", "\xCE\xA9\xE2\x80\x93", "?\x96"},
        {u"\U0001F600x", "\xF0\x9F\x98\x80x", "?x"},
    };
    for (const F& f : faelle) {
        EXPECT_EQ(AnsiAusUtf16(f.utf16), f.ansi) << f.utf8;
        EXPECT_EQ(AnsiAusUtf8(f.utf8), f.ansi) << f.utf8;
    }
    EXPECT_EQ(AnsiAusUtf16(std::u16string(1, u'\xD800')), "?");  // an unpaired surrogate
    EXPECT_EQ(AnsiAusUtf8("\xFF"
                          "a\xC3"),
              "?a?");  // malformed bytes
    // an overlong "/" and a surrogate are no characters either
    EXPECT_EQ(AnsiAusUtf8("\xC0\xAF\xED\xA0\x80"), "?????");
    EXPECT_EQ(Utf8Laenge("a\xC3\xA4\xF4\x90\x80\x80", 1), 2u);
    EXPECT_EQ(Utf8Laenge("a\xC3\xA4\xF4\x90\x80\x80", 3), 0u);  // beyond U+10FFFF
    EXPECT_EQ(Utf16AusAnsi("\x80\x81-\xB0"), u"\u20AC\u0081-\u00B0");
}

}  // namespace
