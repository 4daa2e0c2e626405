#pragma once
// A sound: mono samples between -1 and 1 at a sample rate, known by its name. A clip can also be
// deferred: its samples are made the first time they are asked for, so that a sound that is
// costly to make and never heard (the headless backend never asks) costs nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    // How a deferred clip's samples are made, and the samples once made.
    struct Deferral {
        std::size_t sampleCount = 0;
        std::function<std::vector<float>()> make;
        std::once_flag made;
        std::vector<float> samples;
    };

    std::string name;
    int sampleRate = 0;
    std::vector<float> samples;
    // Set for a deferred clip, whose `samples` stay empty: read Samples().
    std::shared_ptr<Deferral> deferral;

    // A clip of `sampleCount` samples that `make` gives when they are first asked for.
    static AudioClip Deferred(std::string name, int sampleRate, std::size_t sampleCount,
                              std::function<std::vector<float>()> make);

    // The samples, made now if the clip is deferred and they are not made yet (safe from any
    // thread; the backend asks on the thread that starts the sound).
    const std::vector<float>& Samples() const;
    // Seconds; 0 without a sample rate.
    float Length() const;
    // Why the clip cannot be played (no name, no sample rate), or empty when it can.
    std::string Problem() const;
};

}  // namespace engine
