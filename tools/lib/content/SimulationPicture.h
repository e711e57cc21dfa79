#pragma once
// The simulation as a picture, for the author who would rather look than read: the reigns by
// length, and each stat's mean by day with a band of one standard deviation either side.
#include <string>

#include "tools/lib/content/Simulation.h"

struct SimulationPicture {
    static std::string Svg(const Simulation& simulation);
};
