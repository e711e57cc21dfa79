#pragma once
// A text a popup shows together with the way to read it again: a popup holding one writes it
// anew when the language changes. A plain string given instead stays as it was given.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "packages/mini-popup/core/InstantiateData.h"

class LocalizedText {
public:
    LocalizedText() = default;
    LocalizedText(std::string fixed);
    LocalizedText(std::string_view fixed) : LocalizedText(std::string(fixed)) {}
    LocalizedText(const char* fixed) : LocalizedText(std::string(fixed)) {}
    explicit LocalizedText(std::function<std::string()> read) : read_(std::move(read)) {}

    // The text table's text of `key` in the language of the moment.
    static LocalizedText Key(std::string key);
    // The question of the event `eventId` in the tables of the moment (a storyteller's page);
    // `fallback` while the tables lack it.
    static LocalizedText Question(std::string eventId, std::string fallback);

    std::string operator()() const { return read_ ? read_() : std::string(); }

    // Element `index` of a popup's data: a LocalizedText, or a string that stays as it is.
    static LocalizedText FromData(const Korvane::MiniPopup::Core::InstantiateData& data, std::size_t index);

private:
    std::function<std::string()> read_;
};
