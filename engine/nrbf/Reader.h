#pragma once
// Reads an [MS-NRBF] stream of untrusted bytes into a Graph.
//
// Only the records an object graph of classes, strings and arrays needs are accepted (no
// remoting calls, no member lists without types, no multi-dimensional arrays). The reader
// keeps its own stack instead of recursing, never allocates from a length the remaining
// bytes cannot back, checks every object id and reference, and gives one error for the
// first thing it refuses.
#include <string>
#include <string_view>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

struct ReadResult {
    Graph graph;        // views into the bytes that were read
    std::string error;  // empty when the stream was read whole
    bool Ok() const { return error.empty(); }
};

class Reader {
public:
    static ReadResult Read(std::string_view bytes);
    // The same into `graph`, replacing what it held and reusing its storage; the error, or
    // empty. A refused stream leaves the graph in no useful state.
    static std::string Read(std::string_view bytes, Graph& graph);
};

}  // namespace engine::nrbf
