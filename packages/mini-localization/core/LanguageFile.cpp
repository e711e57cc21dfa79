#include "packages/mini-localization/core/LanguageFile.h"

#include <array>
#include <utility>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "packages/mini-localization/core/Utf8.h"

namespace Korvane::MiniLocalization {
namespace {

// Comments, processing instructions and the declaration are kept as nodes: they count among
// the top-level nodes, and one sitting where an entry belongs is a fault, not nothing.
// Fragment mode keeps text outside the root element, so that it can be refused.
constexpr unsigned PARSE_OPTIONS = pugi::parse_default | pugi::parse_declaration | pugi::parse_comments |
                                   pugi::parse_pi | pugi::parse_doctype | pugi::parse_fragment;

bool IsText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// What the fragment parser lets through that a document may not hold; empty when fine.
std::string DocumentLevelFault(const pugi::xml_document& document) {
    int elements = 0;
    bool first = true;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling(), first = false) {
        if (IsText(node)) return "text outside the root element";
        if (node.type() == pugi::node_declaration && !first) return "an XML declaration after the start";
        if (node.type() == pugi::node_element && ++elements == 2)
            return "a second root element <" + std::string(node.name()) + ">";
    }
    return elements == 0 ? "no root element" : "";
}

std::string_view NodeKind(pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "CDATA";
        case pugi::node_comment: return "a comment";
        case pugi::node_pi: return "a processing instruction";
        default: return "a node that is not an element";
    }
}

// All text inside `node`, in document order. A loop rather than recursion: a deeply nested
// file must not exhaust the stack.
std::string InnerText(pugi::xml_node node) {
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (IsText(current)) text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        while (current != node && !current.next_sibling()) current = current.parent();
        if (current == node) break;
        current = current.next_sibling();
    }
    return text;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string result;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(from, start)) != std::string::npos; start = found + from.size()) {
        result.append(text, start, found - start);
        result += to;
    }
    if (start == 0) return;
    result.append(text, start);
    text = std::move(result);
}

}  // namespace

LanguageFile::LanguageFile(std::unique_ptr<pugi::xml_document> document, std::string source)
    : document_(std::move(document)), source_(std::move(source)) {}
LanguageFile::LanguageFile(LanguageFile&&) noexcept = default;
LanguageFile& LanguageFile::operator=(LanguageFile&&) noexcept = default;
LanguageFile::~LanguageFile() = default;

std::optional<LanguageFile> LanguageFile::Parse(std::string_view bytes, std::string source, Encoding encoding) {
    auto document = std::make_unique<pugi::xml_document>();
    // pugixml reads the mark or the first characters and converts to UTF-8; it passes broken
    // UTF-8 through as it is, which the entries' repair below takes care of.
    pugi::xml_parse_result result =
        document->load_buffer(bytes.data(), bytes.size(), PARSE_OPTIONS,
                              encoding == Encoding::Detect ? pugi::encoding_auto : pugi::encoding_utf8);
    std::string fault = result ? DocumentLevelFault(*document)
                               : std::string(result.description()) + " at byte " + std::to_string(result.offset);
    if (!fault.empty()) {
        engine::Log::Error("[Localization] " + source + " is not well-formed XML: " + fault);
        return std::nullopt;
    }
    return LanguageFile(std::move(document), std::move(source));
}

bool LanguageFile::ForEachEntry(const EntryVisitor& visit) const {
    // Parse made sure there is exactly one; comments and processing instructions around it
    // are allowed at the top level, as the declaration is.
    pugi::xml_node root = document_->find_child([](pugi::xml_node node) { return node.type() == pugi::node_element; });
    // A group that is not an element has no children, so it is passed over by itself.
    for (pugi::xml_node group : root.children()) {
        int position = 0;
        for (pugi::xml_node entry : group.children()) {
            ++position;
            std::string where = " (entry " + std::to_string(position) + " of group <" + group.name() + ">)";
            if (entry.type() != pugi::node_element) {
                Fault(std::string(NodeKind(entry)) + " where an entry belongs" + where);
                return false;
            }
            pugi::xml_attribute name = entry.attribute("name");
            if (!name) {
                Fault("an entry without the attribute name" + where);
                return false;
            }
            visit(Utf8::Valid(name.value()), CleanValue(Utf8::Valid(InnerText(entry))));
        }
    }
    return true;
}

std::string LanguageFile::CleanValue(std::string value) {
    // The order matters: "&#38;lt;" must come out as "&lt;", not "<".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> STEPS = {
        {{"\\n", "\n"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&#38;", "&"}, {"&#39;", "'"}, {"&#34;", "\""}}};
    for (const auto& [from, to] : STEPS) ReplaceAll(value, from, to);
    return value;
}

void LanguageFile::Fault(std::string_view what) const {
    engine::Log::Error("[Localization] " + source_ + ": " + std::string(what));
}

}  // namespace Korvane::MiniLocalization
