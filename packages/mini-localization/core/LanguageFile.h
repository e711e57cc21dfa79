#pragma once
// One language file (or online override) read as XML: an optional declaration, then the root
// element, whose child elements are groups of entries. Each entry is an element whose attribute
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

    // How the bytes are read: a file's encoding is found from its byte-order mark (UTF-8,
    // UTF-16, UTF-32, either byte order) or its first characters, as XML allows; stored text
    // is UTF-8 already.
    enum class Encoding { Detect, Utf8 };

    // The parsed text, or nothing when it is not well-formed XML (logged as an error naming
    // `source`, such as "Vietnamese language file").
    static std::optional<LanguageFile> Parse(std::string_view bytes, std::string source,
                                             Encoding encoding = Encoding::Detect);

    // Visits every entry in document order with its key and value as valid UTF-8, the value
    // cleaned up. At the first structural fault it logs one error and returns false; the
    // entries before the fault were visited, so callers collect into a table of their own.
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
