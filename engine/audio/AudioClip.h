#pragma once
// A sound: mono samples between -1 and 1 at a sample rate, known by its name.

#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 0;
    std::vector<float> samples;

    // Seconds; 0 without a sample rate.
    float Length() const;
    // Why the clip cannot be played (no name, no sample rate), or empty when it can.
    std::string Problem() const;
};

}  // namespace engine
