#pragma once
// One language file (or online override) read as XML: a declaration, then the root element,
// whose child elements are groups of entries. Each entry is an element whose attribute
// `name` is its key and whose text is its value.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace Korvane::MiniLocalization {

class LanguageFile {
public:
    using EntryVisitor = std::function<void(const std::string& key, std::string value)>;

    // The parsed text, or nothing when it is not well-formed XML (logged as an error naming
    // `source`, such as "Vietnamese language file").
    static std::optional<LanguageFile> Parse(std::string_view text, std::string source);

    // Visits every entry in document order with its value cleaned up. At the first structural
    // fault it logs an error and returns false; the entries before the fault were visited.
    bool ForEachEntry(const EntryVisitor& visit) const;

    // The clean-up of an entry's text: "\n" written as two characters becomes a line break,
    // and entities escaped twice (for rich text markup) are resolved once more.
    static std::string CleanValue(std::string value);

    LanguageFile(LanguageFile&&) noexcept;
    LanguageFile& operator=(LanguageFile&&) noexcept;
    ~LanguageFile();

private:
    LanguageFile(std::unique_ptr<pugi::xml_document> document, std::string source);
    void Fault(std::string_view what) const;

    std::unique_ptr<pugi::xml_document> document_;
    std::string source_;
};

}  // namespace Korvane::MiniLocalization
