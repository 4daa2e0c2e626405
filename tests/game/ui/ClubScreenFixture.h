#pragma once
// The club screens shown through the shell: taps on their elements by the element's picture,
// the back key, the requests they send and the balances in the store.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/ShellFixture.h"

class MyButton;
class UIScreen;
namespace engine {
class TextLabel;
}

class ClubScreenTest : public ShellTest {
protected:
    using Request = std::pair<UI_Manage_Message, UI_Manage_Message>;

    void SetUp() override;
    void TearDown() override;

    // Shows the screen at once (no curtain), its buttons on, and forgets the requests so far.
    void Show(UI_Manage_Message message);
    // A tap on the element's picture: the finger goes down and lifts a frame later, and the
    // screen reads the click a frame after that.
    void Tap(const engine::Object* element);
    void Tap(const MyButton* button);
    void PressBack();
    // A finger down and up in the middle of the screen, on no element; a frame each, then two
    // more for the screen to act on it.
    void TouchTheScreen();
    // Walks the screen's first-visit tutorial: each hint shows its text in turn, the screen's
    // input and `button` off and `shown` not yet stored, and a touch moves on (`beforeTouch` may
    // act first); after the last the flag is stored, input and button are back on and the
    // overlay is asked to hide.
    void WalkTutorial(const std::vector<int>& texts, const UIScreen& screen, const MyButton& button,
                      const std::function<bool()>& shown, const std::function<void(int text)>& beforeTouch = {});
    void SetBalances(int coins, int points);
    std::pair<int, int> Balances() const;
    Request LastRequest() const;
    static std::string Text(const engine::TextLabel* label);

    // A player's initial record: "Player <id>", position `stand`, every attribute at `base` with
    // the ceiling `highest`, and his price; his club and World Cup gains all 0.
    struct PlayerSpec {
        int id;
        int grade = 0;
        int buyType = 0;
        int money = 100;
        int points = 10;
        const char* stand = "CM";
        int base = 60;
        int highest = 80;
    };
    static void StorePlayer(const PlayerSpec& player);
    // Players `first` to `first + count - 1` (grade id mod 5), the pool of the market; the club
    // record (club 0) holds players 100 to 117 in its line-up and on its bench, 118 as its only
    // other player, all stored too. The mode is the league.
    static void StoreClub(int first, int count);
    static bool Active(const engine::Object* object) { return object != nullptr && object->IsActiveInHierarchy(); }

    UI_Manage* screens = nullptr;
};
