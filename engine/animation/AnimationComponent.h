#pragma once
// Plays animation clips on its object. It owns a clip player whose nodes are the object's
// descendants, by name and in their parent-child order; each frame it advances the player on
// the frame's scaled time (so nothing moves at time scale 0) and puts every node that a clip
// animates at its rest place plus the sampled offset. A node's world position therefore follows
// the clips wherever the object is moved or turned: the object's transform is applied to
// rest + offset as to any child. Screen elements read the sampled properties (tint, alpha,
// inset) from Clips().CurrentPose().
//
// The nodes are found when first needed: at the first frame, or at a call that needs them
// (a mixing node, a freeze) if that comes first. They are found again after the component's
// created callback and after RebindNodes, so a template builder may add the component and its
// clips before it builds the nodes. A node's rest place is its local position when it was found;
// while a clip animates a node, the node's local position belongs to the animation.
//
// A component told to place its nodes for the picture only (PlaceNodesForDrawingOnly) places them
// every frame while anybody looks at the frames (Application::FramesSeen); where nobody does, only
// when something that measures them asks (PlaceNodes). They then stand where they would have stood:
// the pose of the last frame, and a node that something else has moved since that frame keeps
// its place, as it would have.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine::animation {

class AnimationComponent : public Component {
public:
    AnimationComponent();

    // Everything the game does with the clips: play, cross-fade, stop, speed, time, layers,
    // mixing nodes, copies, freezing.
    ClipPlayer& Clips() { return player_; }
    const ClipPlayer& Clips() const { return player_; }

    // Adds every clip of the set at a resource path (see ClipSets), in the order of its file;
    // returns how many were added.
    int AddClipSet(std::string_view path);

    // Finds the nodes again when they are next needed, after descendants were added, removed or
    // renamed. The nodes found before go back to their rest places first.
    void RebindNodes() { player_.RefreshNodes(); }

    void PlaceNodesForDrawingOnly(bool forDrawingOnly) { forDrawingOnly_ = forDrawingOnly; }
    // Puts the nodes where the last frame would have put them, when they are not there yet.
    void PlaceNodes();

protected:
    void OnCreated() override { RebindNodes(); }
    void OnFrame() override;

private:
    // A node, the object that stands for it and the local position it was put at last, with the
    // object's count of position changes when it was seen there.
    struct NodeObject {
        Object* object;
        int node;
        Vector3 placed;
        std::uint64_t placedChanges;
    };

    NodeHierarchy FindNodes();
    void AddNodesBelow(const Object& parent, int parentNode, NodeHierarchy& nodes);
    // Puts the animated nodes at rest + sampled offset, or only at rest; with `onlyOwnPlaces`,
    // only those still where it put them last.
    void PutNodes(bool atRest, bool onlyOwnPlaces = false);
    // Whether every animated node stands where it was put last.
    bool NodesWhereTheyWerePut();
    static bool WherePut(NodeObject& node);
    // The objects of the animated nodes, looked up again when the descendants, the nodes or the
    // clips' tracks have changed.
    std::vector<NodeObject>& NodeObjects();
    void AddNodeObjectsBelow(Object& parent, std::vector<bool>& found);

    ClipPlayer player_;
    std::vector<Vector3> restPositions_;  // per node
    std::vector<NodeObject> nodeObjects_;  // in the order of a depth-first walk
    bool nodeObjectsDue_ = true;
    // What they were found for: the owner's subtree version and the count of animated nodes.
    std::uint64_t nodeObjectsVersion_ = 0;
    int nodeObjectsAnimated_ = 0;
    bool forDrawingOnly_ = false;
    bool nodesDue_ = false;  // placed for the drawing only, and not yet put on the last frame's pose
};

}  // namespace engine::animation
