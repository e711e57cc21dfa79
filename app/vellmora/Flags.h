#pragma once
// The command line of the game. Each flag is one row of the table in Flags.cpp; add a row (and
// a member here) for a new flag.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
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
    std::optional<double> at;  // seconds of game time
    std::optional<std::string> autoplay;  // the bot's policy: yes, no, random or wise
    std::optional<int> days;              // days the bot plays
    bool newGame = false;                 // the bot starts a new kingdom instead of continuing
};

// The flags, or none with `error` saying what is wrong.
std::optional<Flags> ParseFlags(const std::vector<std::string>& arguments, std::string& error);
std::string FlagsHelp();
