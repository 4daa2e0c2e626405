#include "game/ui/host/AndroidZandorInteract.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/host/Host.h"
#include "game/data/GameData.h"

bool AndroidZandorInteract::GetIsTvMode() {
    if (isDebugMode) return false;
    engine::HostServices& host = engine::Host::Services();
    if (!host.HasActivity()) {
        engine::Log::Info("GetIsTvMode():currentActivity==null");
        return false;
    }
    return host.IsTvMode();
}

void AndroidZandorInteract::FlurryTouched(FlurryType flurryType, int para) {
    if (isDebugMode) return;
    engine::HostServices& host = engine::Host::Services();
    if (host.HasActivity()) host.SendAnalyticsEvent(static_cast<int>(flurryType), para);
}

void AndroidZandorInteract::OnCreated() {
    engine::Log::Info("AndroidZandorInteract .Init");
    if (instance != nullptr) {
        engine::Scene::Destroy(&Owner());
    } else {
        instance = this;
        engine::SceneManager::MarkSurvivesSceneLoads(&Owner());
        GameData::IsTVModeGame = [] { return IsTVModeGame; };
    }
    IsTVModeGame = GetIsTvMode();
}

void AndroidZandorInteract::OnDestroyed() {
    if (instance == this) instance = nullptr;
}
