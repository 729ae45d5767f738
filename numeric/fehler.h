// The common base of every error the program reports by its message text.
#pragma once

#include <stdexcept>

namespace quarnelo {

/// An error whose what() is a message for the user: an evaluation that ended
/// without a result, a file that cannot be read or written, a command-line
/// request that cannot be carried out. Handlers at the edge of a window event
/// or a command catch this one type and show or print its text.
class Fehler : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace quarnelo
