// Texts of the command line's output: tab-separated fields and quoted input.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace quarnelo::app {

/// A field of tab-separated output: tab, CR, LF and backslash written as \t,
/// \r, \n and \\, so that every line keeps its columns.
std::string Feld(std::string_view text);

/// The inverse of Feld for a field of a batch line: \t, \r, \n and \\ become
/// the characters; any other backslash stays as it is.
std::string FeldLesen(std::string_view text);

/// A text made fit for a message line: at most `zeichen` characters (then
/// "..."), control characters and bytes that are no UTF-8 written as \xNN.
std::string Sichtbar(std::string_view text, int zeichen);

/// Input quoted in a message: Sichtbar with 60 characters, in single quotes.
std::string Zitat(std::string_view text);

/// Reads one line of `in` without its line end (LF or CR LF); false at the end.
bool ZeileLesen(std::FILE* in, std::string& zeile);

}  // namespace quarnelo::app
