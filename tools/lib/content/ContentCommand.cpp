#include "tools/lib/content/ContentCommand.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/ContentLint.h"
#include "tools/lib/content/TablesJson.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

constexpr const char* USAGE =
    "usage: vellmora-content dump RESOURCES_DIR [--lang CODE]\n"
    "       vellmora-content lint RESOURCES_DIR\n"
    "\n"
    "dump  loads the tables of one language (default vi) from RESOURCES_DIR/text/ through the\n"
    "      game's own loaders and prints them as JSON, with every line the game logged.\n"
    "lint  checks the tables of every language (vi, en) and the character pictures under\n"
    "      RESOURCES_DIR/sprites/; prints FILE:LINE: error|warning: ... (lines count from 1)\n"
    "      and exits 1 when there is an error.\n";

int Dump(const std::filesystem::path& resources, const std::string& language, std::ostream& out, std::ostream& err) {
    TextAssetFolder folder(resources / "text");
    if (!folder.Exists()) {
        err << "vellmora-content: no text folder in " << resources.string() << "\n";
        return 1;
    }
    const bool echo = engine::Log::Echo();
    engine::Log::SetEcho(false);
    std::vector<std::string> log;
    int sink = engine::Log::AddSink([&log](const engine::LogLine& line) { log.push_back(line.text); });
    KingdomTables tables;
    tables.Load(language, folder.Resolver());
    engine::Log::RemoveSink(sink);
    engine::Log::SetEcho(echo);
    // Invalid UTF-8 in a table is shown, not fatal.
    out << TablesJson::Dump(tables, log).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

int Lint(const std::filesystem::path& resources, std::ostream& out) {
    LintFindings findings = ContentLint(resources).Run();
    for (const LintFinding& finding : findings.Sorted()) out << finding.ToString() << "\n";
    const int errors = findings.ErrorCount(), warnings = findings.WarningCount();
    out << errors << (errors == 1 ? " error, " : " errors, ") << warnings << (warnings == 1 ? " warning" : " warnings")
        << "\n";
    return errors > 0 ? 1 : 0;
}

}  // namespace

int ContentCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << USAGE;
        return 0;
    }
    const std::string command = args.empty() ? "" : args[0];
    std::string language = "vi";
    std::vector<std::string> folders;
    bool usable = command == "dump" || command == "lint";
    for (std::size_t i = 1; usable && i < args.size(); ++i) {
        if (args[i] == "--lang" && command == "dump") {
            usable = ++i < args.size();
            if (usable) language = args[i];
        } else {
            folders.push_back(args[i]);
        }
    }
    if (!usable || folders.size() != 1) {
        err << USAGE;
        return 2;
    }
    const std::filesystem::path resources = folders[0];
    std::error_code error;
    if (!std::filesystem::is_directory(resources, error)) {
        err << "vellmora-content: " << resources.string() << " is not a folder\n";
        return 1;
    }
    return command == "dump" ? Dump(resources, language, out, err) : Lint(resources, out);
}
