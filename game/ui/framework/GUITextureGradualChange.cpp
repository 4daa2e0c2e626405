/*
 * Shows one picture of an array and changes to a neighbour with a disappear clip on the old
 * picture and an appear clip on the new one. Show sets everything at once without clips.
 * ChangeLeft and ChangeRight pick the next index and pass it through MoveTo to ExchangeGUITexture,
 * which does not switch the old picture off.
 */
#include "game/ui/framework/GUITextureGradualChange.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/UIScreen.h"

namespace {

// The clip component is added on first use, and its clip set with it, so later calls do not add
// the set again.
ScreenTextureClips& ClipsOf(engine::ScreenTexture& picture) {
    if (ScreenTextureClips* clips = picture.Owner().Get<ScreenTextureClips>()) return *clips;
    ScreenTextureClips* clips = picture.Owner().Add<ScreenTextureClips>();
    clips->AddClipSet(ScreenTextureClips::kScreenClips);
    return *clips;
}

void PlayFromStart(engine::ScreenTexture& picture, const std::string& clip, float speed) {
    engine::animation::ClipPlayer& player = ClipsOf(picture).Clips();
    player.Stop(clip);
    player.SetSpeed(clip, speed);
    player.Play(clip);
}

}  // namespace

// An index out of range is still stored after the warning, and as no picture matches it, all are
// switched off.
void GUITextureGradualChange::Show(int index) {
    const bool inRange = index >= 0 && index <= LastIndex();
    if (!inRange) engine::Log::Warning("The index is out of array length!");
    currentIndex = index;
    for (int i = 0; i <= LastIndex(); ++i) {
        engine::ScreenTexture* picture = guiTextureArray[static_cast<size_t>(i)];
        if (picture == nullptr) continue;
        picture->SetTint(i == index ? SrcColor : DesColor);
        ScreenPattern::SetActiveWithChildren(picture->Owner(), i == index);
    }
}

// At the first picture it wraps only when isRecyling is set: with LastIndex 3, 0 goes to 3. The
// test for more than one picture keeps a lone one from being exchanged with itself.
int GUITextureGradualChange::ChangeLeft() {
    if (currentIndex > 0)
        MoveTo(currentIndex - 1);
    else if (isRecyling && LastIndex() > 0)
        MoveTo(LastIndex());
    return currentIndex;
}

int GUITextureGradualChange::ChangeRight() {
    if (currentIndex < LastIndex())
        MoveTo(currentIndex + 1);
    else if (isRecyling && LastIndex() > 0)
        MoveTo(0);
    return currentIndex;
}

void GUITextureGradualChange::MoveTo(int index) {
    ExchangeGUITexture(currentIndex, index);
    currentIndex = index;
}

void GUITextureGradualChange::ExchangeGUITexture(int indexBefore, int indexAfter) {
    const auto picture = [this](int index) -> engine::ScreenTexture* {
        return index >= 0 && index <= LastIndex() ? guiTextureArray[static_cast<size_t>(index)] : nullptr;
    };
    engine::ScreenTexture* before = picture(indexBefore);
    engine::ScreenTexture* after = picture(indexAfter);
    if (before != nullptr) PlayFromStart(*before, GUIDisappearAniName, animationDisappearSpeed);
    // The new picture may still be inactive from Show, so it is switched on before its clip
    // starts; otherwise the clip would not be seen.
    if (after != nullptr) ScreenPattern::SetActiveWithChildren(after->Owner(), true);
    if (before != nullptr) before->SetTint(DesColor);
    if (after != nullptr) PlayFromStart(*after, GUIappearAniName, animationAppearSpeed);
}
