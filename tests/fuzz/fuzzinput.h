// Reading the fuzz targets' text inputs: one item a line, the first naming the window
// kind, "name=value" items for fields and register slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/registry.h"
#include "core/formdescription.h"
#include "core/numberrules.h"

namespace fuzzinput {

struct NamedSlot {
    std::string_view name;
    core::Slot core::Module1::*slot;
};

inline constexpr NamedSlot kQuantities[] = {
    {"freq", &core::Module1::freq},
    {"induk", &core::Module1::induk},
    {"kapaz", &core::Module1::kapaz},
    {"antlaenge", &core::Module1::antlaenge},
    {"spullaenge", &core::Module1::spullaenge},
    {"durchm", &core::Module1::durchm},
    {"windg", &core::Module1::windg},
    {"bmass", &core::Module1::bmass},
    {"strahldm", &core::Module1::strahldm},
};

// Every kind built from its description; the hand-made windows have no fields.
inline const std::vector<const core::FormDescription*>& allForms()
{
    static const std::vector<const core::FormDescription*> forms = [] {
        std::vector<const core::FormDescription*> all;
        for (const calculators::WindowKind& kind : calculators::windowKinds())
            if (!kind.handMade) all.push_back(kind.form);
        return all;
    }();
    return forms;
}

// The kind the line names, or one picked by the line's bytes.
inline const core::FormDescription* pickForm(std::string_view line)
{
    const auto& forms = allForms();
    if (forms.empty()) return nullptr;
    for (const core::FormDescription* form : forms)
        if (form->name == line) return form;
    std::size_t hash = 0;
    for (unsigned char c : line)
        hash = hash * 31 + c;
    return forms[hash % forms.size()];
}

inline std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

// The kind that the input's first line picks, and the items on the lines after it;
// no kind for an empty input.
struct Input {
    const core::FormDescription* form = nullptr;
    std::vector<std::string_view> items;
};

inline Input read(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string_view> all = lines(std::string_view(reinterpret_cast<const char*>(data), size));
    if (all.empty()) return {};
    const core::FormDescription* form = pickForm(all.front());
    all.erase(all.begin());
    return {form, all};
}

// "Text7" -> 7; 0 for any other name or a number beyond the window's fields.
inline int textNumber(std::string_view name)
{
    if (name.size() <= 4 || name.substr(0, 4) != "Text") return 0;
    int number = 0;
    for (char c : name.substr(4)) {
        if (c < '0' || c > '9' || number > core::Fields::kMaxText) return 0;
        number = number * 10 + (c - '0');
    }
    return number <= core::Fields::kMaxText ? number : 0;
}

// The window's texts and register of an input: "Text<n>=…" into the field, a slot's
// name into the slot (as the parse rule reads it); every "name=value" item is handed
// to `other` as well.
template <class Other>
inline void readWindow(const std::vector<std::string_view>& items, core::Fields& fields, core::Module1& reg,
                       Other other)
{
    for (const std::string_view item : items) {
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view name = item.substr(0, equals);
        const std::string value(item.substr(equals + 1));
        if (const int number = textNumber(name)) fields[number] = value;
        for (const NamedSlot& q : kQuantities)
            if (q.name == name) (reg.*q.slot).store(core::parseField(value));
        other(name, value);
    }
}

} // namespace fuzzinput
