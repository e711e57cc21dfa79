/*
 * Reads the command line and runs one of three jobs on a resources folder: print a language's
 * tables as JSON, lint the content, or simulate many reigns. Run checks the arguments first, so a
 * bad command line ends in the usage text before any table is loaded. It then hands the folder to
 * Dump, Lint or Simulate and passes on their exit code: 0 for done, 1 for a missing folder or lint
 * errors, 2 for wrong usage. Reports go to out, while complaints about folders and arguments and
 * the progress bar go to err.
 */
#include "tools/lib/content/ContentCommand.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "game/kingdom/KingdomTables.h"
#include "tools/lib/content/ContentLint.h"
#include "tools/lib/content/ProgressBar.h"
#include "tools/lib/content/Simulation.h"
#include "tools/lib/content/SimulationPicture.h"
#include "tools/lib/content/TablesJson.h"
#include "tools/lib/content/TextAssetFolder.h"

namespace {

constexpr const char* USAGE =
    "usage: vellmora-content dump RESOURCES_DIR [--lang CODE]\n"
    "       vellmora-content lint RESOURCES_DIR\n"
    "       vellmora-content simulate RESOURCES_DIR [--games N] [--policy yes|no|random|wise] [--days D]\n"
    "                                [--lang CODE] [--seed S] [--json] [--svg FILE]\n"
    "\n"
    "dump      loads the tables of one language (default vi) from RESOURCES_DIR/text/ through the\n"
    "          game's own loaders and prints them as JSON, with every line the game logged.\n"
    "lint      checks the tables of every language (vi, en) and the character pictures under\n"
    "          RESOURCES_DIR/sprites/; prints FILE:LINE: error|warning: ... (lines count from 1)\n"
    "          and exits 1 when there is an error.\n"
    "simulate  plays N reigns (default 1000) of up to D days (default 60) through the game's own\n"
    "          rules, by the autoplay's king (default wise), seeds S, S+1, ... (default 1), and\n"
    "          reports how long they last and how they end, the questions, the stories and the\n"
    "          stats by day (--json: as JSON); the picture goes to FILE (default simulation.svg).\n";

int Dump(const std::filesystem::path& resources, const std::string& language, std::ostream& out, std::ostream& err) {
    TextAssetFolder folder(resources / "text");
    if (!folder.Exists()) {
        err << "vellmora-content: no text folder in " << resources.string() << "\n";
        return 1;
    }
    // The caller's echo setting is kept and put back after loading, so a run inside a larger
    // program leaves the log as it found it.
    const bool echo = engine::Log::Echo();
    engine::Log::SetEcho(false);
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it must be removed before this function
    // returns. It is added before Load to catch the lines logged while loading.
    int sink = engine::Log::AddSink([&log](const engine::LogLine& line) { log.push_back(line.text); });
    KingdomTables tables;
    tables.Load(language, folder.Resolver());
    engine::Log::RemoveSink(sink);
    engine::Log::SetEcho(echo);
    // Invalid UTF-8 in a table is shown, not fatal.
    out << TablesJson::Dump(tables, log).dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    return 0;
}

// Warnings are printed and counted but leave the exit code at 0; a single error makes it 1.
int Lint(const std::filesystem::path& resources, std::ostream& out) {
    LintFindings findings = ContentLint(resources).Run();
    for (const LintFinding& finding : findings.Sorted()) out << finding.ToString() << "\n";
    const int errors = findings.ErrorCount(), warnings = findings.WarningCount();
    out << errors << (errors == 1 ? " error, " : " errors, ") << warnings << (warnings == 1 ? " warning" : " warnings")
        << "\n";
    return errors > 0 ? 1 : 0;
}

// The picture is written with or without --json, and both forms of the report are given its path.
int Simulate(const std::filesystem::path& resources, const SimulationOptions& options, bool json,
             const std::string& picture, std::ostream& out, std::ostream& err) {
    TextAssetFolder folder(resources / "text");
    if (!folder.Exists()) {
        err << "vellmora-content: no text folder in " << resources.string() << "\n";
        return 1;
    }
    const bool echo = engine::Log::Echo();
    engine::Log::SetEcho(false);  // the game's notes would drown the report
    KingdomTables tables;
    tables.Load(options.language, folder.Resolver());
    // The bar draws on err, so out carries the report alone and --json output can be piped into
    // another program.
    ProgressBar progress(err);
    const Simulation simulation =
        Simulation::Run(tables, options, [&progress](int done, int total) { progress.Show(done, total); });
    progress.Finish();
    engine::Log::SetEcho(echo);
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // report that names it is printed.
    std::ofstream(picture, std::ios::binary) << SimulationPicture::Svg(simulation);
    if (json) {
        nlohmann::ordered_json report = simulation.Json();
        report["picture"] = picture;
        out << report.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    } else {
        out << simulation.Text(picture);
    }
    return 0;
}

// A whole number flag's value, or nothing when it is not one.
std::optional<long long> WholeNumber(const std::string& text, long long lowest) {
    // stoll throws on text without a number and on one too large for long long; both end as
    // nothing. It also stops quietly at the first odd character: "12x" uses 2 of 3 characters,
    // which the size check turns down.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used != text.size() || value < lowest) return std::nullopt;
        return value;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

int ContentCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help is looked for in the first place only; "dump --help" is an unknown flag and gives the
    // usage on err with exit code 2.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        out << USAGE;
        return 0;
    }
    const std::string command = args.empty() ? "" : args[0];
    std::string language = "vi";
    SimulationOptions simulation;
    bool json = false;
    std::string picture = "simulation.svg";
    std::vector<std::string> folders;
    // Once this turns false the loop ends and the usage is printed. An empty command line starts
    // out false.
    bool usable = command == "dump" || command == "lint" || command == "simulate";
    const bool simulate = command == "simulate";
    for (std::size_t i = 1; usable && i < args.size(); ++i) {
        const std::string& flag = args[i];
        // The simulate flags count as valued for that command alone. "dump --games 5" therefore
        // falls through to the folder branch, where the leading dashes make it unusable.
        const bool valued = flag == "--lang" || (simulate && (flag == "--games" || flag == "--policy" ||
                                                              flag == "--days" || flag == "--seed" || flag == "--svg"));
        // For lint the one flag that can get here is --lang, refused because lint checks all
        // languages anyway.
        if (valued && command == "lint") usable = false;
        if (!usable) break;
        if (!valued) {
            if (simulate && flag == "--json") {
                json = true;
            } else {
                // Whatever doesn't start with two dashes is taken as a folder; how many there are
                // is checked after the loop.
                usable = !flag.starts_with("--");
                folders.push_back(flag);
            }
            continue;
        }
        // Steps on to the value, so the loop's own increment then moves past it. A flag at the
        // very end has no value and is refused.
        usable = ++i < args.size();
        if (!usable) break;
        const std::string& value = args[i];
        if (flag == "--lang") {
            language = value;
        } else if (flag == "--policy") {
            const auto king = AutoplayPolicy::Parse(value);
            usable = king.has_value();
            if (king) simulation.king = *king;
        } else if (flag == "--svg") {
            picture = value;
        } else {
            // A seed may be 0 and use the full long long range. Games and days must lie between 1
            // and INT32_MAX, which keeps the narrowing casts below exact.
            const auto number = WholeNumber(value, flag == "--seed" ? 0 : 1);
            usable = number.has_value() && (flag == "--seed" || *number <= INT32_MAX);
            if (!usable) break;
            if (flag == "--games") simulation.games = static_cast<int>(*number);
            if (flag == "--days") simulation.days = static_cast<std::int32_t>(*number);
            if (flag == "--seed") simulation.seed = static_cast<std::uint64_t>(*number);
        }
    }
    if (!usable || folders.size() != 1) {
        err << USAGE;
        return 2;
    }
    const std::filesystem::path resources = folders[0];
    std::error_code error;
    // The overload with an error code doesn't throw, so a path that can't be examined is reported
    // like one that is no folder.
    if (!std::filesystem::is_directory(resources, error)) {
        err << "vellmora-content: " << resources.string() << " is not a folder\n";
        return 1;
    }
    if (command == "dump") return Dump(resources, language, out, err);
    if (command == "lint") return Lint(resources, out);
    simulation.language = language;
    return Simulate(resources, simulation, json, picture, out, err);
}
