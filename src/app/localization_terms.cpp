/*
 * Looks texts up by key and puts a value in place of a text's placeholder.
 */
#include "app/localization_terms.h"

#include "engine/core/text.h"

namespace app {

std::string term(std::string_view key) {
    return engine::Localization::translate(key);
}

std::string fill(std::string_view text, std::string_view value) {
    // The first spelling found, in this order, is the only one replaced: a text with both "%1" and
    // "{0}" keeps its "{0}".
    for (const std::string_view placeholder : {"%1", "{0}", "(.)"}) {
        if (text.find(placeholder) != text.npos) {
            return engine::replaceAll(text, placeholder, value);
        }
    }
    return std::string(text);
}

std::string fill(std::string_view text, int value) {
    return fill(text, std::to_string(value));
}

}  // namespace app
