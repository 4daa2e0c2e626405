/*
 * Turns a footballer's 0..100 attributes into the fractions the match works with, and picks the
 * run time constant from his grade through a table with a fallback.
 */
#include "game/player/PlayerProperty.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<float, 5> kRunTimeConstantByGrade{0.5f, 0.55f, 0.6f, 0.65f, 0.7f};
constexpr float kRunTimeConstantOtherGrades = 0.75f;

// A 0..100 attribute as a fraction; anything that is not a number counts as 0.
float Fraction(float attribute) {
    // An infinite value gives 0 as well, not the upper limit, while a finite 150 is cut to 100 and
    // gives 1.
    if (!std::isfinite(attribute) || attribute < 0.0f) return 0.0f;
    return (attribute > 100.0f ? 100.0f : attribute) / 100.0f;
}

}  // namespace

// The grade is checked at both ends before it indexes the table: 3 gives 0.65, while -1 and 5 give
// 0.75.
PlayerProperty::PlayerProperty(int ID, float _Speed, float _Shoot, float _Defend, float _Pass, float _Power, float _GK,
                               int grade)
    : PlayerID(ID),
      Speed(Fraction(_Speed)),
      Shoot(Fraction(_Shoot)),
      Defend(Fraction(_Defend)),
      Pass(Fraction(_Pass)),
      Power(Fraction(_Power)),
      GK(Fraction(_GK)),
      RunTimeConstant(grade >= 0 && grade < static_cast<int>(kRunTimeConstantByGrade.size())
                          ? kRunTimeConstantByGrade[static_cast<size_t>(grade)]
                          : kRunTimeConstantOtherGrades) {}
