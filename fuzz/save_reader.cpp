// The save reader on arbitrary bytes: the object-stream decoder, the mapping to UserData and
// the writer. Whatever reads must write out readable again, and a record read must survive
// a write and a read unchanged. Run with inputs of megabytes and an allocation limit (see
// tools/ci-fuzz.sh), so that bytes which cost far more memory than their size show.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "game/kingdom/save/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    engine::nrbf::ReadResult graph = engine::nrbf::Reader::Read(bytes);
    // What a read keeps stays in its budget (the run's allocation limit catches what it takes
    // on the way).
    if (graph.graph.ReservedBytes() > engine::nrbf::Reader::Budget(size)) std::abort();
    if (graph.Ok() && !engine::nrbf::Reader::Read(engine::nrbf::Writer::Write(graph.graph)).Ok()) std::abort();

    UserDataReadResult save = SaveCodec::Decode(bytes);
    if (!save.data) return 0;
    std::string written = SaveCodec::Encode(*save.data);
    UserDataReadResult again = SaveCodec::Decode(written);
    if (!again.data || !SameUserData(*again.data, *save.data)) std::abort();
    if (SaveCodec::Encode(*again.data) != written) std::abort();
    return 0;
}
