// What a window's formulas say about its last calculation: for each result field the
// formula, a legend, the calculation with the window's numbers, the result as the
// field shows it. Worked out on copies of the field texts and the register.
#pragma once

#include <string>
#include <vector>

#include "core/formdescription.h"

namespace core {

struct ExplainedResult {
    int text = 0;
    std::string label;        // the result field as prose names it, "Frequenz [MHz]"
    std::string labelSpoken;  // the same for reading out, "Frequenz in MHz"
    std::string formulaHtml;  // as textbooks print it, "<i>f</i> = 1 / (2 · π · √(<i>L</i> · <i>C</i>))"
    std::string groupingHtml; // the program's own grouping where it differs from that
    std::vector<std::string> definitions; // the intermediate values in symbols, "<i>λ</i> = c / <i>f</i>"
    std::string formulaSpoken;            // "f gleich Wurzel aus …", with the definitions
    std::vector<std::string> legend;      // one line per symbol, its meaning and unit
    std::vector<std::string> units;       // the unit factors and what they convert
    std::vector<std::string> corrections; // factors that correct the result, and what they do
    std::vector<std::string> parts;       // intermediate values, each defined and computed
    std::vector<std::string> calculation; // the formula filled in, then step by step to its value
    std::string shown;                    // the value as the field shows it, trimmed; empty: none
    std::string shownSpoken;              // the same in words
    std::string cutNote;                  // where the field cuts to its decimals
    int decimals = kUntruncated;          // the field's decimals
    std::string approximation;
    std::string accuracy; // "Genauigkeit hier": the reference at the window's numbers
    std::string warning;  // the numbers lie outside the range the approximation was checked over
    std::string status;   // why this result has no numbers although the window computed
};

// An input field whose text the calculation reads other than it stands.
struct FieldNote {
    int text = 0;
    std::string label;       // the field's label as prose writes it, "Induktivität [µH]"
    std::string labelSpoken; // the same read out, "Induktivität in µH"
    std::string note;        // "„4,7“ wird als 4 gelesen – Dezimalpunkt verwenden: 4.7"
};

// The window's input fields whose texts are not read as they stand, in field order.
std::vector<FieldNote> readingNotes(const FormDescription& form, const Fields& fields);

struct Explanation {
    std::string status; // empty when the calculation ran; else why there are no numbers
    // After a press: the inputs that it read other than typed.
    std::vector<FieldNote> notes;
    std::vector<ExplainedResult> results;
};

// `fields` and `reg` as they stood before "Rechnen"; `pressed`: whether "Rechnen" was
// pressed with them. Neither is changed. A form without formulas gives no results.
Explanation explain(const FormDescription& form, const Fields& fields, const Module1& reg, bool pressed);

// The explanation as Qt rich text (no colours: the theme's text on the theme's
// base) and as plain German words for a screen reader.
std::string toHtml(const Explanation& explanation);
std::string toSpeech(const Explanation& explanation);

// A label's meaning and unit as prose writes them: "Induktivität [uH] :" gives
// "Induktivität" and "µH", "Fläche [qcm] :" "Fläche" and "cm²".
struct LabelParts {
    std::string meaning;
    std::string unit;
};
LabelParts splitLabel(std::string_view label);

} // namespace core
