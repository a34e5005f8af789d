// Fuzz target of the Formel window's explanation: any window kind, any field texts and
// register. explain(), toHtml() and toSpeech() never fail; for every result field that
// "Rechnen" writes, the value that the calculation's last line shows, cut and written
// by the field's rules, is exactly the field's text; and the notes name exactly the
// input fields whose texts are not read as they stand.
//
// The input is text, one item a line, so that a crash file reads as a reproducer:
//   Form25            the window kind (any other first line picks one by its bytes)
//   Text1=50          a field's text (the fields start with the window's own texts)
//   induk=10          a register slot, stored as the parse rule reads the text
//   offen             explained before any press, as the Formel window shows it then
// One explanation per input, of a press unless "offen" stands in it.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/explanation.h"
#include "core/numberrules.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

using core::Fields;
using core::FormDescription;
using core::Module1;

namespace {

std::string trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// A number as the calculation writes it, read back exactly; false for anything else.
bool readNumber(const std::string& text, double& value)
{
    if (text.empty() || !core::readingNote(text).empty()) return false;
    value = core::parseField(text);
    return true;
}

// The value a calculation line ends on: after its last "=", before a " – " remark;
// a plain number, or a power of ten with or without its mantissa ("2.5 · 10<sup>−7</sup>").
bool lastLineValue(std::string_view line, double& value)
{
    const std::size_t equals = line.rfind('=');
    if (equals != std::string_view::npos) line.remove_prefix(equals + 1);
    if (const std::size_t remark = line.find(" – "); remark != std::string_view::npos) line = line.substr(0, remark);
    std::string s = trimmed(line);
    replaceAll(s, "−", "-");
    const std::size_t power = s.find("10<sup>");
    if (power == std::string::npos) return readNumber(s, value);
    if (!s.ends_with("</sup>")) return false;
    const std::string exponent = s.substr(power + 7, s.size() - power - 7 - 6);
    std::string mantissa = trimmed(std::string_view(s).substr(0, power));
    if (mantissa.empty())
        mantissa = "1";
    else if (mantissa == "-")
        mantissa = "-1";
    else if (mantissa.ends_with(" ·"))
        mantissa = trimmed(std::string_view(mantissa).substr(0, mantissa.size() - 2));
    else
        return false;
    std::string exponentSign = exponent.starts_with('-') ? "" : "+";
    return readNumber(mantissa + "E" + exponentSign + exponent, value);
}

void describe(const FormDescription& form, const Fields& fields, const Module1& reg, bool pressed)
{
    fuzzcheck::context = std::string(form.name) + (pressed ? ", Rechnen:" : ", offen:");
    for (const core::FieldSpec& field : form.fields)
        fuzzcheck::context += "\n  Text" + std::to_string(field.text) + "=[" + fields[field.text] + "]";
    for (const fuzzinput::NamedSlot& q : fuzzinput::kQuantities)
        if (!(reg.*q.slot).empty())
            fuzzcheck::context += "\n  " + std::string(q.name) + "=" + core::displayNumber((reg.*q.slot).value());
}

void checkNotes(const FormDescription& form, const Fields& fields, const core::Explanation& e, bool pressed)
{
    std::size_t expected = 0;
    for (const core::FieldSpec& field : form.fields) {
        const std::string note = core::readingNote(fields[field.text]);
        if (field.role != core::Role::Input || note.empty()) continue;
        FUZZ_CHECK(!pressed || (expected < e.notes.size() && e.notes[expected].text == field.text &&
                                e.notes[expected].note == note && !e.notes[expected].label.empty()));
        ++expected;
    }
    FUZZ_CHECK(e.notes.size() == (pressed ? expected : 0));
}

void checkResults(const FormDescription& form, const Fields& fields, const Module1& reg, const core::Explanation& e)
{
    Fields after = fields;
    Module1 computed = reg;
    const bool ran = core::calculate(form, after, computed);
    FUZZ_CHECK(e.status.empty() == ran);
    for (const core::FieldSpec& field : form.fields) {
        if (field.role != core::Role::Result) continue;
        const auto r = std::find_if(e.results.begin(), e.results.end(),
                                    [&field](const core::ExplainedResult& x) { return x.text == field.text; });
        FUZZ_CHECK(r != e.results.end()); // every result field has its formula
        const std::string& text = after[field.text];
        if (r->shown.empty()) {
            FUZZ_CHECK(text == fields[field.text]); // the calculation did not write it
            continue;
        }
        FUZZ_CHECK(ran && !r->calculation.empty());
        FUZZ_CHECK(r->shown == trimmed(text));
        double last = 0;
        FUZZ_CHECK(lastLineValue(r->calculation.back(), last));
        std::string written;
        FUZZ_CHECK(r->decimals == core::kUntruncated ? core::showUntruncated(written, last)
                                                     : core::showTruncated(written, last, r->decimals));
        FUZZ_CHECK(written == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [form, items] = fuzzinput::read(data, size);
    if (!form || !form->explain) return 0;

    Fields fields;
    for (const core::FieldSpec& field : form->fields)
        fields[field.text] = std::string(field.initialText);
    Module1 reg;
    reg.startUp();
    bool pressed = true;
    fuzzinput::readWindow(items, fields, reg, [](std::string_view, const std::string&) {});
    for (const std::string_view item : items)
        if (item == "offen") pressed = false;
    describe(*form, fields, reg, pressed);

    const core::Explanation e = core::explain(*form, fields, reg, pressed);
    const std::string html = core::toHtml(e);
    const std::string speech = core::toSpeech(e);
    FUZZ_CHECK(!html.empty() && !speech.empty());
    checkNotes(*form, fields, e, pressed);
    if (pressed) checkResults(*form, fields, reg, e);
    return 0;
}
