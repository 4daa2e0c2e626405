#pragma once
// The input recorder, a scene component nothing in the game starts: four class-wide lists (input
// records, ball states, integer and floating random draws) that it stores as JSON text under
// four keys of the key-value store and reads back, and hands out one entry at a time. It does
// nothing by itself in any frame, and it leaves committing the store to the main loop.

#include <cstddef>
#include <string>
#include <vector>

#include "game/control/recorder/BallPos.h"
#include "game/control/recorder/InputSaveDataJson.h"
#include "game/match/framework/SolenInstance.h"

class SoccerBall;

class Test : public SolenInstance<Test> {
public:
    static inline const std::string JsonInputTxtName = "JsonInputTxtName";
    static inline const std::string JsonBallTxtName = "JsonBallTxtName";
    static inline const std::string JsonvRangeIntTxtName = "JsonvRangeIntTxtName";
    static inline const std::string JsonvRangeFloatTxtName = "JsonvRangeFloatTxtName";

    static inline std::vector<InputSaveDataJson> testInputJson;
    static inline std::vector<BallPos> testBallJson;
    static inline std::vector<int> testRangeIntJson;
    static inline std::vector<double> testRangeFloatJson;
    static inline std::size_t currentInputListIndex = 0;
    static inline std::size_t currentBallListIndex = 0;
    static inline std::size_t currentRangeIntListIndex = 0;
    static inline std::size_t currentRangeFloatListIndex = 0;

    // Every read starts again from the first entry; the four lists go to the store as JSON.
    static void WriteInputPoolToJson();
    // The four lists are replaced by what the store holds; a text that is not a list of the
    // right kind gives an error line and an empty list. The read places stay.
    static void ResumeInputPool();
    // The next input record; once all are handed out, the last again; with none loaded, a
    // record of cleared flags.
    static InputSaveDataJson GetInputPoolSaveData();
    // Puts the next ball state on the ball; nothing once all are handed out.
    static void GetBallPos(SoccerBall& ball);
    // The next recorded draw; 0 once all are handed out.
    static int GetRangeInt();
    static double GetRangeFloat();
};
