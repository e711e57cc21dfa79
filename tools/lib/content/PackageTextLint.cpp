/*
 * Checks an interface text file for what the package's simple reading of XML relies on, and
 * compares the keys of two languages. Check looks at the raw text first and then at the parsed
 * tree. CompareKeys works in one direction only, so comparing both ways takes a second call with
 * the files exchanged.
 */
#include "tools/lib/content/PackageTextLint.h"

#include <algorithm>
#include <set>

#include <pugixml.hpp>

namespace {

// The named entries of a file, in order, with the line (from 0) each starts on.
std::vector<std::pair<std::string, int>> Entries(std::string_view xml) {
    std::vector<std::pair<std::string, int>> entries;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return entries;
    for (pugi::xml_node group : document.document_element().children())
        for (pugi::xml_node entry : group.children())
            if (entry.type() == pugi::node_element && entry.attribute("name")) {
                // pugixml gives a negative offset when it knows none, which is raised to 0 below.
                const auto offset = static_cast<std::ptrdiff_t>(entry.offset_debug());
                const auto line = std::count(xml.begin(), xml.begin() + std::max<std::ptrdiff_t>(offset, 0), '\n');
                entries.emplace_back(entry.attribute("name").value(), static_cast<int>(line));
            }
    return entries;
}

}  // namespace

void PackageTextLint::Check(std::string_view xml, const std::string& file, LintFindings& out) {
    if (!xml.starts_with("<?xml"))
        out.Error(file, -1,
                  "the file must start with the XML declaration (no byte-order mark): the root is read as "
                  "the second node");
    if (xml.find("<!--") != std::string_view::npos)
        out.Error(file, -1, "a comment is read as a group or an entry: remove it");
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        out.Error(
            file, -1,
            std::string("not well formed: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
        // A failed parse may leave only part of the tree, which would make entries seem to be
        // missing.
        return;
    }
    bool required = false, unnamed = false;
    for (pugi::xml_node group : document.document_element().children()) {
        for (pugi::xml_node entry : group.children()) {
            if (entry.type() != pugi::node_element) continue;
            unnamed = unnamed || !entry.attribute("name");
            // A missing attribute reads as an empty string in pugixml, so an unnamed entry does
            // not match here.
            required = required || entry.attribute("name").value() == REQUIRED_ENTRY;
        }
    }
    if (unnamed) out.Error(file, -1, "an entry has no name");
    if (!required)
        out.Error(file, -1, "entry " + std::string(REQUIRED_ENTRY) + " is missing; the package's boxes ask for it");
}

void PackageTextLint::CompareKeys(std::string_view xml, const std::string& file, std::string_view otherXml,
                                  const std::string& otherLanguage, LintFindings& out) {
    std::set<std::string> others;
    for (auto& [key, line] : Entries(otherXml)) others.insert(key);
    for (const auto& [key, line] : Entries(xml))
        if (!others.contains(key))
            out.Warning(file, line,
                        "entry " + key + " is not in the " + otherLanguage + " file, which shows the key itself");
}
