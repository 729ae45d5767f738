// The term evaluator: a splitter over the text of a term, run on a stack of its
// own (deep nesting costs heap, not call stack).
//
// Terms are Windows-1252 text (see ansi.h) with ASCII letters already
// upper-cased and every decimal separator already turned into the program's
// separator. The evaluator does no syntax checking; callers run TermGueltig
// first.
#pragma once

#include <string>
#include <string_view>

#include "numeric/fehler.h"

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64,
              "long double must be the 80-bit extended type");

namespace quarnelo::numeric {

/// The message of every overflow.
inline constexpr const char* kUeberlauf = "Floating point overflow";

/// An evaluation that ended without a result. The message is one of
/// "'%s' is not a valid floating point value" and "Floating point overflow".
class EvalError : public Fehler {
  public:
    using Fehler::Fehler;
};

/// Evaluates `term` with the value `x` for the variable X. Numbers in the term
/// use `dezimaltrenner` as decimal separator. Throws EvalError.
long double TermBerechnen(std::string_view term, long double x, char dezimaltrenner);

/// While alive, counts on this thread every step of an evaluation that gave 0 in
/// place of a value that does not exist: a division by zero, a root, logarithm
/// or arc function outside its domain, a power that cannot be formed or lies
/// beyond the range. The window's fields show that 0 as the evaluator's rule
/// says; the command line refuses such a result rather than print it.
class UndefinierteSchritte {
  public:
    UndefinierteSchritte();
    ~UndefinierteSchritte();
    UndefinierteSchritte(const UndefinierteSchritte&) = delete;
    UndefinierteSchritte& operator=(const UndefinierteSchritte&) = delete;

    int Anzahl() const { return anzahl_; }

  private:
    int anzahl_ = 0;
    int* vorher_;
};

/// The power rule of "^": 0 where the power cannot be formed.
long double Potenz(long double basis, long double exponent);

/// The FAK function: x * (x-1) * ... down to the last factor above 1; 1 for
/// x <= 1. Throws EvalError on overflow.
long double Fakultaet(long double x);

/// Reads a plain number: optional blanks, optional sign, digits with at most one
/// `dezimaltrenner`, optional exponent "E"/"e" with optional sign and digits,
/// optional blanks. False when the text is none or lies beyond the extended range;
/// `zuGross`, when given, tells the second case from the first.
bool ZahlLesen(std::string_view text, char dezimaltrenner, long double& wert, bool* zuGross = nullptr);

}  // namespace quarnelo::numeric
