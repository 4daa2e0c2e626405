#pragma once
// How the side in possession last spaced its lines: pushed together toward the front or the back,
// or at their normal gaps. Both sides share one value; the defending side's gaps follow it.

enum class AttackLineStates : int { AttackFrontCompress = 0, AttackNormal = 1, AttackBackCompress = 2 };
