/*
 * Checks TermBerechnen, which evaluates a term text for a given X and decimal separator, together
 * with Potenz, ZahlLesen and the depth limits of TermGueltig. Values that do not exist, such as
 * 1/0, LN0 or 10^5000, do not throw: they give 0, and an UndefinierteSchritte object created
 * before the call counts them. Bad tokens and some overflows throw EvalError with one of two fixed
 * messages. The deepest terms that TermGueltig accepts must also evaluate on a thread with a
 * one-megabyte stack. ZahlLesen must agree with strtold.
 */
#include "numeric/term.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "numeric/checks.h"

using namespace quarnelo::numeric;

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// One row of the table. erwartet is compared within a few units in the last place, and undefiniert
// says whether the undefined-step counter must rise.
struct Fall {
    const char* term;
    long double x;
    long double erwartet;
    bool undefiniert = false;  // the 0 stands for a value that does not exist
};

// Separator "," throughout, as the callers hand it over.
const Fall kFaelle[] = {
    {"", 0, 0},
    {"   ", 0, 0},
    {"1+2*3", 0, 7},
    {"(1+2)*3", 0, 9},
    {"2^3^2", 0, 64},
    {"8-2-1", 0, 5},
    {"8/2/2", 0, 2},
    {"-2^2", 0, -4},
    {"2PI", 0, 2 * kPi},
    {"2(3)", 0, 6},
    {"(2)(3)", 0, 6},
    {"3X", 4, 12},
    {"SIN\xB0"
     "30",
     0, 0.5L},
    {"SIN\xB0(30)", 0, 0.5L},
    {"ARCSIN\xB0"
     "0,5",
     0, 30},
    {"10^5000", 0, 0, true},
    {"ARCSIN2", 0, 0, true},
    {"SQRT(-4)", 0, 0, true},
    {"LN0", 0, 0, true},
    {"LN(-5)", 0, 0, true},
    {"LN(0,0000000000000001)", 0, 0, true},
    {"1/0", 0, 0, true},
    {"0^0", 0, 1},
    {"0^(-1)", 0, 0, true},
    {"(-8)^(1/3)", 0, 0, true},
    {"(-2)^3", 0, -8},
    {"INT(-2,5)", 0, -3},
    {"INT(2,5)", 0, 2},
    {"FAK(5)", 0, 120},
    {"FAK(0)", 0, 1},
    {"FAK(-3)", 0, 1},
    {"FAK(2,5)", 0, 3.75L},
    {"X+273,15", 20, 293.15L},
    {"(31,6)^X*63000", 2, 31.6L * 31.6L * 63000},
    {"ARCCOS(-1)", 0, kPi},
    {"ARCSIN(1)", 0, kPi / 2},
    {"()", 0, 0},
    {"(1+2", 0, 2},  // unbalanced: (1 loses its first and last character
    {"+5", 0, 5},
    {"LG1000", 0, 3},
    {"LB8", 0, 3},
    {"ABS(0-3)", 0, 3},
    {"SIN(X)^2", 0.5L, std::sin(0.5L) * std::sin(0.5L)},
    {"INCH*7/8", 0, 0.0254L * 7 / 8},
    {"CUINCH*231", 0, 0.000016387064L * 231},
    {"8*2^80", 0, 8 * 1208925819614629174706176.0L},
    // A minus after another operator negates what follows.
    {"2*-3", 0, -6},
    {"2/-4", 0, -0.5L},
    {"2^-1", 0, 0.5L},
    {"2--3", 0, 5},
    {"2*-3+1", 0, -5},
    {"2*-3^2", 0, -18},
};

// The table sets the rules. ^ binds right to left (2^3^2 = 64), while - and / bind left to right.
// A leading minus binds looser than ^ (-2^2 = -4), and juxtaposition multiplies (2PI, 3X, (2)(3)).
// 0^0 is 1, while 0^(-1) and (-8)^(1/3) are undefined. INT rounds down, FAK(2,5) gives 3,75, and
// FAK of a negative value gives 1. SIN followed by the \xB0 byte reads its argument in degrees, as
// 30 giving 0.5 shows.
TEST(TermBerechnen, GivesTheValuesOfTheAlgorithm) {
    for (const Fall& f : kFaelle) {
        // The counter is created anew for each case, so the count covers only this term.
        const UndefinierteSchritte schritte;
        long double v = TermBerechnen(f.term, f.x, ',');
        EXPECT_EQ(schritte.Anzahl() > 0, f.undefiniert) << "term " << f.term;
        // Four epsilons relative to the expected value. The 1e-300 keeps a positive margin where
        // the expected value is 0.
        long double tol = 4 * std::numeric_limits<long double>::epsilon() * std::fabs(f.erwartet);
        EXPECT_NEAR(static_cast<double>(v - f.erwartet), 0.0, static_cast<double>(tol) + 1e-300)
            << "term " << f.term << " x=" << static_cast<double>(f.x) << " gave " << static_cast<double>(v);
    }
}

TEST(TermBerechnen, FailsWithTheTwoMessages) {
    struct F {
        const char* term;
        const char* meldung;
    };
    // The message quotes the offending token. "1E5" reports only 'E5', so the term syntax has no
    // exponent notation, although ZahlLesen accepts it. Lowercase "sin30" is not recognised.
    const F faelle[] = {
        {"1E5", "'E5' is not a valid floating point value"},
        {"PI2", "'PI2' is not a valid floating point value"},
        {"X2", "'X2' is not a valid floating point value"},
        {"sin30", "'sin30' is not a valid floating point value"},
        {"1,2,3", "'1,2,3' is not a valid floating point value"},
        {"10^4000*10^4000", "Floating point overflow"},
        {"FAK(2000)", "Floating point overflow"},
        {"EXP(20000)", "Floating point overflow"},
    };
    for (const F& f : faelle) {
        try {
            TermBerechnen(f.term, 0, ',');
            ADD_FAILURE() << f.term << " did not fail";
        } catch (const EvalError& e) {
            EXPECT_STREQ(e.what(), f.meldung) << f.term;
        }
    }
}

TEST(TermBerechnen, UsesTheGivenSeparator) {
    // The separator argument alone decides how "1.5" reads. With ',' the point makes the token
    // invalid.
    EXPECT_EQ(TermBerechnen("1.5*2", 0, '.'), 3.0L);
    EXPECT_THROW(TermBerechnen("1.5*2", 0, ','), EvalError);
}

TEST(TermBerechnen, HandlesTheLongestAcceptedTermsWithoutBlowUp) {
    // 2,400 nested parentheses around a sum.
    std::string tief(2400, '(');
    tief += "1+1";
    tief += std::string(2400, ')');
    // Deep nesting, 2,400 implicit products and a 2,451-term sum must each give their exact value
    // and not throw.
    EXPECT_EQ(TermBerechnen(tief, 0, ','), 2.0L);
    // 2,400 implicit multiplications: 1(1(1(...))) style, and a long chain of products.
    std::string kette;
    for (int i = 0; i < 2400; ++i) kette += "1(";
    kette += "2";
    kette += std::string(2400, ')');
    // 2400 copies of "1(" plus "2" plus 2400 closing parentheses give 3*2400+1 characters, which
    // confirms the term was built as meant.
    EXPECT_EQ(kette.size(), 2400u * 3 + 1);
    EXPECT_EQ(TermBerechnen(kette, 0, ','), 2.0L);
    std::string summe = "1";
    for (int i = 0; i < 2450; ++i) summe += "+1";
    EXPECT_EQ(TermBerechnen(summe, 0, ','), 2451.0L);
}

// Runs `f` on a thread with a stack of `bytes`, the main-thread stack size of
// other desktop systems, and waits for it.
template <class F>
void MitStapel(std::size_t bytes, F f) {
    // pthread attributes are used because std::thread offers no way to set the stack size.
    pthread_attr_t attr;
    ASSERT_EQ(pthread_attr_init(&attr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create
    // expects. It calls f through the void pointer.
    auto lauf = [](void* p) -> void* {
        (*static_cast<F*>(p))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, lauf, &f), 0);
    // The join must come before returning, because the thread holds a pointer to the local f.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}

TEST(TermBerechnen, EvaluatesTheDeepestAcceptedChainsOnAOneMegabyteStack) {
    struct Kette {
        const char* auf;  // repeated in front of the kern
        const char* kern;
        const char* zu;  // repeated behind it
        long double (*erwartet)(int tiefe);
    };
    // Each chain repeats auf n times before kern and zu n times after it. "2*(" with n=2 gives
    // "2*(2*(1))" = 4 = 2^2, "-" flips the sign on each level, and repeated square roots of 16
    // reach exactly 1.
    const Kette ketten[] = {
        {"SQRT", "1", "", [](int) { return 1.0L; }},
        {"LN", "1", "", [](int) { return 0.0L; }},
        {"ABS", "(-2)", "", [](int) { return 2.0L; }},
        {"(", "4", ")", [](int) { return 4.0L; }},
        {"-", "5", "", [](int n) { return n % 2 ? -5.0L : 5.0L; }},
        {"SQRT(", "16", ")", [](int) { return 1.0L; }},
        {"2*(", "1", ")", [](int n) { return std::ldexp(1.0L, n); }},
    };
    for (const Kette& k : ketten) {
        auto term = [&](int n) {
            std::string t;
            for (int i = 0; i < n; ++i) t += k.auf;
            t += k.kern;
            for (int i = 0; i < n; ++i) t += k.zu;
            return t;
        };
        // The validator's code overflows the extended range beyond some depth.
        int n = 1;
        while (TermGueltig(term(n * 2))) n *= 2;
        int bis = n * 2;
        while (bis - n > 1) (TermGueltig(term((n + bis) / 2)) ? n : bis) = (n + bis) / 2;
        // The validator must accept more than a thousand levels, or the stack test would prove
        // little.
        ASSERT_GT(n, 1000) << k.auf;
        const std::string tiefste = term(n);
        long double wert = -1;
        std::string fehler;
        // 1 << 20 is one megabyte. The evaluation must finish on this stack with no error and with
        // the exact value.
        MitStapel(1 << 20, [&] {
            try {
                wert = TermBerechnen(tiefste, 0, ',');
            } catch (const EvalError& e) {
                fehler = e.what();
            }
        });
        EXPECT_EQ(fehler, "") << k.auf;
        EXPECT_EQ(wert, k.erwartet(n)) << k.auf << " x" << n;
    }
}

TEST(Potenz, FollowsThePowerRule) {
    // Potenz returns 0 rather than NaN for undefined results such as 0^-1, (-8)^(1/3) and 10^5000.
    // 10^4000 is still within the long double range.
    EXPECT_EQ(Potenz(0, 0), 1.0L);
    EXPECT_EQ(Potenz(0, 2), 0.0L);
    EXPECT_EQ(Potenz(2, 10), 1024.0L);
    EXPECT_EQ(Potenz(2, -2), 0.25L);
    EXPECT_EQ(Potenz(-2, 3), -8.0L);
    EXPECT_EQ(Potenz(-8, 1.0L / 3), 0.0L);
    EXPECT_EQ(Potenz(0, -1), 0.0L);
    EXPECT_EQ(Potenz(10, 5000), 0.0L);
    EXPECT_NEAR(static_cast<double>(Potenz(2, 0.5L)), std::sqrt(2.0), 1e-15);
    EXPECT_GT(Potenz(10, 4000), 0.0L);
}

TEST(ZahlLesen, AcceptsTheNumberSyntaxOnly) {
    struct F {
        const char* text;
        bool ok;
        long double wert;
    };
    // ZahlLesen accepts outer spaces, a sign, a leading separator and an exponent. A bare trailing
    // E counts as no exponent ("5E" = 5), and underflow reads as 0. Overflow, nan, inf, inner
    // spaces, a second separator and the wrong separator are rejected.
    const F faelle[] = {
        {"5", true, 5},        {" 5 ", true, 5},       {"-1,5", true, -1.5L}, {"+2", true, 2},
        {"1E3", true, 1000},   {"2e-3", true, 0.002L}, {"5E", true, 5},       {",5", true, 0.5L},
        {"1,2,3", false, 0},   {"1.5", false, 0},      {"", false, 0},        {"E5", false, 0},
        {"1E99999", false, 0}, {"nan", false, 0},      {"inf", false, 0},     {"1 2", false, 0},
        {"1E-99999", true, 0},
    };
    for (const F& f : faelle) {
        // v starts at -7, so a successful read is seen to store its own value.
        long double v = -7;
        EXPECT_EQ(ZahlLesen(f.text, ',', v), f.ok) << f.text;
        if (f.ok) {
            EXPECT_EQ(v, f.wert) << f.text;
        }
    }
}

}  // namespace

namespace {

// The exact short path and the general conversion must give the same nearest value.
TEST(ZahlLesen, MatchesTheCorrectlyRoundedConversion) {
    const char* faelle[] = {"0.1",
                            "1609.344",
                            "0.3048",
                            "9223372036854775807",
                            "123456789012345678.9",
                            "1.5e27",
                            "1.5e28",
                            "7e-27",
                            "7e-28",
                            "0.000016387064",
                            "2.76e12",
                            "149597870691e6",
                            "1e-9",
                            "3.141592653589793238",
                            "-0.0254"};
    // Each text, read with '.', must equal strtold's result exactly. The texts include a 19-digit
    // integer, exponents on both sides of 1e27 and 1e-27, and pi to 19 digits.
    for (const char* f : faelle) {
        long double v;
        ASSERT_TRUE(ZahlLesen(f, '.', v)) << f;
        EXPECT_EQ(v, std::strtold(f, nullptr)) << f;
    }
}

}  // namespace
