// Formulas that compute and print themselves. A calculator writes its formula once,
// as a template over the number type: with double it is the window's calculation,
// with Expr it builds a tree whose every node holds its value, computed in IEEE
// doubles in exactly the order in which the tree was built. So the printed formula
// and the computed one are the same operations with the same grouping.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/inputrules.h"
#include "core/register.h"

namespace core {

// A named quantity of a formula: an input, a constant or an intermediate value.
struct Symbol {
    std::string_view html{};    // as set in rich text: "L", "X<sub>L</sub>", "λ", "π"
    std::string_view spoken{};  // as read out: "L", "X L", "Lambda", "pi"
    int text = 0;               // the field whose label gives meaning and unit (Text<text>); 0: below
    std::string_view meaning{}; // what it is, "Wellenlänge"; with a field, where its label says less
    std::string_view unit{};    // its unit, "m"; with a field, where its label's unit says more
    // Where "Rechnen" needs this input greater than 0: in its guard, for the window as a
    // whole; only for the results whose formulas hold it; or nowhere (empty reads as 0).
    enum class Needed { ByGuard, ByResult, No };
    Needed needed = Needed::ByGuard;
};

struct FormulaNode;

class Expr {
public:
    Expr(double number); // a plain number of the formula, so that 2 * pi reads as written

    // An input of the formula with the value the calculation uses.
    static Expr operand(const Symbol& symbol, double value);
    // A fixed number shown as a symbol in the formula and as its number filled in
    // (the register's pi, ln 10 cut to 2.30258509).
    static Expr constant(const Symbol& symbol, double value);
    // A factor that converts the window's units (uH and nF to H and F, Hz to MHz).
    // The textbook formula leaves it out; filled in, it is written out and named.
    static Expr unitFactor(double factor, std::string_view conversion);
    // A unit factor with a correction of the result folded into it: one number in the
    // calculation, as in the window's (1.0025e-6 for Hz → MHz and 1.0025). The textbook
    // formula shows the correction's symbol, the units list the conversion alone, and
    // corrections() names the correction with what it does (the symbol's meaning).
    static Expr correctedUnit(double factor, std::string_view conversion, const Symbol& correction, double value);
    // An intermediate value: its symbol stands in the formula, its own line defines it.
    static Expr named(const Symbol& symbol, const Expr& definition);

    double value() const;

    friend Expr operator+(const Expr& a, const Expr& b);
    friend Expr operator-(const Expr& a, const Expr& b);
    friend Expr operator*(const Expr& a, const Expr& b);
    friend Expr operator/(const Expr& a, const Expr& b);
    friend Expr operator-(const Expr& a);

    // Printing.
    std::string textbookHtml() const;  // symbols, unit factors left out, x · x as x²
    std::string groupedHtml() const;   // the same with every operation as computed (x · x)
    std::string filledInHtml() const;  // numbers, unit factors written out
    std::string spoken() const;        // the textbook formula in German words
    std::string groupedSpoken() const; // the computed grouping in German words
    // The filled-in formula reduced step by step: each line computes the innermost
    // operations of the line before; the last line is the value alone.
    std::vector<std::string> stagesHtml() const;

    // What the formula consists of, each once, in the order of first appearance.
    struct Quantity {
        Symbol symbol;
        double value = 0;
        bool constant = false;
    };
    std::vector<Quantity> quantities() const;         // operands and constants, also inside named parts
    std::vector<Expr> namedParts() const;             // intermediate values, each after the ones it uses
    std::vector<std::string> unitConversions() const; // "10<sup>−15</sup>: µH · nF → H · F"
    std::vector<std::string> corrections() const;     // "<i>k</i> = 1.0025: what it does"

    // For a named part: its symbol and its definition.
    const Symbol* symbol() const;
    Expr definition() const;

    // The same formula with another value: one that the calculation leaves undefined.
    Expr withValue(double value) const;

    explicit Expr(std::shared_ptr<const FormulaNode> node) : node_(std::move(node)) {}
    const FormulaNode& node() const { return *node_; }

private:
    std::shared_ptr<const FormulaNode> node_;
};

// The functions a formula may use, for double and for Expr alike, so that one
// template serves both.
namespace fx {

inline double value(double x)
{
    return x;
}
inline double value(const Expr& x)
{
    return x.value();
}

double sqrt(double x);
double ln(double x); // natural logarithm
double exp(double x);
double atan(double x);
double tan(double x);
double cot(double x); // 1 / tan(x)
double floor(double x);
double lg(double x); // logarithm to base 10
double pow(double x, double y);
Expr sqrt(const Expr& x);
Expr ln(const Expr& x);
Expr exp(const Expr& x);
Expr atan(const Expr& x);
Expr tan(const Expr& x);
Expr cot(const Expr& x);
Expr floor(const Expr& x);
Expr lg(const Expr& x);
Expr pow(const Expr& x, const Expr& y);

// Number-type generic spellings of the Expr factories; with double they are the value.
template <class T> T constant(const Symbol& symbol, double value)
{
    if constexpr (std::is_same_v<T, double>) {
        (void)symbol;
        return value;
    } else {
        return Expr::constant(symbol, value);
    }
}

template <class T> T unit(double factor, std::string_view conversion)
{
    if constexpr (std::is_same_v<T, double>) {
        (void)conversion;
        return factor;
    } else {
        return Expr::unitFactor(factor, conversion);
    }
}

template <class T> T correctedUnit(double factor, std::string_view conversion, const Symbol& correction, double value)
{
    if constexpr (std::is_same_v<T, double>) {
        (void)conversion, (void)correction, (void)value;
        return factor;
    } else {
        return Expr::correctedUnit(factor, conversion, correction, value);
    }
}

template <class T> T named(const Symbol& symbol, const T& definition)
{
    if constexpr (std::is_same_v<T, double>) {
        (void)symbol;
        return definition;
    } else {
        return Expr::named(symbol, definition);
    }
}

// x where the calculation defines it, else not a number; the formula prints x alike.
double definedIf(bool defined, double x);
Expr definedIf(bool defined, const Expr& x);

} // namespace fx

// An input read from a field, with the field's label as meaning and unit, or with
// its own meaning where the label is only the symbol ("B [m]"); the symbol is read
// out as it is written ("L", "f").
inline Expr fieldOperand(std::string_view symbol, int text, double value, std::string_view meaning = {})
{
    return Expr::operand({.html = symbol, .spoken = symbol, .text = text, .meaning = meaning}, value);
}

// The register's pi as it enters every formula.
inline constexpr Symbol kPiSymbol{.html = "π", .spoken = "pi", .meaning = "Kreiszahl, wie das Programm sie führt"};
inline Expr registerPi(const Module1& reg)
{
    return Expr::constant(kPiSymbol, reg.pi.value());
}

// A number as the program writes it, in rich text: the exponent form as a power of
// ten ("8.854188 · 10<sup>−12</sup>").
std::string numberHtml(double x);

// The formula of one result field of a window.
struct ResultFormula {
    int text = 0;                     // the result field (Text<text>)
    Symbol symbol{};                  // the result's symbol; meaning and unit from the field's label
    Expr formula = 0.0;               // the value before the field's cut
    int decimals = kUntruncated;      // the field shows it cut to this many decimals, or untruncated
    std::string_view approximation{}; // where an approximation holds and how close it comes
    std::vector<Expr> alsoNeeds{};    // inputs outside the formula without which "Rechnen" skips it
    std::string accuracy{};           // the exact reference at the window's numbers, and the deviation
    std::string warning{};            // the numbers lie where the approximation was not checked
    // The form that textbooks print, where the program groups the same formula otherwise
    // (f = 1 / (2π √(L C)) for f = √(1 / (L · C)) / 2 / π); built from the same inputs.
    std::optional<Expr> textbook{};
};

// A window's formulas, built from the field texts and the register as "Rechnen"
// finds them once the slot inputs are taken (values of missing inputs read as 0).
using ExplainFn = std::vector<ResultFormula> (*)(const Fields& fields, const Module1& reg);

} // namespace core
