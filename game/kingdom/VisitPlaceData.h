#pragma once
// A row of the visit-place table. A line too short to hold a place leaves both fields absent.
#include <optional>
#include <string>

struct VisitPlaceData {
    std::optional<std::string> codeName;
    std::optional<std::string> name;
};
