/*
 * Hands the loop one static module; frame commits go to the current store, while quitting closes
 * the owned one.
 */
#include "engine/store/StoreFrameCommit.h"

#include "engine/store/Store.h"

namespace engine {

void StoreFrameCommit::Install() {
    static StoreFrameCommit module;
    EngineModule::Register(module);
}

void StoreFrameCommit::OnFrameEnd() { Store::Current().CommitPending(); }

void StoreFrameCommit::OnQuit() { Store::Close(); }

}  // namespace engine
