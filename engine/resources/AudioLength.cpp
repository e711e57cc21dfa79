/*
 * Works out playing time from header fields alone, without decoding any sound. The file is read
 * whole, its extension picks the parser, and each parser returns 0 when its marks or its rate are
 * missing.
 */
#include "engine/resources/AudioLength.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// Reads a little-endian number from its highest byte down: 44 AC 00 00 in hex gives 44100. Callers
// check beforehand that the bytes exist.
std::uint64_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// RIFF/WAVE: the data chunk's size over the byte rate of the fmt chunk.
float WavLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return 0;
    std::uint64_t byteRate = 0, dataSize = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint64_t size = Little(bytes, at + 4, 4);
        if (id == "fmt " && at + 8 + 12 <= bytes.size()) byteRate = Little(bytes, at + 8 + 8, 4);
        if (id == "data") dataSize = size;
        // Chunks are padded to an even length, so a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    // 176400 data bytes at 88200 bytes per second give 2 seconds.
    return byteRate ? static_cast<float>(static_cast<double>(dataSize) / static_cast<double>(byteRate)) : 0;
}

// Ogg Vorbis: the last page's granule position (samples) over the identification header's rate.
float OggLength(const std::string& bytes) {
    const std::size_t id = bytes.find("\x01vorbis");
    if (bytes.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > bytes.size()) return 0;
    // The rate follows the 7-byte mark, a 4-byte version and a 1-byte channel count, hence offset
    // 12.
    const std::uint64_t rate = Little(bytes, id + 12, 4);
    const std::size_t last = bytes.rfind("OggS");
    if (!rate || last == std::string::npos || last + 14 > bytes.size()) return 0;
    const std::uint64_t samples = Little(bytes, last + 6, 8);
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

float ReadAudioLength(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return 0;
    return file.extension() == ".ogg" ? OggLength(*bytes) : WavLength(*bytes);
}

}  // namespace engine
