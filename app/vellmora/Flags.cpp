/*
 * Turns the words of the command line into a Flags value, and a page's query into the same kind of
 * words. One table of rows drives it all: the parser looks up names and checks values with it, the
 * help prints it in order, and the query translation takes its known names from it. Words go
 * through the table one at a time and the first bad one ends the parse; rules between flags are
 * checked after the last word, so the order of flags does not matter. The query translation leaves
 * values unchecked, and they are judged when its result goes through the parser.
 */
#include "Flags.h"

#include <cctype>
#include <charconv>
#include <functional>

namespace {

// A null `argument` also tells the parser not to take the next word, so a row that needs a value
// must name one.
struct FlagRow {
    const char* name;
    const char* argument;  // null for a flag without a value
    const char* help;
    std::function<bool(Flags&, const std::string& value)> apply;  // false: the value is not valid
};

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" parses 12 but fails the end check. Empty text, a leading space or plus sign, and a value
// too large for the type fail too.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A time of the game, never negative.
bool ParseSeconds(const std::string& text, std::optional<double>& out) {
    // `out` is written only on success, so the optional stays empty after a bad value.
    double seconds = 0;
    if (!ParseNumber(text, seconds) || seconds < 0) return false;
    out = seconds;
    return true;
}

// Built on the first call and kept for the whole run, which lets the parser hold a pointer to a
// row. Rows without an argument assign true and return it, so they cannot fail.
const std::vector<FlagRow>& Rows() {
    static const std::vector<FlagRow> rows = {
        {"--help", nullptr, "list the flags", [](Flags& f, const std::string&) { return f.help = true; }},
        {"--version", nullptr, "print the game's version",
         [](Flags& f, const std::string&) { return f.version = true; }},
        {"--debug", nullptr, "the development test keys answer: Space adds 10 people, A sets them to 2",
         [](Flags& f, const std::string&) { return f.debug = true; }},
        {"--headless", nullptr, "no window and no sound; the clock runs in fixed 1/60 s steps",
         [](Flags& f, const std::string&) { return f.headless = true; }},
        {"--quit-after", "SECONDS", "quit with exit code 0 after this much game time",
         [](Flags& f, const std::string& v) { return ParseSeconds(v, f.quitAfter); }},
        {"--data-dir", "DIR", "keep the save and the settings in DIR",
         [](Flags& f, const std::string& v) {
             // Stored before it is checked: a false return makes the parser drop the whole Flags,
             // so the empty path goes no further.
             f.dataDir = v;
             return !v.empty();
         }},
        {"--resources", "DIR", "read the game's resources from DIR",
         [](Flags& f, const std::string& v) {
             f.resources = v;
             return !v.empty();
         }},
        {"--screenshot", "FILE", "draw the screen offscreen at the --at time, write it to FILE as a PNG and quit",
         [](Flags& f, const std::string& v) {
             f.screenshot = v;
             return !v.empty();
         }},
        {"--at", "SECONDS", "the game time of the --screenshot (default 0: the first frame)",
         [](Flags& f, const std::string& v) { return ParseSeconds(v, f.at); }},
        {"--autoplay", "POLICY", "a bot plays through the interface (yes, no, random or wise), printing JSON lines",
         [](Flags& f, const std::string& v) {
             f.autoplay = v;
             return v == "yes" || v == "no" || v == "random" || v == "wise";
         }},
        {"--autoplay-input", "HOW", "how the bot presses controls: taps (the default) or keys",
         [](Flags& f, const std::string& v) {
             f.autoplayInput = v;
             return v == "taps" || v == "keys";
         }},
        {"--think", "SECONDS", "the bot's look at a control before it presses it (default 1; 0 presses at once)",
         [](Flags& f, const std::string& v) { return ParseSeconds(v, f.think); }},
        {"--days", "D", "the bot stops after D days (it stops at a game over in any case)",
         [](Flags& f, const std::string& v) {
             int days = 0;
             if (!ParseNumber(v, days) || days < 1) return false;
             f.days = days;
             return true;
         }},
        {"--new-game", nullptr, "the bot taps New game on the title instead of Continue",
         [](Flags& f, const std::string&) { return f.newGame = true; }},
        {"--watch-ads", nullptr, "the bot accepts every reward offer and watches its advert to the reward",
         [](Flags& f, const std::string&) { return f.watchAds = true; }},
        {"--seed", "N", "seed the random generator with N (a game replays exactly)",
         [](Flags& f, const std::string& v) {
             // Unsigned, so from_chars refuses "-1" instead of wrapping it; 0 is a valid seed.
             std::uint64_t seed = 0;
             if (!ParseNumber(v, seed)) return false;
             f.seed = seed;
             return true;
         }},
    };
    return rows;
}

}  // namespace

std::optional<Flags> ParseFlags(const std::vector<std::string>& arguments, std::string& error) {
    Flags flags;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const FlagRow* row = nullptr;
        // Names are compared whole, so "--seed=5" is an unknown flag and the value must be a word
        // of its own.
        for (const FlagRow& s : Rows())
            if (argument == s.name) row = &s;
        if (!row) {
            error = "unknown flag " + argument;
            return std::nullopt;
        }
        std::string value;
        if (row->argument) {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs " + row->argument;
                return std::nullopt;
            }
            // The next word is the value whatever it looks like: in "--at -1" the -1 is taken here
            // and then refused by the row. The increment keeps the loop from reading it again as a
            // flag.
            value = arguments[++i];
        }
        // Only rows with an argument can fail here, so `row->argument` is not null when the
        // message is built.
        if (!row->apply(flags, value)) {
            error = argument + ": \"" + value + "\" is not a valid " + row->argument;
            return std::nullopt;
        }
    }
    if ((flags.days || flags.newGame) && !flags.autoplay) {
        error = "--days and --new-game need --autoplay";
        return std::nullopt;
    }
    if (flags.watchAds && !flags.autoplay) {
        error = "--watch-ads needs --autoplay";
        return std::nullopt;
    }
    // The input has a default, so an explicit "taps" looks the same as none and passes without a
    // bot. `think` is optional, so even 0 counts as given.
    if ((flags.autoplayInput != "taps" || flags.think) && !flags.autoplay) {
        error = "--autoplay-input and --think need --autoplay";
        return std::nullopt;
    }
    if (flags.at && !flags.screenshot) {
        error = "--at needs --screenshot";
        return std::nullopt;
    }
    // Equal times pass, and a missing --at counts as 0: quitting after 3 with --at 5 is refused,
    // with --at 3 it is not.
    if (flags.screenshot && flags.quitAfter && *flags.quitAfter < flags.at.value_or(0)) {
        error = "--quit-after ends the run before the --at time of the screenshot";
        return std::nullopt;
    }
    return flags;
}

std::string FlagsHelp() {
    std::string text = "usage: vellmora [flags]\n\n";
    for (const FlagRow& s : Rows()) {
        std::string left = std::string("  ") + s.name + (s.argument ? std::string(" ") + s.argument : "");
        // Help texts line up at column 26; a longer left side would still get two spaces before
        // its help. "  --help" is 8 characters and is padded to 26.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + s.help + "\n";
    }
    return text;
}

namespace {

// %XX and + decoded, as a form's query is written.
std::string DecodeQueryPart(std::string_view part) {
    std::string text;
    // A percent sign counts only with two hex digits after it: "%41" becomes "A", while "%4" at
    // the end or "%zz" is copied as it stands.
    for (std::size_t i = 0; i < part.size(); ++i) {
        unsigned value = 0;
        if (part[i] == '+') {
            text += ' ';
        } else if (part[i] == '%' && i + 2 < part.size() &&
                   std::from_chars(part.data() + i + 1, part.data() + i + 3, value, 16).ptr == part.data() + i + 3) {
            text += static_cast<char>(value);
            // With the loop's own increment this passes all three characters of the escape.
            i += 2;
        } else {
            text += part[i];
        }
    }
    return text;
}

// "newGame" becomes "--new-game"; a key already written "new-game" gives the same name. The casts
// matter because isupper and tolower are undefined for negative char values.
std::string FlagNameOf(std::string_view key) {
    std::string name = "--";
    for (char c : key) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            name += '-';
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace

std::vector<std::string> ArgumentsFromQuery(std::string_view query) {
    std::vector<std::string> arguments;
    while (!query.empty()) {
        // find gives npos for the last pair, and the clamps here and below turn that into the end
        // of the text, so the loop finishes. Splitting comes before decoding, so an encoded "%26"
        // stays inside its value.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        query.remove_prefix(std::min(end + 1, query.size()));
        const std::size_t equals = std::min(pair.find('='), pair.size());
        const std::string name = FlagNameOf(DecodeQueryPart(pair.substr(0, equals)));
        const std::string value = equals < pair.size() ? DecodeQueryPart(pair.substr(equals + 1)) : "";
        for (const FlagRow& row : Rows()) {
            if (name != row.name) continue;
            // An empty value is still passed on, so "seed=" is refused by the parser rather than
            // ignored. A flag without a value is left out for anything but the accepted words, as
            // in "newGame=0".
            if (row.argument) {
                arguments.push_back(name);
                arguments.push_back(value);
            } else if (value.empty() || value == "1" || value == "true") {
                arguments.push_back(name);
            }
        }
    }
    return arguments;
}
