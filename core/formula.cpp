#include "core/formula.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numberrules.h"

namespace core {

enum class NodeKind { Number, Operand, Constant, Unit, Named, Add, Sub, Mul, Div, Neg, Pow, Function };
enum class Function { Sqrt, Ln, Exp, Atan, Tan, Cot, Floor, Lg };

struct FormulaNode {
    NodeKind kind = NodeKind::Number;
    double value = 0;
    Symbol symbol{};               // Operand, Constant, Named
    std::string_view conversion{}; // Unit
    double correction = 0;         // Unit with a correction folded in (symbol): its value
    Function function = Function::Sqrt;
    std::vector<Expr> args{};
};

namespace {

Expr make(FormulaNode node)
{
    return Expr(std::make_shared<const FormulaNode>(std::move(node)));
}

Expr binary(NodeKind kind, double value, const Expr& a, const Expr& b)
{
    return make({.kind = kind, .value = value, .args = {a, b}});
}

Expr function(Function f, double value, const Expr& x)
{
    return make({.kind = NodeKind::Function, .value = value, .function = f, .args = {x}});
}

bool isLeaf(const FormulaNode& n)
{
    return n.kind == NodeKind::Number || n.kind == NodeKind::Operand || n.kind == NodeKind::Constant ||
           n.kind == NodeKind::Unit || n.kind == NodeKind::Named;
}

} // namespace

Expr::Expr(double number) : node_(std::make_shared<const FormulaNode>(FormulaNode{.value = number}))
{
}

Expr Expr::operand(const Symbol& symbol, double value)
{
    return make({.kind = NodeKind::Operand, .value = value, .symbol = symbol});
}

Expr Expr::constant(const Symbol& symbol, double value)
{
    return make({.kind = NodeKind::Constant, .value = value, .symbol = symbol});
}

Expr Expr::unitFactor(double factor, std::string_view conversion)
{
    return make({.kind = NodeKind::Unit, .value = factor, .conversion = conversion});
}

Expr Expr::correctedUnit(double factor, std::string_view conversion, const Symbol& correction, double value)
{
    return make(
        {.kind = NodeKind::Unit, .value = factor, .symbol = correction, .conversion = conversion, .correction = value});
}

Expr Expr::named(const Symbol& symbol, const Expr& definition)
{
    return make({.kind = NodeKind::Named, .value = definition.value(), .symbol = symbol, .args = {definition}});
}

double Expr::value() const
{
    return node_->value;
}

Expr Expr::withValue(double value) const
{
    FormulaNode copy = *node_;
    copy.value = value;
    return make(std::move(copy));
}

Expr operator+(const Expr& a, const Expr& b)
{
    return binary(NodeKind::Add, a.value() + b.value(), a, b);
}
Expr operator-(const Expr& a, const Expr& b)
{
    return binary(NodeKind::Sub, a.value() - b.value(), a, b);
}
Expr operator*(const Expr& a, const Expr& b)
{
    return binary(NodeKind::Mul, a.value() * b.value(), a, b);
}
Expr operator/(const Expr& a, const Expr& b)
{
    return binary(NodeKind::Div, a.value() / b.value(), a, b);
}
Expr operator-(const Expr& a)
{
    return make({.kind = NodeKind::Neg, .value = -a.value(), .args = {a}});
}

const Symbol* Expr::symbol() const
{
    return node_->kind == NodeKind::Named ? &node_->symbol : nullptr;
}

Expr Expr::definition() const
{
    return node_->kind == NodeKind::Named ? node_->args.front() : *this;
}

namespace fx {

double sqrt(double x)
{
    return std::sqrt(x);
}
double ln(double x)
{
    return std::log(x);
}
double exp(double x)
{
    return std::exp(x);
}
double atan(double x)
{
    return std::atan(x);
}
double tan(double x)
{
    return std::tan(x);
}
double cot(double x)
{
    return 1 / std::tan(x);
}
double floor(double x)
{
    return std::floor(x);
}
double lg(double x)
{
    return std::log10(x);
}
double pow(double x, double y)
{
    return std::pow(x, y);
}

Expr sqrt(const Expr& x)
{
    return function(Function::Sqrt, sqrt(x.value()), x);
}
Expr ln(const Expr& x)
{
    return function(Function::Ln, ln(x.value()), x);
}
Expr exp(const Expr& x)
{
    return function(Function::Exp, exp(x.value()), x);
}
Expr atan(const Expr& x)
{
    return function(Function::Atan, atan(x.value()), x);
}
Expr tan(const Expr& x)
{
    return function(Function::Tan, tan(x.value()), x);
}
Expr cot(const Expr& x)
{
    return function(Function::Cot, cot(x.value()), x);
}
Expr floor(const Expr& x)
{
    return function(Function::Floor, floor(x.value()), x);
}
Expr lg(const Expr& x)
{
    return function(Function::Lg, lg(x.value()), x);
}
Expr pow(const Expr& x, const Expr& y)
{
    return binary(NodeKind::Pow, pow(x.value(), y.value()), x, y);
}

double definedIf(bool defined, double x)
{
    return defined ? x : std::numeric_limits<double>::quiet_NaN();
}
Expr definedIf(bool defined, const Expr& x)
{
    return defined ? x : x.withValue(definedIf(false, 0.0));
}

} // namespace fx

// ---- printing ----

namespace {

// Symbols or numbers, in rich text or in words.
enum class Mode { Symbols, FilledIn, Spoken };

// How tightly a printed piece binds, to decide where parentheses go.
enum Precedence { kSum = 1, kProduct = 2, kPower = 3, kAtom = 4 };

struct Printed {
    std::string text;
    int precedence = kAtom;
    bool hidden = false; // a unit factor that the textbook formula leaves out
};

std::string trimmed(std::string s)
{
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

// A power of ten from 10^3 up or 10^-3 down, as the exponent; else 0.
int tenPower(double x)
{
    if (!(x > 0)) return 0;
    const int k = static_cast<int>(std::lround(std::log10(x)));
    // Within a few units in the last place: not every C library's pow(10, k) is the
    // double nearest to 10^k.
    const double tolerance = 4 * std::numeric_limits<double>::epsilon() * x;
    return (std::abs(k) >= 3 && std::abs(std::pow(10.0, k) - x) <= tolerance) ? k : 0;
}

std::string minusSign(std::string s)
{
    if (!s.empty() && s[0] == '-') s.replace(0, 1, "−");
    return s;
}

std::string superscript(int exponent)
{
    return "<sup>" + minusSign(std::to_string(exponent)) + "</sup>";
}

// A number as the program writes it; the exponent form set as a power of ten.
Printed printedNumber(double x)
{
    std::string text = trimmed(displayNumber(x));
    if (text.empty()) return {std::isnan(x) ? "nicht definiert" : (x < 0 ? "−∞" : "∞"), kAtom};
    const int precedence = x < 0 ? kSum : kAtom;
    const std::size_t e = text.find('E');
    if (e == std::string::npos) return {minusSign(text), precedence};
    std::string mantissa = text.substr(0, e);
    const std::string power = "10" + superscript(std::stoi(text.substr(e + 1)));
    if (mantissa == "1") return {power, kAtom};
    if (mantissa == "-1") return {"−" + power, kSum};
    return {minusSign(mantissa) + " · " + power, x < 0 ? kSum : kProduct};
}

// "minus 0 Komma 25", "1 Komma 5 mal 10 hoch minus 6": the digits as the field writes
// them, the exponent as the whole number it is.
std::string numberSpoken(double x)
{
    const std::string text = trimmed(displayNumber(x));
    if (text.empty()) return "kein endlicher Wert";
    const std::size_t e = text.find('E');
    const std::string mantissa = text.substr(0, e);
    std::string out;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c == '-')
            out += "minus ";
        else if (c == '.')
            out += (i == 0 || mantissa[i - 1] == '-') ? "0 Komma " : " Komma ";
        else
            out += c;
    }
    if (e == std::string::npos) return out;
    const int exponent = std::stoi(text.substr(e + 1));
    const std::string power =
        "10 hoch " + (exponent < 0 ? "minus " + std::to_string(-exponent) : std::to_string(exponent));
    if (out == "1") return power;
    if (out == "minus 1") return "minus " + power;
    return out + " mal " + power;
}

Printed unitHtml(double factor)
{
    if (const int k = tenPower(factor)) return {"10" + superscript(k), kAtom};
    return printedNumber(factor);
}

std::string italic(std::string_view html)
{
    return "<i>" + std::string(html) + "</i>";
}

// The same symbol twice in a product, as the program computes a square.
bool isSquare(const FormulaNode& n)
{
    if (n.kind != NodeKind::Mul) return false;
    const FormulaNode& a = n.args[0].node();
    const FormulaNode& b = n.args[1].node();
    const bool symbol = a.kind == NodeKind::Operand || a.kind == NodeKind::Constant || a.kind == NodeKind::Named;
    return symbol && a.kind == b.kind && a.symbol.html == b.symbol.html;
}

class Printer {
public:
    // `squares`: a symbol times itself is written as its square, as textbooks do.
    Printer(Mode mode, bool squares) : mode_(mode), squares_(squares) {}

    Printed print(const FormulaNode& n) const
    {
        switch (n.kind) {
        case NodeKind::Number:
            return spoken() ? Printed{numberSpoken(n.value), printedNumber(n.value).precedence}
                            : printedNumber(n.value);
        case NodeKind::Operand:
        case NodeKind::Named:
            if (mode_ == Mode::FilledIn) return printedNumber(n.value);
            return {spoken() ? std::string(n.symbol.spoken) : italic(n.symbol.html)};
        case NodeKind::Constant:
            if (mode_ == Mode::FilledIn) return printedNumber(n.value);
            return {std::string(spoken() ? n.symbol.spoken : n.symbol.html)};
        case NodeKind::Unit:
            if (mode_ == Mode::FilledIn) return unitHtml(n.value);
            if (n.correction != 0) return {spoken() ? std::string(n.symbol.spoken) : italic(n.symbol.html)};
            return {"1", kAtom, true};
        case NodeKind::Add:
            return infix(n, kSum, " + ", "plus");
        case NodeKind::Sub:
            return infix(n, kSum, " − ", "minus");
        case NodeKind::Mul:
            if (squares_ && mode_ != Mode::FilledIn && isSquare(n)) {
                const std::string base = print(n.args[0].node()).text;
                return {spoken() ? base + " hoch 2" : base + "<sup>2</sup>", kPower};
            }
            return infix(n, kProduct, " · ", "mal");
        case NodeKind::Div:
            return infix(n, kProduct, " / ", "durch");
        case NodeKind::Neg: {
            const Printed a = print(n.args[0].node());
            return {(spoken() ? "minus " : "−") + wrap(a, a.precedence <= kSum), kSum};
        }
        case NodeKind::Pow: {
            const Printed base = print(n.args[0].node());
            const Printed exponent = print(n.args[1].node());
            if (spoken())
                return {wrap(base, base.precedence < kAtom) + " hoch " + wrap(exponent, exponent.precedence < kAtom),
                        kPower};
            return {wrap(base, base.precedence < kAtom) + "<sup>" + exponent.text + "</sup>", kPower};
        }
        case NodeKind::Function:
            return call(n);
        }
        return {};
    }

private:
    bool spoken() const { return mode_ == Mode::Spoken; }

    std::string wrap(const Printed& p, bool parentheses) const
    {
        if (!parentheses) return p.text;
        return spoken() ? "Klammer auf " + p.text + " Klammer zu" : "(" + p.text + ")";
    }

    // The right operand keeps its parentheses at equal binding, so that the printed
    // grouping is the computed one.
    Printed infix(const FormulaNode& n, int precedence, const char* html, const char* word) const
    {
        const Printed a = print(n.args[0].node());
        const Printed b = print(n.args[1].node());
        if (mode_ != Mode::FilledIn && (n.kind == NodeKind::Mul || n.kind == NodeKind::Div)) {
            if (b.hidden) return a;
            if (a.hidden && n.kind == NodeKind::Mul) return b;
        }
        const std::string op = spoken() ? std::string(" ") + word + " " : html;
        return {wrap(a, a.precedence < precedence) + op + wrap(b, b.precedence <= precedence), precedence};
    }

    Printed call(const FormulaNode& n) const
    {
        const Printed x = print(n.args[0].node());
        static constexpr const char* html[] = {"√", "ln", "exp", "arctan", "tan", "cot", "", "lg"};
        static constexpr const char* words[] = {
            "Wurzel aus",           "ln von", "e hoch", "arctan von", "tan von", "cot von", "ganzzahliger Teil von",
            "Zehnerlogarithmus von"};
        const auto index = static_cast<std::size_t>(n.function);
        if (spoken()) return {std::string(words[index]) + " " + wrap(x, x.precedence < kAtom), kAtom};
        if (n.function == Function::Floor) return {"⌊" + x.text + "⌋", kAtom};
        if (n.function == Function::Sqrt) return {"√" + wrap(x, x.precedence < kAtom), kAtom};
        return {std::string(html[index]) + "(" + x.text + ")", kAtom};
    }

    Mode mode_;
    bool squares_;
};

// Every node whose operands are all leaves becomes the number it computes.
Expr reduced(const Expr& e)
{
    const FormulaNode& n = e.node();
    if (isLeaf(n)) return e;
    if (std::all_of(n.args.begin(), n.args.end(), [](const Expr& a) { return isLeaf(a.node()); })) return Expr(n.value);
    FormulaNode copy = n;
    for (Expr& a : copy.args)
        a = reduced(a);
    return make(std::move(copy));
}

template <class Visit> void walk(const Expr& e, const Visit& visit)
{
    for (const Expr& a : e.node().args)
        walk(a, visit);
    visit(e);
}

} // namespace

std::string Expr::textbookHtml() const
{
    return Printer(Mode::Symbols, true).print(*node_).text;
}
std::string Expr::groupedHtml() const
{
    return Printer(Mode::Symbols, false).print(*node_).text;
}
std::string Expr::filledInHtml() const
{
    return Printer(Mode::FilledIn, false).print(*node_).text;
}
std::string Expr::spoken() const
{
    return Printer(Mode::Spoken, true).print(*node_).text;
}
std::string Expr::groupedSpoken() const
{
    return Printer(Mode::Spoken, false).print(*node_).text;
}

std::string numberHtml(double x)
{
    return printedNumber(x).text;
}

std::vector<std::string> Expr::stagesHtml() const
{
    Expr e = definition();
    std::vector<std::string> stages{e.filledInHtml()};
    while (!isLeaf(e.node())) {
        e = reduced(e);
        stages.push_back(e.filledInHtml());
    }
    return stages;
}

std::vector<Expr::Quantity> Expr::quantities() const
{
    std::vector<Quantity> out;
    walk(*this, [&out](const Expr& e) {
        const FormulaNode& n = e.node();
        if (n.kind != NodeKind::Operand && n.kind != NodeKind::Constant) return;
        const bool known =
            std::any_of(out.begin(), out.end(), [&n](const Quantity& q) { return q.symbol.html == n.symbol.html; });
        if (!known) out.push_back({n.symbol, n.value, n.kind == NodeKind::Constant});
    });
    return out;
}

std::vector<Expr> Expr::namedParts() const
{
    std::vector<Expr> out;
    walk(definition(), [&out](const Expr& e) {
        if (e.node().kind != NodeKind::Named) return;
        const bool known =
            std::any_of(out.begin(), out.end(), [&e](const Expr& p) { return p.symbol()->html == e.symbol()->html; });
        if (!known) out.push_back(e);
    });
    return out;
}

std::vector<std::string> Expr::unitConversions() const
{
    std::vector<std::string> out;
    walk(*this, [&out](const Expr& e) {
        const FormulaNode& n = e.node();
        if (n.kind != NodeKind::Unit) return;
        const double factor = n.correction != 0 ? n.value / n.correction : n.value;
        std::string line = unitHtml(factor).text + ": " + std::string(n.conversion);
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(std::move(line));
    });
    return out;
}

std::vector<std::string> Expr::corrections() const
{
    std::vector<std::string> out;
    walk(*this, [&out](const Expr& e) {
        const FormulaNode& n = e.node();
        if (n.kind != NodeKind::Unit || n.correction == 0) return;
        std::string number = numberHtml(n.correction);
        if (number.starts_with('.')) number.insert(0, "0"); // a factor in prose: 0.99775
        std::string line = italic(n.symbol.html) + " = " + number + ": " + std::string(n.symbol.meaning);
        if (std::find(out.begin(), out.end(), line) == out.end()) out.push_back(std::move(line));
    });
    return out;
}

} // namespace core
