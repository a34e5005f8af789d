// Fuzz target for the logic of every calculator window kind: register contents and
// field texts in, "Rechnen" and "Übernehmen" applied, properties checked after each.
//
// The input is text, one item a line, so that a crash file reads as a reproducer:
//   Form12              the window kind (any other first line picks one by its bytes)
//   induk=10            a register slot, stored as the parse rule reads the text
//   Text1=4.7k          a field's text (ignored when the window has no such field)
//   Rechnen             press "Rechnen"
//   Übernehmen          press "Übernehmen"
// Without any press in the input, "Rechnen" and then "Übernehmen" are pressed.
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/registry.h"
#include "core/numberrules.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "tests/support/shownumber.h"

using core::Fields;
using core::FormDescription;
using core::Module1;

namespace {

using fuzzinput::kQuantities;
using fuzzinput::NamedSlot;

// Flags, counters and pi: nothing but the main window and the shell writes them.
bool sameShellState(const Module1& a, const Module1& b)
{
    for (int Module1::*counter : core::kCopyCounters)
        if (a.*counter != b.*counter) return false;
    return a.pi.value() == b.pi.value() && a.svarmodus == b.svarmodus && a.antvarmodus == b.antvarmodus &&
           a.beispielzeigt == b.beispielzeigt && a.bannerzeigt == b.bannerzeigt;
}

class Run {
public:
    explicit Run(const FormDescription& form) : form_(form)
    {
        reg_.startUp();
        for (const core::FieldSpec& field : form.fields) {
            own_.insert(field.text);
            fields_[field.text] = std::string(field.initialText);
            if (field.role == core::Role::Result) results_.insert(field.text);
        }
        for (const core::ButtonSpec& button : form.buttons)
            if (button.action == core::Action::TakeOver) hasTakeOver_ = true;
        for (const core::SlotInput& input : form.slotInputs)
            exchanged_.insert(input.text);
    }

    void setSlot(core::Slot Module1::*slot, std::string_view text) { (reg_.*slot).store(core::parseField(text)); }

    void setField(int number, std::string_view text)
    {
        if (own_.count(number)) fields_[number] = std::string(text);
    }

    void compute()
    {
        if (!form_.compute) return;
        describe("Rechnen");
        const Fields before = fields_;
        const Module1 regBefore = reg_;
        const bool passed = core::calculate(form_, fields_, reg_);
        checkWritten(before, regBefore);
        if (!passed) {
            for (int number : results_)
                FUZZ_CHECK(fields_[number] == before[number]); // a failed guard shows nothing
        }
    }

    void takeOver()
    {
        if (!hasTakeOver_) return;
        describe("Übernehmen");
        const Fields before = fields_;
        const Module1 regBefore = reg_;
        core::takeOver(form_, fields_, reg_);
        checkWritten(before, regBefore);
        for (int number : own_)
            if (!exchanged_.count(number)) FUZZ_CHECK(fields_[number] == before[number]); // computes nothing

        describe("Übernehmen, twice");
        const Fields once = fields_;
        core::takeOver(form_, fields_, reg_);
        FUZZ_CHECK(fields_ == once);
        checkRegister();
    }

private:
    void describe(std::string_view action)
    {
        fuzzcheck::context = std::string(form_.name) + ", before " + std::string(action) + ":";
        for (int number : own_)
            fuzzcheck::context += "\n  Text" + std::to_string(number) + "=[" + fields_[number] + "]";
        for (const NamedSlot& q : kQuantities)
            if (!(reg_.*q.slot).empty())
                fuzzcheck::context += "\n  " + std::string(q.name) + "=" + core::displayNumber((reg_.*q.slot).value());
    }

    void checkWritten(const Fields& before, const Module1& regBefore)
    {
        for (int number = 0; number <= Fields::kMaxText; ++number) {
            if (fields_[number] == before[number]) continue;
            FUZZ_CHECK(own_.count(number)); // only the window's own fields
            FUZZ_CHECK(checks::isWrittenText(fields_[number]));
            if (results_.count(number)) FUZZ_CHECK(!fields_[number].empty());
        }
        FUZZ_CHECK(sameShellState(reg_, regBefore));
        checkRegister();
    }

    void checkRegister()
    {
        for (const NamedSlot& q : kQuantities) {
            const core::Slot& slot = reg_.*q.slot;
            FUZZ_CHECK(slot.empty() || std::isfinite(slot.value()));
        }
    }

    const FormDescription& form_;
    Module1 reg_;
    Fields fields_;
    std::set<int> own_, results_, exchanged_;
    bool hasTakeOver_ = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [form, items] = fuzzinput::read(data, size);
    if (!form) return 0;

    Run run(*form);
    bool pressed = false;
    for (const std::string_view item : items) {
        if (item == "Rechnen") {
            run.compute();
            pressed = true;
            continue;
        }
        if (item == "Übernehmen") {
            run.takeOver();
            pressed = true;
            continue;
        }
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = item.substr(0, equals);
        const std::string_view value = item.substr(equals + 1);
        if (const int number = fuzzinput::textNumber(name)) {
            run.setField(number, value);
            continue;
        }
        for (const NamedSlot& q : kQuantities)
            if (q.name == name) run.setSlot(q.slot, value);
    }
    if (!pressed) {
        run.compute();
        run.takeOver();
    }
    return 0;
}
