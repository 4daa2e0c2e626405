#pragma once
// A footballer's attributes as the match uses them: each 0..100 attribute as a fraction 0..1, and
// the constant that sizes his sprint stamina by grade.

struct PlayerProperty {
    PlayerProperty() = default;
    // Attributes on the 0..100 scale (limited to it); grades 0 to 4 give RunTimeConstant 0.5 to 0.7,
    // any other grade 0.75.
    PlayerProperty(int ID, float _Speed, float _Shoot, float _Defend, float _Pass, float _Power, float _GK, int grade);

    int PlayerID = 0;
    float Speed = 0.0f;
    float Shoot = 0.0f;
    float Defend = 0.0f;
    float Pass = 0.0f;
    float Power = 0.0f;
    float GK = 0.0f;
    float RunTimeConstant = 0.5f;
};
