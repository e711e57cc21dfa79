#pragma once
// Lays a UserData out as the object graph the save file holds: the three records, the
// platform's list, queue and map classes with their inner fields, one shared map comparer.
#include "engine/nrbf/Graph.h"
#include "game/kingdom/UserData.h"

class UserDataToGraph {
public:
    // The graph views the strings of `data`, which must outlive it.
    static engine::nrbf::Graph Build(const UserData& data);
    // The same into `graph`, replacing what it held and reusing its storage.
    static void Build(const UserData& data, engine::nrbf::Graph& graph);
};
