/*
 * Plugs SystemLanguage into the engine's field codec: Read takes either form, while Write puts out
 * the name, so a value given as a number is written back as a name.
 */
#pragma once
// Lets settings and scene files write a language by its name ("Vietnamese") or its number.
#include <string>

#include "engine/scene/FieldCodec.h"
#include "packages/mini-localization/core/SystemLanguage.h"

template <>
struct engine::FieldCodec<Korvane::MiniLocalization::SystemLanguage> {
    using Language = Korvane::MiniLocalization::SystemLanguage;
    static std::string_view TypeName() { return "language"; }
    // `out` is assigned only on success. The string "39" fails, because digits in quotes are
    // looked up as a name.
    static bool Read(const Json& value, Language& out, ReadContext& context) {
        if (value.is_string()) {
            if (auto language = Korvane::MiniLocalization::LanguageFromName(value.get_ref<const std::string&>())) {
                out = *language;
                return true;
            }
        } else if (value.is_number_integer()) {
            // Checked at full width before the cast: narrowed to 32 bits first, 4294967335 would
            // pass as 39.
            const auto number = value.get<long long>();
            if (number >= 0 && number <= static_cast<long long>(Language::Unknown)) {
                out = static_cast<Language>(number);
                return true;
            }
        }
        return context.Fail("expected a language name such as \"Vietnamese\", got " + value.dump());
    }
    static Json Write(const Language& value, WriteContext&) { return Korvane::MiniLocalization::LanguageName(value); }
};
