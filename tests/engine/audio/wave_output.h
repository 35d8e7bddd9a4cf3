#pragma once
// OpenAL Soft without a sound card: its wave writer mixes in real time into a file instead of a
// device, so a test hears exactly what was played. OpenAL reads its configuration once, at its
// first call, so a test binary calls WaveFile() from a static initialiser, before any test runs.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace audio_test {

// The file OpenAL writes to (overwritten each time a device opens).
inline const std::filesystem::path& WaveFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("velkor_audio_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::filesystem::path config = folder / "alsoft.conf";
        std::ofstream(config) << "[general]\n"
                                 "drivers = wave\n"
                                 "sample-type = int16\n"
                                 "dither = false\n"
                                 "[wave]\n"
                                 "file = "
                              << (folder / "out.wav").string() << "\n";
        ::setenv("ALSOFT_CONF", config.c_str(), 1);
        ::setenv("ALSOFT_DRIVERS", "wave", 1);
        return folder / "out.wav";
    }();
    // The folder goes when the binary ends.
    static const struct Remover {
        ~Remover() {
            std::error_code ignored;
            std::filesystem::remove_all(file.parent_path(), ignored);
        }
    } remover;
    return file;
}

// The loudest channel of each sample frame of a 16-bit wave file, or nothing when the file is
// not one.
inline std::optional<std::vector<int>> ReadWavePeaks(const std::filesystem::path& path,
                                                     int& sampleRate) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                          static_cast<std::uint32_t>(bytes[at + 3]) << 24);
    };
    auto u16 = [&](std::size_t at) {
        return static_cast<unsigned>(bytes[at] | bytes[at + 1] << 8);
    };
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return std::nullopt;
    unsigned channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at),
                             bytes.begin() + static_cast<long>(at) + 4);
        std::size_t size = u32(at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = u16(body + 2);
            sampleRate = static_cast<int>(u32(body + 4));
            bits = u16(body + 14);
        } else if (id == "data") {
            if (channels == 0 || bits != 16) return std::nullopt;
            // A writer that was not closed leaves the size unset: take what is there.
            if (size == 0 || body + size > bytes.size()) size = bytes.size() - body;
            std::vector<int> peaks;
            const std::size_t frame = 2 * channels;
            for (std::size_t f = body; f + frame <= body + size; f += frame) {
                int peak = 0;
                for (unsigned c = 0; c < channels; ++c) {
                    const auto s = static_cast<std::int16_t>(u16(f + 2 * c));
                    peak = std::max(peak, std::abs(int{s}));
                }
                peaks.push_back(peak);
            }
            return peaks;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace audio_test
