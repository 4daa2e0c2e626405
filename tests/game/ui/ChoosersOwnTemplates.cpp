/*
 * Unregisters the templates at three chooser paths; the list stays in step with the item classes
 * because each path comes from the class's own constant.
 */
#include "tests/game/ui/ChoosersOwnTemplates.h"

#include "engine/core/Templates.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"
#include "game/ui/screens/UI_SelectTeamsItem.h"

namespace choosers {

void UseTheChoosersOwnTemplates() {
    for (const char* path : {UI_ChooseClubOrCountryAllList::kItemTemplate, UI_ChooseClubOrCountryItem::kTemplate,
                             UI_SelectTeamsItem::kTemplate})
        engine::Templates::Unregister(path);
}

}  // namespace choosers
