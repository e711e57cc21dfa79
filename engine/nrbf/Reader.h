#pragma once
// Reads an [MS-NRBF] stream of untrusted bytes into a Graph.
//
// Only the records an object graph of classes, strings and arrays needs are accepted (no
// remoting calls, no member lists without types, no multi-dimensional arrays). The reader
// keeps its own stack instead of recursing, never allocates from a length the remaining
// bytes cannot back, checks every object id and reference, and gives one error for the
// first thing it refuses.
//
// Its budget, for a stream of N bytes: the graph and the reader's own tables take at most
// BUDGET_PER_BYTE * N + BUDGET_BASE bytes of memory (16 per byte and 1 MiB; a real save
// needs about 4 per byte). Every node, slot, class member, table entry and nesting level is
// charged before it is allocated, so a claimed count (an array's length, a class's members,
// an id) fails before memory of its size is taken, and a table's spare room never exceeds
// what the budget has left. Time is linear in N: each byte is read once, class names are
// compared by a number given to each when it is read, and hashed tables use keyed hashes.
// A graph read again gives back memory kept from a larger stream, and a refused stream
// leaves an empty one.
#include <cstddef>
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
    static constexpr std::size_t BUDGET_PER_BYTE = 16;
    static constexpr std::size_t BUDGET_BASE = 1u << 20;
    // Bytes of memory a read of a stream of this size may take.
    static std::size_t Budget(std::size_t streamBytes);

    static ReadResult Read(std::string_view bytes);
    // The same into `graph`, replacing what it held and reusing its storage; the error, or
    // empty. A refused stream leaves the graph empty.
    static std::string Read(std::string_view bytes, Graph& graph);
};

}  // namespace engine::nrbf
