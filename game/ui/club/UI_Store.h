#pragma once
// The Store, so far only what its openers set before they open it: who opened it (its Back
// returns there) and the tab it shows. The screen itself comes with the club screens.

// The screen that opened the Store.
enum class WhichUIShowStore : int { UI_Transfers = 0, UI_TeamManagement = 1, UI_MainMenu = 2, UI_Tranning = 3, UI_Career = 4 };
// The Store's tab.
enum class StoreShowWhich : int { Training = 0, Gold = 1, Points = 2 };

class UI_Store {
public:
    static inline WhichUIShowStore whichCall = WhichUIShowStore::UI_Transfers;
    static inline StoreShowWhich currentWindow = StoreShowWhich::Training;
};
