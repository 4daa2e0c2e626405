#pragma once
// The lengths of the five recorded lists when a snapshot was taken: the random source's int and
// float draws, the per-step record, and the yes/no and position decisions measured on bodies.
// Restoring the snapshot sets the lists' read positions to them.

struct InputAndRandomInfo {
    int RandomIntIndex = 0;
    int RandomFloatIndex = 0;
    int InputCurrentIndex = 0;
    int BoolDataRelativeToBodyIndex = 0;
    int Vec3DataRelativeToBodyIndex = 0;

    bool operator==(const InputAndRandomInfo&) const = default;
};
