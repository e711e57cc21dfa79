#pragma once
// Lays a Graph out as an [MS-NRBF] stream the way the platform's reference serializer does
// with its default settings: a header, library records just before the first class that
// needs them, the root object and then every referenced object in the order it was first
// met, class records with member types (a class seen before is named by id), strings inline
// where first used and by reference after, structures inline, runs of nulls collapsed.
//
// The output depends only on the graph, so equal graphs give equal bytes.
#include <string>

#include "engine/nrbf/Graph.h"

namespace engine::nrbf {

class Writer {
public:
    static std::string Write(const Graph& graph);
};

}  // namespace engine::nrbf
