#pragma once
// One rank of the city's ladder.
#include <string>

struct CityProgressionData {
    std::string cityName;  // already in the player's language
    int minPeople = 0;     // the rank is reached with more people than this
    std::string imgName;   // no rank has a picture yet
};
