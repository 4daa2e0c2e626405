/*
 * Runs an endless strip of items by moving the list's own object and carrying its children along.
 * A derived list calls Prepare and then CreateItems, since the items are placed from the layout
 * values Prepare computes. MoveRight and MoveLeft only choose the new item and start the
 * cross-fade; OnFrame does the sliding, and EndSlide snaps, recycles and renames. The shown number
 * and the move state in listItemPara are what ties these steps together.
 */
#include "game/ui/framework/SlidingStripList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/ScrollingListItem.h"
#include "game/ui/framework/TeamPictures.h"

namespace {

void MoveX(engine::Transform& transform, float dx) {
    engine::Vector3 at = transform.Position();
    at.x += dx;
    transform.SetPosition(at);
}

}  // namespace

// ItemNumber and IteamSpacing must be set before this. With 32 items of spacing s the strip starts
// at -16s, so MinX is -16s and MaxX is 15s, and slot 16 falls on x = 0.
int SlidingStripList::Prepare(int startIndex) {
    LeftToRightIteamPara& p = listItemPara;
    p.StartPostion = {p.IteamSpacing * static_cast<float>(-p.ItemNumber / 2), 0.0f};
    p.currentShowNumber = std::clamp(startIndex, 0, std::max(p.ItemNumber - 1, 0));
    p.MoveSpeed = kMoveSpeed;
    p.ShowXPos = 0.0f;
    p.MinX = p.StartPostion.x;
    p.MaxX = p.StartPostion.x + p.IteamSpacing * static_cast<float>(p.ItemNumber - 1);
    p.currentMoveState = MoveState::Move_Stop;
    return p.currentShowNumber;
}

// Replaces earlier items. Both arrays are filled with nulls first, so entries stay null when the
// template fails, and the other methods skip them.
void SlidingStripList::CreateItems(std::string_view itemTemplate) {
    const LeftToRightIteamPara& p = listItemPara;
    const int n = p.ItemNumber;
    for (ScrollingListItem* item : uiChooseClubOrCountryItemList)
        if (item != nullptr) engine::Scene::Destroy(&item->Owner());
    uiChooseClubOrCountryItemList.assign(static_cast<size_t>(n), nullptr);
    if (guiTextureGradualChange != nullptr) guiTextureGradualChange->guiTextureArray.assign(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        engine::Object* object = engine::Templates::Instantiate(itemTemplate, &Owner());
        if (object == nullptr) break;
        ScrollingListItem* item = object->Get<ScrollingListItem>();
        if (item == nullptr) continue;
        uiChooseClubOrCountryItemList[static_cast<size_t>(i)] = item;
        item->renderCamera = p.renderCamera;
        engine::ScreenTexture* flag = SetUpItem(*item, i);
        if (guiTextureGradualChange != nullptr) guiTextureGradualChange->guiTextureArray[static_cast<size_t>(i)] = flag;
        // Turns the ring so that the shown item gets slot n / 2, at x = 0. With n = 32 and item 0
        // shown, item 0 gets 48 % 32 = 16 and item 31 gets 79 % 32 = 15, one spacing to the left.
        const int slot = (i + n + n / 2 - p.currentShowNumber) % n;
        engine::Vector3 at = object->GetTransform().Position();
        at.x = p.StartPostion.x + p.IteamSpacing * static_cast<float>(slot);
        object->GetTransform().SetPosition(at);
    }
    if (guiTextureGradualChange != nullptr) guiTextureGradualChange->Show(p.currentShowNumber);
}

void SlidingStripList::ShowName() {
    TeamPictures::ShowName(textCountryOrClubName, listItemPara.chooseWhitch, listItemPara.currentShowNumber);
}

void SlidingStripList::MoveRight() {
    LeftToRightIteamPara& p = listItemPara;
    // The count check also keeps the modulo below from dividing by zero.
    if (p.currentMoveState == MoveState::Move_Right || p.ItemNumber <= 0) return;
    // Adding ItemNumber before subtracting 1 keeps the value from going negative: from 0 it wraps
    // to 31.
    p.currentShowNumber = (p.currentShowNumber + p.ItemNumber - 1) % p.ItemNumber;
    p.currentMoveState = MoveState::Move_Right;
    if (guiTextureGradualChange != nullptr)
        guiTextureGradualChange->ExchangeGUITexture((p.currentShowNumber + 1) % p.ItemNumber, p.currentShowNumber);
}

void SlidingStripList::MoveLeft() {
    LeftToRightIteamPara& p = listItemPara;
    if (p.currentMoveState == MoveState::Move_Left || p.ItemNumber <= 0) return;
    p.currentShowNumber = (p.currentShowNumber + 1) % p.ItemNumber;
    p.currentMoveState = MoveState::Move_Left;
    if (guiTextureGradualChange != nullptr)
        guiTextureGradualChange->ExchangeGUITexture((p.currentShowNumber + p.ItemNumber - 1) % p.ItemNumber,
                                                    p.currentShowNumber);
}

ScrollingListItem* SlidingStripList::ShownItem() const {
    const int shown = listItemPara.currentShowNumber;
    return shown >= 0 && shown < static_cast<int>(uiChooseClubOrCountryItemList.size())
               ? uiChooseClubOrCountryItemList[static_cast<size_t>(shown)]
               : nullptr;
}

// Needs a shown item that is not null; OnFrame checks this before any call that leads here.
float SlidingStripList::ShownX() const { return ShownItem()->GetTransform().Position().x; }

void SlidingStripList::OnFrame() {
    const MoveState state = listItemPara.currentMoveState;
    if (state == MoveState::Move_Stop || ShownItem() == nullptr) return;
    const float step = listItemPara.MoveSpeed * engine::Time::Delta();
    if (state == MoveState::Move_Right) {
        MoveX(GetTransform(), step);
        // A frame's step rarely lands exactly on the target, so the test is for reaching or
        // passing it.
        if (ShownX() >= listItemPara.ShowXPos) EndSlide();
    } else {
        MoveX(GetTransform(), -step);
        if (ShownX() <= listItemPara.ShowXPos) EndSlide();
    }
}

void SlidingStripList::EndSlide() {
    // Takes back the overshoot: an item at 0.04 moves the strip by -0.04. Without it the error
    // would add up over many slides. Recycle comes after, so that it measures the settled
    // positions.
    MoveX(GetTransform(), listItemPara.ShowXPos - ShownX());
    Recycle();
    listItemPara.currentMoveState = MoveState::Move_Stop;
    ShowName();
}

// Moving an item by a whole ring length keeps its place in the order. With 32 items, one that has
// drifted to -18s is past the limit of -17s and goes to 14s, next to the last item at 13s.
void SlidingStripList::Recycle() {
    const LeftToRightIteamPara& p = listItemPara;
    const float ring = p.IteamSpacing * static_cast<float>(p.ItemNumber);
    for (ScrollingListItem* item : uiChooseClubOrCountryItemList) {
        if (item == nullptr) continue;
        engine::Transform& transform = item->GetTransform();
        if (transform.Position().x < p.MinX - p.IteamSpacing) MoveX(transform, ring);
        if (transform.Position().x > p.MaxX + p.IteamSpacing) MoveX(transform, -ring);
    }
}
