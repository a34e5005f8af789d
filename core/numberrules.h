// How field texts become numbers and numbers become field texts.
// Plain C++, independent of any locale: the decimal separator is always '.'.
#pragma once

#include <string>
#include <string_view>

namespace core {

// Reads the leading number of a field's text. Blanks, tabs and line feeds are
// ignored wherever they stand; "&H"/"&O" introduce a hexadecimal/octal whole
// number; reading stops at the first character that does not fit. A text without
// a number, or whose number lies beyond the range of a double, reads as 0.
double parseField(std::string_view text);

// Where a field's text is not read as it stands (a comma, characters after the number,
// blanks inside it, a lone sign, nothing that reads as a number, a number beyond the
// range of a double): one German sentence that quotes the text (a long one cut after 40
// characters) and says what is read and why. Empty for a text read as it stands, and
// for an empty field.
std::string readingNote(std::string_view text);

// Writes a finite number the way every field shows it: at most 15 significant
// digits, a blank in place of the sign for values >= 0, no 0 before the point,
// exponent form ("1E+16") for very large and very small magnitudes.
// A number that is not finite gives an empty text; windows never show one.
std::string displayNumber(double value);

// Cuts x to n decimals towards minus infinity, in double arithmetic:
// floor(x * 10^n) / 10^n. Never rounds.
double truncateTo(double x, int decimals);

} // namespace core
