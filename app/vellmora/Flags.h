#pragma once
// The command line of the game. Each flag is one row of the table in Flags.cpp; add a row (and
// a member here) for a new flag.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Flags {
    bool help = false;
    bool version = false;
    bool debug = false;  // the keyboard test keys answer
    bool headless = false;
    std::optional<double> quitAfter;  // seconds of game time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> resources;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> screenshot;
    std::optional<double> at;             // seconds of game time
    std::optional<std::string> autoplay;  // the bot's policy: yes, no, random or wise
    std::optional<int> days;              // days the bot plays
    bool newGame = false;                 // the bot starts a new kingdom instead of continuing
    bool watchAds = false;                // the bot accepts reward offers and watches their adverts
    std::string autoplayInput = "taps";   // how the bot presses: taps or keys
    std::optional<double> think;          // seconds the bot looks before a press
};

// The flags, or none with `error` saying what is wrong.
std::optional<Flags> ParseFlags(const std::vector<std::string>& arguments, std::string& error);
std::string FlagsHelp();
// A page address's query ("autoplay=wise&seed=5&newGame=1") as the flags it names
// ("--autoplay wise --seed 5 --new-game"): camelCase keys are the flags' names, a flag without
// a value is given by 1 or true; keys that name no flag are left out, as pages carry others.
std::vector<std::string> ArgumentsFromQuery(std::string_view query);
