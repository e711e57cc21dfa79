#pragma once
// The texts of one language by key: a language file with its online override laid on top.
// The manager owns one and only decides, from the results, whether the language changed.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "packages/mini-localization/core/SystemLanguage.h"

namespace Korvane::MiniLocalization {

class LocalizationTable {
public:
    using TextMap = engine::OrderedMap<std::string>;

    // Rebuilds the table from the language file's bytes (its encoding detected), then applies
    // `onlineXml` when it is not empty. Both are read whole before the table is replaced at
    // once: when the file is missing, not well-formed, or either has a structural fault, the
    // table is left exactly as it was and false is returned with one error logged.
    bool Load(SystemLanguage language, std::optional<std::string_view> fileBytes, std::string_view onlineXml);

    // Lays `onlineXml` over the present texts; an empty override changes nothing and
    // succeeds. All or nothing as Load: a faulty override leaves the table untouched.
    bool ApplyOverride(SystemLanguage language, std::string_view onlineXml);

    // The text of `key`; the key itself when it is empty or the table has none.
    std::string_view GetText(std::string_view key) const;

    const TextMap& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    TextMap texts_;
};

}  // namespace Korvane::MiniLocalization
