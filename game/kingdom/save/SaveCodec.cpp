#include "game/kingdom/save/SaveCodec.h"

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "game/kingdom/save/UserDataToGraph.h"

std::string SaveCodec::Encode(const UserData& data) {
    return engine::nrbf::Writer::Write(UserDataToGraph::Build(data));
}

UserDataReadResult SaveCodec::Decode(std::string_view bytes) {
    engine::nrbf::ReadResult read = engine::nrbf::Reader::Read(bytes);
    if (!read.Ok()) return {std::nullopt, "not a readable object stream (" + read.error + ")"};
    return GraphToUserData::Read(read.graph);
}
