#include "core/fieldheader.h"

namespace core {

std::string labelWithoutColon(std::string_view label)
{
    std::string out;
    bool blank = false;
    for (const char c : label) {
        if (c == ' ' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    while (!out.empty() && (out.back() == ':' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::string fieldHeader(const FormDescription& form, int text)
{
    for (const FieldSpec& field : form.fields)
        if (field.text == text)
            return field.header.empty() ? labelWithoutColon(field.label) : std::string(field.header);
    return "Text" + std::to_string(text);
}

} // namespace core
