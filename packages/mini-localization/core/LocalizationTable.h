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

    // Rebuilds the table from the language file's bytes (any byte-order mark handled), then
    // applies `onlineXml` when it is not empty. False, with an error logged, when the file is
    // missing or not well-formed (the table is left as it was), or when a fault is met while
    // reading the file or the override (the entries read before it stay).
    bool Load(SystemLanguage language, std::optional<std::string_view> fileBytes, std::string_view onlineXml);

    // Lays `onlineXml` over the present texts; an empty override changes nothing and
    // succeeds. False, with an error logged, at a fault (the entries read before it stay).
    bool ApplyOverride(SystemLanguage language, std::string_view onlineXml);

    // The text of `key`; the key itself when it is empty or the table has none.
    std::string_view GetText(std::string_view key) const;

    const TextMap& Texts() const { return texts_; }
    void Clear() { texts_.clear(); }

private:
    TextMap texts_;
};

}  // namespace Korvane::MiniLocalization
