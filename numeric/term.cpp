#include "numeric/term.h"

#include <locale.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quarnelo::numeric {
namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kGradZuRad = kPi / 180.0L;
constexpr long double kLogUntergrenze = 1e-15L;
constexpr long double kGanzzahlToleranz = 1e-18L;

[[noreturn]] void Ueberlauf() {
    throw EvalError(kUeberlauf);
}

[[noreturn]] void KeineZahl(std::string_view t) {
    throw EvalError("'" + std::string(t) + "' is not a valid floating point value");
}

long double Pruefen(long double v) {
    if (std::isinf(v) || std::isnan(v)) Ueberlauf();
    return v;
}

locale_t CLocale() {
    static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return loc;
}

bool IstOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '^';
}

// A "-" that follows another operator negates the operand after it instead of
// being a split point: 2*-3 is -6, 2--3 is 5.
bool IstVorzeichen(std::string_view t, std::size_t i) {
    return i > 0 && IstOperator(t[i - 1]);
}

// An implicit product: ")" or a digit directly before "(" or a letter (2X, 3(4), (1)(2)).
bool ImpliziteMultiplikation(char links, char rechts) {
    return (links == ')' || (links >= '0' && links <= '9')) &&
           (rechts == '(' || (rechts >= 'A' && rechts <= 'Z') || (rechts >= 'a' && rechts <= 'z'));
}

int Klammertiefe(std::string_view t) {
    int tiefe = 0;
    for (char c : t) tiefe += c == '(' ? 1 : (c == ')' ? -1 : 0);
    return tiefe;
}

// Walks `t` from `pos` to the next place where it splits at `op` at depth 0.
// `tiefe` counts the parentheses from `pos` to the end (a "(" adds one, a ")"
// takes one), which is the depth the scan from the right would see; it is
// carried on past the split. Returns the end of the part and sets `weiter` to
// the start of the next one; npos when the part runs to the end.
//
// The implicit products count as a "*" between their two characters, and a
// leading "-" splits at its own position with an empty left part: both give
// what the text with the "*" and a leading "0" written out would give, and
// every part stays a piece of the caller's text.
std::size_t Trennstelle(std::string_view t, char op, std::size_t pos, int& tiefe, std::size_t& weiter) {
    for (std::size_t i = pos; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(') {
            --tiefe;
        } else if (c == ')') {
            ++tiefe;
        } else if (c == op && tiefe == 0 && !(op == '-' && IstVorzeichen(t, i))) {
            weiter = i + 1;
            return i;
        }
        if (op == '*' && tiefe == 0 && i + 1 < t.size() && ImpliziteMultiplikation(c, t[i + 1])) {
            weiter = i + 1;
            return i + 1;
        }
    }
    return std::string_view::npos;
}

enum class Funktion : unsigned char {
    Ln,
    Lg,
    Lb,
    SinGrad,
    CosGrad,
    TanGrad,
    Sin,
    Cos,
    Tan,
    ArctanGrad,
    ArcsinGrad,
    ArccosGrad,
    Arctan,
    Arcsin,
    Arccos,
    Abs,
    Exp,
    Fak,
    Int,
    Sqrt,
};

// Function names in the order they are tested; the first that begins the term wins.
struct Funktionsname {
    std::string_view name;
    Funktion f;
};
constexpr Funktionsname kFunktionen[] = {
    {"LN", Funktion::Ln},
    {"LG", Funktion::Lg},
    {"LB", Funktion::Lb},
    {"SIN\xB0", Funktion::SinGrad},
    {"COS\xB0", Funktion::CosGrad},
    {"TAN\xB0", Funktion::TanGrad},
    {"SIN", Funktion::Sin},
    {"COS", Funktion::Cos},
    {"TAN", Funktion::Tan},
    {"ARCTAN\xB0", Funktion::ArctanGrad},
    {"ARCSIN\xB0", Funktion::ArcsinGrad},
    {"ARCCOS\xB0", Funktion::ArccosGrad},
    {"ARCTAN", Funktion::Arctan},
    {"ARCSIN", Funktion::Arcsin},
    {"ARCCOS", Funktion::Arccos},
    {"ABS", Funktion::Abs},
    {"EXP", Funktion::Exp},
    {"FAK", Funktion::Fak},
    {"INT", Funktion::Int},
    {"SQRT", Funktion::Sqrt},
};

// The counter of the innermost live UndefinierteSchritte on this thread.
thread_local int* tUndefiniert = nullptr;

// The 0 that stands for a value that does not exist, counted where asked for.
long double Undefiniert() {
    if (tUndefiniert) ++*tUndefiniert;
    return 0.0L;
}

long double GeschuetzterLog(long double v) {
    return v < kLogUntergrenze ? Undefiniert() : std::log(v);
}

long double Teilen(long double l, long double r) {
    if (r == 0.0L) return Undefiniert();
    long double q = l / r;
    return std::isinf(q) || std::isnan(q) ? Undefiniert() : q;
}

long double Arkussinus(long double v) {
    long double w = 1.0L - v * v;
    if (w < 0.0L) return Undefiniert();
    return std::atan2(v, std::sqrt(w));
}

long double Arkuscosinus(long double v) {
    long double w = 1.0L - v * v;
    if (w < 0.0L) return Undefiniert();
    return std::atan2(std::sqrt(w), v);
}

long double Anwenden(Funktion f, long double v) {
    switch (f) {
        case Funktion::Ln:
            return GeschuetzterLog(v);
        case Funktion::Lg:
            return GeschuetzterLog(v) / std::log(10.0L);
        case Funktion::Lb:
            return GeschuetzterLog(v) / std::log(2.0L);
        case Funktion::SinGrad:
            return std::sin(v * kGradZuRad);
        case Funktion::CosGrad:
            return std::cos(v * kGradZuRad);
        case Funktion::TanGrad:
            return Teilen(std::sin(v * kGradZuRad), std::cos(v * kGradZuRad));
        case Funktion::Sin:
            return std::sin(v);
        case Funktion::Cos:
            return std::cos(v);
        case Funktion::Tan:
            return Teilen(std::sin(v), std::cos(v));
        case Funktion::ArctanGrad:
            return std::atan(v) * 180.0L / kPi;
        case Funktion::ArcsinGrad:
            return Arkussinus(v) * 180.0L / kPi;
        case Funktion::ArccosGrad:
            return Arkuscosinus(v) * 180.0L / kPi;
        case Funktion::Arctan:
            return std::atan(v);
        case Funktion::Arcsin:
            return Arkussinus(v);
        case Funktion::Arccos:
            return Arkuscosinus(v);
        case Funktion::Abs:
            return std::fabs(v);
        case Funktion::Exp:
            return Pruefen(std::exp(v));
        case Funktion::Fak:
            return Fakultaet(v);
        case Funktion::Int:
            return std::floor(v);
        case Funktion::Sqrt:
            return v < 0.0L ? Undefiniert() : std::sqrt(v);
    }
    return v;
}

long double Verbinden(char op, long double l, long double r) {
    switch (op) {
        case '+':
            return Pruefen(l + r);
        case '-':
            return Pruefen(l - r);
        case '*':
            return Pruefen(l * r);
        case '/':
            return Teilen(l, r);
        default:
            return Potenz(l, r);
    }
}

// The text as the user reads it in a message: with the leading "0" of a
// leading "-" and the "*" of every implicit product written out.
std::string Ausgeschrieben(std::string_view t) {
    std::string out = t.substr(0, 1) == "-" ? "0" : "";
    for (std::size_t i = 0; i < t.size(); ++i) {
        out.push_back(t[i]);
        if (i + 1 < t.size() && ImpliziteMultiplikation(t[i], t[i + 1])) out.push_back('*');
    }
    return out;
}

// A constant or a number: a term without operators, function names or parentheses.
long double Atom(std::string_view t, long double x, char sep) {
    if (t == "CUINCH") return 0.000016387064L;
    if (t == "SQINCH") return 0.00064516L;
    if (t == "INCH") return 0.0254L;
    if (t == "PI") return kPi;
    if (t == "X") return x;
    long double v;
    if (!ZahlLesen(t, sep, v)) KeineZahl(Ausgeschrieben(t));
    return v;
}

// What waits for the value of the sub-term evaluated next: a function to
// apply to it, or a chain of parts joined by one operator.
struct Schritt {
    bool kette;
    Funktion f;
    char op;
    int tiefe;             // depth counter of the chain at `weiter`
    std::size_t weiter;    // start of the chain's next part; npos after the last
    std::string_view t;    // the chained text
    long double ergebnis;  // the parts joined so far
    bool erstes;
};

// The next part of a chain, or false when its last part is done.
bool NaechsterTeil(Schritt& s, std::string_view& teil) {
    if (s.weiter == std::string_view::npos) return false;
    const std::size_t von = s.weiter;
    const std::size_t bis = Trennstelle(s.t, s.op, von, s.tiefe, s.weiter);
    if (bis == std::string_view::npos) {
        teil = s.t.substr(von);
        s.weiter = std::string_view::npos;
    } else {
        teil = s.t.substr(von, bis - von);
    }
    return true;
}

std::string_view Getrimmt(std::string_view t) {
    std::size_t a = 0, b = t.size();
    while (a < b && static_cast<unsigned char>(t[a]) <= 32) ++a;
    while (b > a && static_cast<unsigned char>(t[b - 1]) <= 32) --b;
    return t.substr(a, b - a);
}

// The loosest operator at which `t` splits, in the order + - * / ^ (the one the
// right-to-left scan of each operator in turn would find first), or 0.
char LosesterOperator(std::string_view t) {
    constexpr std::string_view kOperatoren = "+-*/^";
    std::size_t bester = kOperatoren.size();
    int tiefe = Klammertiefe(t);
    for (std::size_t i = 0; i < t.size() && bester > 0; ++i) {
        const char c = t[i];
        if (c == '(') {
            --tiefe;
        } else if (c == ')') {
            ++tiefe;
        } else if (tiefe == 0 && !(c == '-' && IstVorzeichen(t, i))) {
            bester = std::min(bester, kOperatoren.find(c));
        }
        if (tiefe == 0 && i + 1 < t.size() && ImpliziteMultiplikation(c, t[i + 1]))
            bester = std::min<std::size_t>(bester, 2);
    }
    return bester < kOperatoren.size() ? kOperatoren[bester] : 0;
}

// Opens a trimmed, non-empty sub-term: pushes what waits for the value of the
// next sub-term and narrows `t` to it (true), or leaves `t` as an atom (false).
bool Oeffnen(std::vector<Schritt>& stapel, std::string_view& t) {
    if (const char op = LosesterOperator(t)) {
        stapel.push_back(Schritt{true, Funktion::Abs, op, Klammertiefe(t), 0, t, 0.0L, true});
        NaechsterTeil(stapel.back(), t);
        return true;
    }
    for (const Funktionsname& f : kFunktionen) {
        if (t.substr(0, f.name.size()) != f.name) continue;
        stapel.push_back(Schritt{false, f.f, 0, 0, 0, {}, 0.0L, true});
        t = t.substr(f.name.size());
        return true;
    }
    if (t[0] != '(') return false;
    t = t.size() >= 2 ? t.substr(1, t.size() - 2) : std::string_view();
    return true;
}

// Hands `wert` up the stack until a chain has another part to evaluate (true,
// the part in `t`) or the stack is empty (false, `wert` is the result).
bool Hochreichen(std::vector<Schritt>& stapel, long double& wert, std::string_view& t) {
    while (!stapel.empty()) {
        Schritt& s = stapel.back();
        if (!s.kette) {
            wert = Anwenden(s.f, wert);
            stapel.pop_back();
            continue;
        }
        s.ergebnis = s.erstes ? wert : Verbinden(s.op, s.ergebnis, wert);
        s.erstes = false;
        if (NaechsterTeil(s, t)) return true;
        wert = s.ergebnis;
        stapel.pop_back();
    }
    return false;
}

// The recursive splitter run on an explicit stack: a sub-term splits into a
// chain at the loosest operator, hands its rest to a function, drops its outer
// parentheses, or is an atom. Deep nesting costs heap, not call stack, so every
// term the validator accepts is evaluated within a small thread stack.
long double Berechne(std::string_view term, long double x, char sep) {
    std::vector<Schritt> stapel;
    std::string_view t = term;
    for (;;) {
        t = Getrimmt(t);
        if (!t.empty() && Oeffnen(stapel, t)) continue;
        long double wert = t.empty() ? 0.0L : Atom(t, x, sep);
        if (!Hochreichen(stapel, wert, t)) return wert;
    }
}

}  // namespace

UndefinierteSchritte::UndefinierteSchritte() : vorher_(tUndefiniert) {
    tUndefiniert = &anzahl_;
}

UndefinierteSchritte::~UndefinierteSchritte() {
    tUndefiniert = vorher_;
}

long double TermBerechnen(std::string_view term, long double x, char dezimaltrenner) {
    return Berechne(term, x, dezimaltrenner);
}

long double Potenz(long double basis, long double exponent) {
    if (exponent == 0.0L) return 1.0L;
    if (basis == 0.0L && exponent > 0.0L) return 0.0L;
    long double betrag = std::fabs(exponent);
    long double bruch = betrag + kGanzzahlToleranz;
    bruch -= std::floor(bruch);
    if (bruch < 2 * kGanzzahlToleranz && betrag <= 2147483647.0L) {
        long long n = std::llround(betrag);
        long double ergebnis = 1.0L, b = basis;
        while (n > 0) {
            while (n % 2 == 0) {
                n /= 2;
                b *= b;
                if (std::isinf(b)) return Undefiniert();
            }
            --n;
            ergebnis *= b;
            if (std::isinf(ergebnis)) return Undefiniert();
        }
        if (exponent < 0.0L) return Teilen(1.0L, ergebnis);
        return ergebnis;
    }
    if (basis > 0.0L) {
        long double v = std::exp(exponent * std::log(basis));
        return std::isinf(v) || std::isnan(v) ? Undefiniert() : v;
    }
    return Undefiniert();
}

long double Fakultaet(long double x) {
    if (x <= 1.0L) return 1.0L;
    // 1755! is beyond the extended range, and so is every product from here on.
    if (x >= 1755.0L) Ueberlauf();
    long double anzahl = std::ceil(x - 1.0L);  // factors x, x-1, ... above 1
    long double produkt = 1.0L;
    for (long double i = anzahl - 1.0L; i >= 0.0L; i -= 1.0L) produkt = Pruefen(produkt * (x - i));
    return produkt;
}

namespace {
// An exact mantissa times an exact power of ten: one correctly rounded operation.
// False when the mantissa or the power lies beyond what is exact.
bool GenauLesen(unsigned long long mantisse, long long zehn, bool negativ, long double& wert) {
    static const long double kPotenz[28] = {
        1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
        1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    if (mantisse >= (1ull << 63) || zehn < -27 || zehn > 27) return false;
    long double v = static_cast<long double>(mantisse);
    v = zehn >= 0 ? v * kPotenz[zehn] : v / kPotenz[-zehn];
    wert = negativ ? -v : v;
    return true;
}
}  // namespace

bool ZahlLesen(std::string_view text, char dezimaltrenner, long double& wert, bool* zuGross) {
    if (zuGross) *zuGross = false;
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    std::string sauber;
    sauber.reserve(n + 2);
    bool negativ = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        sauber.push_back(text[i++]);
    }
    int ziffern = 0, signifikant = 0, nachkomma = 0;
    bool trenner = false;
    unsigned long long mantisse = 0;
    bool genau = true;  // the mantissa holds every significant digit
    for (; i < n; ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            sauber.push_back(c);
            ++ziffern;
            if (trenner) ++nachkomma;
            if (mantisse == 0 && c == '0') continue;
            if (++signifikant > 19)
                genau = false;
            else
                mantisse = mantisse * 10 + static_cast<unsigned>(c - '0');
        } else if (c == dezimaltrenner && !trenner) {
            sauber.push_back('.');
            trenner = true;
        } else {
            break;
        }
    }
    if (ziffern == 0) return false;
    long long exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string e;
        if (i < n && (text[i] == '+' || text[i] == '-')) e.push_back(text[i++]);
        std::size_t start = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') e.push_back(text[i++]);
        if (i > start) {
            sauber += "e" + e;
            if (i - start > 9)
                genau = false;
            else
                exponent = std::stoll(e);
        }
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) return false;
    if (genau && GenauLesen(mantisse, exponent - nachkomma, negativ, wert)) return true;
    char* ende = nullptr;
    long double v = strtold_l(sauber.c_str(), &ende, CLocale());
    if (std::isinf(v) || std::isnan(v)) {
        if (zuGross) *zuGross = true;
        return false;
    }
    wert = v;
    return true;
}

}  // namespace quarnelo::numeric
