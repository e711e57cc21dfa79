#include "game/kingdom/save/SaveCodec.h"

#include <exception>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "game/kingdom/save/UserDataToGraph.h"

namespace {

// The object graph between a record and its bytes, a few hundred kilobytes for a late game.
// Each thread keeps one from call to call: its tables are reused instead of being handed back
// to the system after every save and faulted in again on the next.
engine::nrbf::Graph& ReusedGraph() {
    thread_local engine::nrbf::Graph graph;
    return graph;
}

}  // namespace

std::string SaveCodec::Encode(const UserData& data) {
    engine::nrbf::Graph& graph = ReusedGraph();
    UserDataToGraph::Build(data, graph);
    return engine::nrbf::Writer::Write(graph);
}

UserDataReadResult SaveCodec::Decode(std::string_view bytes) {
    engine::nrbf::Graph& graph = ReusedGraph();
    // The reader keeps to its budget, but the system may still refuse memory: that is one more
    // file the game cannot use, never a failure that reaches the player.
    try {
        std::string error = engine::nrbf::Reader::Read(bytes, graph);
        if (!error.empty()) return {std::nullopt, "not a readable object stream (" + error + ")"};
        return GraphToUserData::Read(graph);
    } catch (const std::exception& failure) {
        graph = engine::nrbf::Graph();
        return {std::nullopt, std::string("it could not be read (") + failure.what() + ")"};
    }
}
