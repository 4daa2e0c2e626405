#pragma once
// The odds of the transfer market: the chance that one offered player is of grade 0 to 4, by
// market stage 1 to 4 (the stage grows with the grade points of the players acquired).

// The grade one offer wants for a draw in [0, 1]: the first grade whose running total of
// chances, summed from grade 0 in single precision, exceeds the draw. A grade whose chance is 0
// at that stage is never wanted; a draw at or beyond the total (a draw of exactly 1, or
// rounding) wants the highest grade that has a chance.
int TransferOfferGrade(float draw, int stage);
