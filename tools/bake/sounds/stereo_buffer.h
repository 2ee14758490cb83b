#pragma once

#include <cstddef>
#include <vector>

namespace plume::bake::sounds {

/// A sound being made: two channels of samples, full scale at 1.
struct StereoBuffer {
    std::vector<double> left;
    std::vector<double> right;

    StereoBuffer() = default;
    explicit StereoBuffer(std::size_t frames) : left(frames), right(frames) {}

    std::size_t Frames() const { return left.size(); }
};

}  // namespace plume::bake::sounds
