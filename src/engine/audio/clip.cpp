/*
 * Keeps one table of clips by path, and writes samples out as a 16-bit WAV file. The table stores
 * how to make a sound, not the sound itself. Its map never moves its entries, so a reference from
 * a lookup stays good while other clips are added.
 */
#include "engine/audio/clip.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/static.h"

namespace engine::audio {
namespace {

Static<std::map<std::string, Clip, std::less<>>> clips;

}  // namespace

void Samples::saveWav(const std::filesystem::path& file) const {
    std::ofstream out{file, std::ios::binary};
    const auto put = [&](long value, int bytes) {
        // Low byte first, as WAV wants: a rate of 44100, or 0xAC44, goes out as 44 AC 00 00.
        for (int i = 0; i < bytes; ++i) out.put(char(value >> 8 * i));
    };
    const long size = long(data.size()) * 2;
    out << "RIFF";
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format and 8 of data header make
    // 36.
    put(36 + size, 4);
    out << "WAVEfmt ";
    put(16, 4);  // the size of the format, which follows
    put(1, 2);   // plain PCM
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out << "data";
    put(size, 4);
    for (const std::int16_t sample : data) put(sample, 2);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void Clips::define(Clip clip) {
    Clip& entry = (*clips)[clip.path];
    entry = std::move(clip);
}

bool Clips::isDefined(std::string_view path) {
    return clips->contains(path);
}

const Clip& Clips::at(std::string_view path) {
    const auto found = clips->find(path);
    if (found == clips->end()) throw std::out_of_range(fmt::format("no clip \"{}\"", path));
    return found->second;
}

std::vector<std::string> Clips::paths() {
    std::vector<std::string> all;
    for (const auto& [path, clip] : *clips) all.push_back(path);
    return all;
}

}  // namespace engine::audio
