/*
 * Works out a sound file's format, channel count, sample rate and length in frames from its bytes,
 * without decoding audio. ReadAudioFile loads the whole file and hands it to ReadAudioFileInfo,
 * which picks the WAV or the Ogg reader by the leading tags. The WAV reader walks the chunks
 * forward and needs the format before the data; the Ogg reader takes the format from the first
 * page and the length from the last usable one. The readers describe only the fault, and
 * ReadAudioFile puts the file name in front.
 */
#include "platform/audio/audio_file_info.h"

#include <cstring>
#include <fstream>
#include <optional>

namespace Platform {
namespace {

// Builds the number byte by byte, low byte first, so the result does not depend on the machine's
// own byte order: 0x44, 0xAC gives 0xAC44 = 44100. None of these three readers checks bounds; the
// caller must have made sure the bytes are there.
uint16_t U16(std::span<const uint8_t> b, size_t at) { return uint16_t(b[at] | (b[at + 1] << 8)); }
uint32_t U32(std::span<const uint8_t> b, size_t at) { return uint32_t(U16(b, at)) | (uint32_t(U16(b, at + 2)) << 16); }
uint64_t U64(std::span<const uint8_t> b, size_t at) { return uint64_t(U32(b, at)) | (uint64_t(U32(b, at + 4)) << 32); }

// False, not an out-of-range read, when fewer bytes remain than the tag has, so callers may probe
// near the end of the file.
bool HasTag(std::span<const uint8_t> b, size_t at, const char* tag) {
    const size_t n = std::strlen(tag);
    return at + n <= b.size() && std::memcmp(b.data() + at, tag, n) == 0;
}

// ---- WAV ---------------------------------------------------------------------------------

constexpr uint16_t WavPcm = 1;
constexpr uint16_t WavFloat = 3;
constexpr uint16_t WavExtensible = 0xFFFE;

bool ReadWav(std::span<const uint8_t> b, AudioFileInfo& info, std::string& error) {
    info.format = AudioFileFormat::Wav;
    bool haveFormat = false;
    uint16_t blockAlign = 0;
    size_t at = 12;
    // Starts at 12, past "RIFF", the size field and "WAVE". Each chunk opens with a 4-byte tag and
    // a 4-byte size, so fewer than 8 bytes left means no further chunk.
    while (at + 8 <= b.size()) {
        const uint32_t size = U32(b, at + 4);
        const size_t body = at + 8;
        if (HasTag(b, at, "fmt ")) {
            // The claimed size and the bytes really present must both cover the 16 bytes read
            // below.
            if (size < 16 || body + 16 > b.size()) {
                error = "WAV 'fmt ' chunk is " + std::to_string(size) + " bytes, expected at least 16";
                return false;
            }
            uint16_t encoding = U16(b, body);
            // The extensible form keeps the real encoding in the first two bytes of its GUID.
            if (encoding == WavExtensible && size >= 40 && body + 26 <= b.size()) encoding = U16(b, body + 24);
            // An extensible chunk too short to hold its GUID keeps the value 0xFFFE and is refused
            // here, reported as encoding 65534.
            if (encoding != WavPcm && encoding != WavFloat) {
                error = "WAV encoding is " + std::to_string(encoding) + ", expected 1 (PCM) or 3 (float)";
                return false;
            }
            info.channels = U16(b, body + 2);
            info.frequency = int(U32(b, body + 4));
            blockAlign = U16(b, body + 12);
            if (info.channels == 0 || info.frequency == 0 || blockAlign == 0) {
                error = "WAV 'fmt ' chunk has channels " + std::to_string(info.channels) + ", sample rate " +
                        std::to_string(info.frequency) + ", block size " + std::to_string(blockAlign) +
                        ", expected each above 0";
                return false;
            }
            haveFormat = true;
        } else if (HasTag(b, at, "data")) {
            // The frame count divides by blockAlign, which is still 0 until a format chunk has
            // been accepted.
            if (!haveFormat) {
                error = "WAV 'data' chunk comes before the 'fmt ' chunk, expected 'fmt ' first";
                return false;
            }
            if (body + size > b.size()) {
                error = "WAV 'data' chunk claims " + std::to_string(size) + " bytes but the file holds " +
                        std::to_string(b.size() - body) + " (truncated file?)";
                return false;
            }
            // A block is one sample for every channel, so 176400 bytes at 4 bytes a block are
            // 44100 frames. An incomplete block at the end is not counted.
            info.frames = size / blockAlign;
            return true;
        }
        // A 5-byte chunk at 12 has its body at 20 and the next chunk at 26, not 25. Chunks with
        // other tags are skipped by this same step.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    error = haveFormat ? "WAV file has no 'data' chunk" : "WAV file has no 'fmt ' chunk";
    return false;
}

// ---- Ogg Vorbis --------------------------------------------------------------------------

struct OggPage {
    size_t start = 0;
    size_t end = 0;  // one past the page's last byte
    uint64_t granule = 0;
    uint32_t serial = 0;
    size_t bodyStart = 0;
};

constexpr size_t OggHeaderSize = 27;

// Returns a page only if it lies wholly inside the file. Byte 26 gives the number of segments, the
// table after it one length byte for each, and their sum is the body size: one segment of 30 bytes
// at offset 0 puts the body at 28 and the end at 58.
std::optional<OggPage> PageAt(std::span<const uint8_t> b, size_t at) {
    if (!HasTag(b, at, "OggS") || at + OggHeaderSize > b.size() || b[at + 4] != 0) return std::nullopt;
    const size_t segments = b[at + 26];
    if (at + OggHeaderSize + segments > b.size()) return std::nullopt;
    size_t bodySize = 0;
    for (size_t i = 0; i < segments; ++i) bodySize += b[at + OggHeaderSize + i];
    OggPage page{at, at + OggHeaderSize + segments + bodySize, U64(b, at + 6), U32(b, at + 14),
                 at + OggHeaderSize + segments};
    if (page.end > b.size()) return std::nullopt;
    return page;
}

bool ReadOggVorbis(std::span<const uint8_t> b, AudioFileInfo& info, std::string& error) {
    info.format = AudioFileFormat::OggVorbis;
    auto first = PageAt(b, 0);
    if (!first) {
        error = "Ogg first page is damaged or cut short";
        return false;
    }
    // The identification header: packet type 1, "vorbis", version, channels, sample rate.
    const size_t id = first->bodyStart;
    // The 16 bytes are 1 for the type, 6 for the name, 4 for the version, 1 for the channels and 4
    // for the rate, hence the offsets 11 and 12 below.
    if (id + 16 > first->end || b[id] != 1 || !HasTag(b, id + 1, "vorbis")) {
        error = "Ogg stream does not start with a Vorbis identification header, expected Ogg Vorbis";
        return false;
    }
    info.channels = b[id + 11];
    info.frequency = int(U32(b, id + 12));
    if (info.channels == 0 || info.frequency == 0) {
        error = "Vorbis header has channels " + std::to_string(info.channels) + " and sample rate " +
                std::to_string(info.frequency) + ", expected both above 0";
        return false;
    }
    // The length is the granule position (the sample count) of the stream's last page.
    for (size_t at = b.size() >= OggHeaderSize ? b.size() - OggHeaderSize : 0;; --at) {
        // Going backwards, the first match is the last whole page of the stream. The serial passes
        // over pages of other streams in the file, and a granule of all ones marks a page on which
        // no packet ends, so it holds no position.
        if (auto page = PageAt(b, at); page && page->serial == first->serial && page->granule != ~uint64_t(0)) {
            info.frames = page->granule;
            return true;
        }
        // The offset is unsigned, so the loop has to stop here, before --at would wrap round.
        if (at == 0) break;
    }
    error = "Ogg stream has no page with a sample position, expected one at the end of the file";
    return false;
}

}  // namespace

bool ReadAudioFileInfo(std::span<const uint8_t> bytes, AudioFileInfo& info, std::string& error) {
    // Clears what an earlier file left in `info`. After a failure it may still hold the fields
    // read before the fault.
    info = AudioFileInfo{};
    if (HasTag(bytes, 0, "RIFF") && HasTag(bytes, 8, "WAVE")) return ReadWav(bytes, info, error);
    if (HasTag(bytes, 0, "OggS")) return ReadOggVorbis(bytes, info, error);
    error = "not a sound file this game reads, expected WAV (RIFF/WAVE) or Ogg Vorbis (OggS)";
    return false;
}

bool ReadAudioFile(const std::filesystem::path& file, std::vector<uint8_t>& bytes, AudioFileInfo& info,
                   std::string& error) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        error = "sound file '" + file.string() + "' is a directory, expected a WAV or Ogg file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open sound file '" + file.string() + "'" +
                (std::filesystem::exists(file, ignored) ? "" : ": no such file");
        return false;
    }
    // In one read: byte by byte, reading the sounds was most of a millisecond of start-up.
    const auto size = std::filesystem::file_size(file, ignored);
    // If the size cannot be had, the read is for 0 bytes and the test of `ignored` below reports
    // the failure.
    bytes.resize(ignored ? 0 : size_t(size));
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    // Keeps only the bytes that arrived, so a file that shrank after its size was taken leaves no
    // zero padding to be parsed.
    bytes.resize(size_t(in.gcount()));
    if (in.bad() || ignored) {
        error = "cannot read sound file '" + file.string() + "'";
        return false;
    }
    std::string detail;
    if (!ReadAudioFileInfo(bytes, info, detail)) {
        error = "sound file '" + file.string() + "': " + detail;
        return false;
    }
    return true;
}

}  // namespace Platform
