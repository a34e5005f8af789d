#include "core/explanation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/numberrules.h"

namespace core {
namespace {

std::string collapsedBlanks(std::string_view s)
{
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

const FieldSpec* fieldSpec(const FormDescription& form, int text)
{
    for (const FieldSpec& f : form.fields)
        if (f.text == text) return &f;
    return nullptr;
}

LabelParts labelParts(const FormDescription& form, int text)
{
    const FieldSpec* spec = fieldSpec(form, text);
    return spec ? splitLabel(spec->label) : LabelParts{};
}

std::string withUnit(const LabelParts& parts)
{
    return parts.unit.empty() ? parts.meaning : parts.meaning + " [" + parts.unit + "]";
}

// A field as the prose names it: its label's words, the unit as written in prose
// ("Induktivität [µH]", "Verstärkung [dB]").
std::string fieldName(const FormDescription& form, int text)
{
    return withUnit(labelParts(form, text));
}

// The same for reading out: "Induktivität in µH".
std::string fieldNameSpoken(const FormDescription& form, int text)
{
    const LabelParts parts = labelParts(form, text);
    return parts.unit.empty() ? parts.meaning : parts.meaning + " in " + parts.unit;
}

// Typed text within rich text.
std::string escapedHtml(std::string_view s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

std::string trimmedNumber(double x)
{
    std::string s = displayNumber(x);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

std::string minusSigned(std::string text)
{
    if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
    return text;
}

// The shortest text that reads back as exactly this double.
std::string exactText(double x)
{
    char buffer[40];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    std::string text(buffer, end);
    // as the fields write numbers: no 0 before the point
    if (text.starts_with("0.")) text.erase(0, 1);
    if (text.starts_with("-0.")) text.erase(1, 1);
    return minusSigned(text);
}

std::string italic(std::string_view s)
{
    return "<i>" + std::string(s) + "</i>";
}

// What a symbol is and its unit: its own words where it has them, else its field's label.
LabelParts symbolParts(const FormDescription& form, const Symbol& symbol)
{
    LabelParts parts = symbol.text > 0 ? labelParts(form, symbol.text) : LabelParts{};
    if (!symbol.meaning.empty()) parts.meaning = symbol.meaning;
    if (!symbol.unit.empty()) parts.unit = symbol.unit;
    return parts;
}

// The inputs in the order of the window's fields, then the constants.
std::vector<Expr::Quantity> orderedQuantities(const Expr& formula)
{
    std::vector<Expr::Quantity> quantities = formula.quantities();
    const auto rank = [](const Expr::Quantity& q) { return q.constant ? Fields::kMaxText + 1 : q.symbol.text; };
    std::stable_sort(quantities.begin(), quantities.end(),
                     [&rank](const Expr::Quantity& a, const Expr::Quantity& b) { return rank(a) < rank(b); });
    return quantities;
}

std::vector<std::string> legendOf(const FormDescription& form, const ResultFormula& r, bool withValues)
{
    Symbol result = r.symbol;
    if (result.text == 0) result.text = r.text;
    std::vector<std::string> legend{italic(result.html) + " – " + withUnit(symbolParts(form, result))};
    for (const Expr::Quantity& q : orderedQuantities(r.formula)) {
        if (q.constant) {
            // "ε0 – elektrische Feldkonstante: 8.854188 · 10^−12 F/m"
            const LabelParts parts = symbolParts(form, q.symbol);
            // a unit that starts with a power of ten multiplies: "300 · 10^6 m/s"
            const std::string unit = parts.unit.empty()                                        ? ""
                                     : std::isdigit(static_cast<unsigned char>(parts.unit[0])) ? " · " + parts.unit
                                                                                               : " " + parts.unit;
            legend.push_back(std::string(q.symbol.html) + " – " + parts.meaning + ": " + numberHtml(q.value) + unit);
            continue;
        }
        std::string line = italic(q.symbol.html) + " – " + withUnit(symbolParts(form, q.symbol));
        if (withValues) line += ", hier " + numberHtml(q.value);
        legend.push_back(std::move(line));
    }
    for (const Expr& part : r.formula.namedParts())
        legend.push_back(italic(part.symbol()->html) + " – " + withUnit(symbolParts(form, *part.symbol())));
    return legend;
}

// "<i>f</i> = a", "= b", "= c": a formula filled in and worked out.
std::vector<std::string> workedOut(std::string_view symbolHtml, const Expr& e)
{
    std::vector<std::string> lines;
    for (const std::string& stage : e.stagesHtml())
        lines.push_back((lines.empty() ? italic(symbolHtml) + " = " : std::string("= ")) + stage);
    return lines;
}

// The inputs that the formulas need and that are missing or not greater than 0: those
// of the window's guard, or with `ownInputs` those that each result needs of its own.
std::vector<std::string> missingInputs(const FormDescription& form, const std::vector<ResultFormula>& formulas,
                                       bool ownInputs = false)
{
    std::vector<int> missing;
    for (const ResultFormula& r : formulas) {
        std::vector<Expr::Quantity> quantities = orderedQuantities(r.formula);
        for (const Expr& input : r.alsoNeeds)
            for (const Expr::Quantity& q : input.quantities())
                quantities.push_back(q);
        for (const Expr::Quantity& q : quantities) {
            if (q.constant || q.symbol.text <= 0 || q.value > 0) continue;
            if (q.symbol.needed == Symbol::Needed::No) continue;
            if (q.symbol.needed == Symbol::Needed::ByResult && !ownInputs) continue;
            if (std::find(missing.begin(), missing.end(), q.symbol.text) == missing.end())
                missing.push_back(q.symbol.text);
        }
    }
    // in the order of the window's fields
    std::vector<std::string> labels;
    for (const FieldSpec& f : form.fields)
        if (std::find(missing.begin(), missing.end(), f.text) != missing.end())
            labels.push_back(fieldName(form, f.text));
    return labels;
}

// "A, B und C fehlen oder sind nicht größer als 0."
std::string missingSentence(const std::vector<std::string>& missing)
{
    std::string line;
    for (std::size_t i = 0; i < missing.size(); ++i)
        line += (i == 0 ? "" : (i + 1 == missing.size() ? " und " : ", ")) + missing[i];
    return line +
           (missing.size() == 1 ? " fehlt oder ist nicht größer als 0." : " fehlen oder sind nicht größer als 0.");
}

std::string statusLine(const FormDescription& form, const std::vector<ResultFormula>& formulas, bool pressed)
{
    const std::vector<std::string> missing = missingInputs(form, formulas);
    std::string line = pressed ? "Keine Rechnung: " : "Noch nicht gerechnet: ";
    if (missing.empty())
        return line + (pressed ? "die Eingaben erfüllen die Bedingung des Fensters nicht." : "„Rechnen“ drücken.");
    return line + missingSentence(missing);
}

void fillIn(ExplainedResult& out, const ResultFormula& r)
{
    for (const Expr& part : r.formula.namedParts()) {
        std::vector<std::string> lines = workedOut(part.symbol()->html, part.definition());
        std::string joined;
        for (const std::string& l : lines)
            joined += (joined.empty() ? "" : " ") + l;
        out.parts.push_back(std::move(joined));
    }
    out.calculation = workedOut(r.symbol.html, r.formula);
    std::string shown;
    const bool finite = r.decimals == kUntruncated ? showUntruncated(shown, r.formula.value())
                                                   : showTruncated(shown, r.formula.value(), r.decimals);
    if (!finite) {
        out.cutNote = "Kein endlicher Wert: das Feld behält seinen Text.";
        return;
    }
    out.shown = shown.substr(shown.find_first_not_of(' '));
    out.shownSpoken = Expr(parseField(shown)).spoken();
    if (r.decimals == kUntruncated) return;
    const double value = r.formula.value();
    // The calculation's last line writes 15 digits. Where those round onto a step that
    // the binary value lies just below (24.99999999999999 written as 25), the field shows
    // the step below, and one more line shows the value as the machine holds it.
    const double written = parseField(displayNumber(value));
    if (truncateTo(written, r.decimals) != truncateTo(value, r.decimals))
        out.calculation.push_back("= " + exactText(value) + " – binär knapp " + (value < written ? "unter " : "über ") +
                                  minusSigned(trimmedNumber(written)) + ", daher zeigt das Feld " +
                                  minusSigned(out.shown));
    const std::string places =
        std::to_string(r.decimals) + (r.decimals == 1 ? " Nachkommastelle" : " Nachkommastellen");
    out.cutNote = value < 0 ? "Das Feld schneidet auf " + places +
                                  " ab, zur nächstkleineren Stufe hin, es rundet nicht: ein negativer Wert geht auf "
                                  "die Stufe darunter (" +
                                  minusSigned(trimmedNumber(value)) + " wird " + minusSigned(out.shown) + ")."
                            : "Das Feld schneidet auf " + places + " ab, es rundet nicht.";
}

ExplainedResult explainResult(const FormDescription& form, const ResultFormula& r, bool ran)
{
    ExplainedResult e;
    e.text = r.text;
    e.decimals = r.decimals;
    e.label = fieldName(form, r.text);
    e.labelSpoken = fieldNameSpoken(form, r.text);
    const Expr& textbook = r.textbook ? *r.textbook : r.formula;
    e.formulaHtml = italic(r.symbol.html) + " = " + textbook.textbookHtml();
    e.formulaSpoken = std::string(r.symbol.spoken) + " gleich " + textbook.spoken();
    const std::string grouped = italic(r.symbol.html) + " = " + r.formula.groupedHtml();
    if (grouped != e.formulaHtml) e.groupingHtml = grouped;
    if (r.textbook)
        e.formulaSpoken +=
            ", vom Programm gerechnet als " + std::string(r.symbol.spoken) + " gleich " + r.formula.groupedSpoken();
    for (const Expr& part : r.formula.namedParts()) {
        e.definitions.push_back(italic(part.symbol()->html) + " = " + part.definition().textbookHtml());
        e.formulaSpoken += ", mit " + std::string(part.symbol()->spoken) + " gleich " + part.definition().spoken();
    }
    e.legend = legendOf(form, r, ran);
    const auto cuts = [](const std::string& html) { return html.find("⌊") != std::string::npos; };
    if (cuts(e.formulaHtml) || std::any_of(e.definitions.begin(), e.definitions.end(), cuts))
        e.legend.push_back("⌊ ⌋ – auf die ganze Zahl darunter abgeschnitten, nicht gerundet");
    e.units = r.formula.unitConversions();
    e.corrections = r.formula.corrections();
    e.approximation = r.approximation;
    if (ran) {
        e.accuracy = r.accuracy;
        e.warning = r.warning;
    }
    const std::vector<std::string> ownMissing = ran ? missingInputs(form, {r}, true) : std::vector<std::string>{};
    if (!ownMissing.empty())
        e.status = "Nicht gerechnet: " + missingSentence(ownMissing);
    else if (ran)
        fillIn(e, r);
    return e;
}

// The labels' typewriter spellings of units, as prose writes them.
std::string proseUnit(std::string unit)
{
    if (unit.size() >= 2 && unit[0] == 'u') unit.replace(0, 1, "µ"); // uH, uF: the label's stand-in for µ
    if (unit == "db") return "dB";
    for (const auto& [typed, written] : {std::pair{"qcm", "cm²"}, std::pair{"qmm", "mm²"}})
        if (const std::size_t at = unit.find(typed); at != std::string::npos) unit.replace(at, 3, written);
    return unit;
}

} // namespace

LabelParts splitLabel(std::string_view label)
{
    std::string s = collapsedBlanks(label);
    if (!s.empty() && s.back() == ':') s.pop_back();
    s = collapsedBlanks(s);
    const std::size_t open = s.find('[');
    const std::size_t close = s.find(']', open);
    if (open == std::string::npos || close == std::string::npos) return {s, {}};
    std::string unit = collapsedBlanks(std::string_view(s).substr(open + 1, close - open - 1));
    unit.erase(0, unit.find_first_not_of(' '));
    return {collapsedBlanks(std::string_view(s).substr(0, open)), proseUnit(unit)};
}

std::vector<FieldNote> readingNotes(const FormDescription& form, const Fields& fields)
{
    std::vector<FieldNote> notes;
    for (const FieldSpec& f : form.fields) {
        if (f.role != Role::Input) continue; // a result field is written, never read
        std::string note = readingNote(fields[f.text]);
        if (!note.empty())
            notes.push_back({f.text, fieldName(form, f.text), fieldNameSpoken(form, f.text), std::move(note)});
    }
    return notes;
}

Explanation explain(const FormDescription& form, const Fields& fields, const Module1& reg, bool pressed)
{
    Explanation out;
    if (!form.explain) return out;
    if (pressed) out.notes = readingNotes(form, fields);
    Fields inputFields = fields;
    Module1 inputReg = reg;
    takeOrClear(inputFields, inputReg, form.slotInputs);
    Fields resultFields = inputFields;
    Module1 resultReg = inputReg;
    const bool ran = pressed && form.compute && form.compute(resultFields, resultReg);

    const std::vector<ResultFormula> formulas = form.explain(inputFields, inputReg);
    if (!ran) out.status = statusLine(form, formulas, pressed);
    for (const ResultFormula& r : formulas)
        out.results.push_back(explainResult(form, r, ran));
    return out;
}

namespace {

// Qt breaks a line after a point that starts a number ("exp(." / "345)"): a word
// joiner after every point that stands before a digit without one before it keeps
// the number whole.
std::string unbreakableNumbers(std::string html)
{
    constexpr std::string_view joiner = "\u2060";
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t i = 0; i + 1 < html.size(); ++i)
        if (html[i] == '.' && digit(html[i + 1]) && (i == 0 || !digit(html[i - 1]))) html.insert(i + 1, joiner);
    return html;
}

} // namespace

std::string toHtml(const Explanation& explanation)
{
    std::string html;
    if (!explanation.status.empty()) html += "<p><b>" + explanation.status + "</b></p>";
    for (const FieldNote& n : explanation.notes)
        html += "<p><b>" + n.label + ":</b> " + escapedHtml(n.note) + "</p>";
    for (const ExplainedResult& r : explanation.results)
        if (!r.warning.empty()) html += "<p><b>Achtung, " + r.label + ":</b> " + r.warning + "</p>";
    for (const ExplainedResult& r : explanation.results) {
        html += "<h3>" + r.label + "</h3>";
        html += "<p style=\"font-size: large\">" + r.formulaHtml + "</p>";
        if (!r.definitions.empty()) {
            html += "<p>mit<br>";
            for (const std::string& line : r.definitions)
                html += line + "<br>";
            html += "</p>";
        }
        html += "<p>";
        for (const std::string& line : r.legend)
            html += line + "<br>";
        html += "</p>";
        if (!r.units.empty()) {
            html += "<p>Einheiten:<br>";
            for (const std::string& line : r.units)
                html += line + "<br>";
            html += "</p>";
        }
        if (!r.corrections.empty()) {
            html += "<p>Korrekturen:<br>";
            for (const std::string& line : r.corrections)
                html += line + "<br>";
            html += "</p>";
        }
        if (!r.groupingHtml.empty())
            html += "<p>Das Programm rechnet dieselbe Formel in dieser Gruppierung:<br>" + r.groupingHtml + "</p>";
        if (!r.status.empty()) html += "<p><b>" + r.status + "</b></p>";
        if (!r.calculation.empty()) {
            html += "<p>";
            for (const std::string& line : r.parts)
                html += line + "<br>";
            for (const std::string& line : r.calculation)
                html += line + "<br>";
            html += "</p>";
            if (!r.shown.empty()) html += "<p><b>" + r.label + ": " + r.shown + "</b></p>";
            if (!r.cutNote.empty()) html += "<p>" + r.cutNote + "</p>";
        }
        if (!r.accuracy.empty()) html += "<p>Genauigkeit hier: " + r.accuracy + "</p>";
        if (!r.approximation.empty()) html += "<p><i>" + r.approximation + "</i></p>";
    }
    return unbreakableNumbers(html);
}

std::string toSpeech(const Explanation& explanation)
{
    std::string speech = explanation.status;
    for (const FieldNote& n : explanation.notes) {
        if (!speech.empty()) speech += " ";
        speech += n.labelSpoken + ": " + n.note + (n.note.ends_with('.') ? "" : ".");
    }
    for (const ExplainedResult& r : explanation.results) {
        if (!speech.empty()) speech += " ";
        speech += r.labelSpoken + ": " + r.formulaSpoken + ".";
        if (!r.status.empty()) speech += " " + r.status;
        if (!r.shown.empty()) speech += " Ergebnis " + r.shownSpoken + ".";
        if (!r.warning.empty()) speech += " Achtung: " + r.warning;
        if (!r.accuracy.empty()) speech += " Genauigkeit hier: " + r.accuracy;
    }
    return speech;
}

} // namespace core
