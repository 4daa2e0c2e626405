#pragma once
// A component that pools scene objects made from one template: New activates the next pooled
// object, making a new one from the template (under the pool's own object) when every pooled
// object is in use; ResetAll deactivates them all and starts handing out from the first again.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

class ObjectPoolWithCollectiveReset : public engine::Component {
public:
    // `objectCube` is the resource path of the template the pooled objects are made from.
    explicit ObjectPoolWithCollectiveReset(std::string objectCube) : objectCube(std::move(objectCube)) {}

    // The next pooled object, active; null (with an error line) when the template cannot be made.
    engine::Object* New();
    void ResetAll();

private:
    std::string objectCube;
    std::vector<engine::Object*> m_objectList;
    std::size_t m_nextAvailableIndex = 0;
};
