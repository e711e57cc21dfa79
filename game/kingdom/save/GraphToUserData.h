#pragma once
// Reads the UserData out of a save file's object graph. Classes are known by their type
// names; the platform's collections may have any capacity, ring position, bucket count or
// counter. A member the file lacks keeps its start value; one stored with another type, a
// malformed collection or a root that is no UserData is refused with one message.
#include <optional>
#include <string>

#include "engine/nrbf/Graph.h"
#include "game/kingdom/UserData.h"

struct UserDataReadResult {
    std::optional<UserData> data;
    std::string error;  // why there is no data
};

class GraphToUserData {
public:
    static UserDataReadResult Read(const engine::nrbf::Graph& graph);
};
