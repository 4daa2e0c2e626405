#pragma once
// The random source of the match logic. Every draw is appended to a list of the match's record
// (MatchState::range); while an instant replay plays (the record's isPlayingBack) the draws return
// the recorded values in order, from the read positions the replay set, and draw afresh (appending
// again) once those run out.
// Float and int draws are recorded and replayed independently.
//
// Seeding: an int draw always reseeds the platform generator with the seed it is given, a float
// draw only when the seed is positive. Callers pass TickSeed(), the low 32 bits of the clock's
// ticks; the tick source advances on every call, so consecutive draws differ. An int draw with the
// fixed seed 0 repeats its value on every call.
//
// The lists are recorded only while replays are enabled. The match controller empties them when
// it builds a match (ClearMyRange); a replay reads only within one match. A snapshot keeps the
// list lengths, and starting a replay sets the read positions to them; the replay drops the
// entries no snapshot can reach any more.
//
// A draw outside a logic step or the match's build (from a frame callback) logs a warning: a
// replay would hand it one of the step's recorded draws and shift all later ones.

class MyRange {
public:
    // A value in [min, max], both bounds included.
    static float GetRandomFloat(int seed, float min, float max);
    // An int in [min, max], both bounds included.
    static int GetRandomInt(int seed, int min, int max);
    // Empties both lists and puts both read positions back to 0.
    static void ClearMyRange();

    // The seed callers pass: the low 32 bits of the clock's current ticks.
    static int TickSeed();
};
