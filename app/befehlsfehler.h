// The errors of the command line: one family with the core's errors.
#pragma once

#include <string>

#include "numeric/fehler.h"

namespace quarnelo::app {

/// A request the command line cannot carry out; `code` is the exit code
/// (2 for bad arguments and units, 1 for failed evaluations and output).
class Befehlsfehler : public Fehler {
  public:
    Befehlsfehler(int code, const std::string& text) : Fehler(text), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

}  // namespace quarnelo::app
