#include "engine/animation/AnimationComponent.h"

#include <algorithm>

#include "engine/animation/ClipSets.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SameBits.h"
#include "engine/core/Time.h"

namespace engine::animation {

AnimationComponent::AnimationComponent() {
    player_.SetNodeSource([this] { return FindNodes(); });
}

int AnimationComponent::AddClipSet(std::string_view path) {
    const auto& clips = ClipSets::Get(path);
    return static_cast<int>(std::count_if(clips.begin(), clips.end(), [this](const auto& clip) {
        return player_.AddClip(clip);
    }));
}

void AnimationComponent::OnFrame() {
    player_.Advance(Time::Delta());
    // A node moved by something else since it was put would be put on this frame's pose now.
    nodesDue_ = forDrawingOnly_ && !Application::FramesSeen() && NodesWhereTheyWerePut();
    if (!nodesDue_) PutNodes(false);
}

void AnimationComponent::PlaceNodes() {
    if (!nodesDue_) return;
    nodesDue_ = false;
    PutNodes(false, true);
}

bool AnimationComponent::NodesWhereTheyWerePut() {
    std::vector<NodeObject>& nodes = NodeObjects();
    return std::all_of(nodes.begin(), nodes.end(), WherePut);
}

bool AnimationComponent::WherePut(NodeObject& node) {
    // Not moved since it was seen where it was put, or moved back there.
    const Transform& transform = node.object->GetTransform();
    if (transform.LocalPositionChanges() == node.placedChanges) return true;
    if (!SameBits(transform.LocalPosition(), node.placed)) return false;
    node.placedChanges = transform.LocalPositionChanges();
    return true;
}

NodeHierarchy AnimationComponent::FindNodes() {
    // The nodes moved so far go back to rest, so that their rest places read the same again.
    PutNodes(true);
    NodeHierarchy nodes;
    restPositions_.clear();
    AddNodesBelow(Owner(), NodeHierarchy::kNone, nodes);
    nodeObjectsDue_ = true;
    return nodes;
}

void AnimationComponent::AddNodesBelow(const Object& parent, int parentNode, NodeHierarchy& nodes) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = *parent.Child(i);
        // A name already taken is refused with a warning; what hangs below it hangs below its parent.
        const int node = nodes.Add(child.Name(), parentNode);
        if (node != NodeHierarchy::kNone) restPositions_.push_back(child.GetTransform().LocalPosition());
        AddNodesBelow(child, node == NodeHierarchy::kNone ? parentNode : node, nodes);
    }
}

void AnimationComponent::PutNodes(bool atRest, bool onlyOwnPlaces) {
    // The pose first: sampling it may find the nodes again, and with them these objects.
    const Pose* pose = atRest ? nullptr : &player_.CurrentPose();
    for (NodeObject& found : NodeObjects()) {
        if (onlyOwnPlaces && !WherePut(found)) continue;
        Transform& transform = found.object->GetTransform();
        const Vector3 offset = pose != nullptr ? pose->NodeOffset(found.node) : Vector3::zero();
        transform.SetLocalPosition(restPositions_[found.node] + offset);
        found.placed = transform.LocalPosition();
        found.placedChanges = transform.LocalPositionChanges();
    }
}

std::vector<AnimationComponent::NodeObject>& AnimationComponent::NodeObjects() {
    // The nodes are looked up by name among the live descendants whenever they change, so a node
    // object destroyed or moved elsewhere is simply no longer placed.
    const std::uint64_t version = Owner().SubtreeVersion();
    const int animated = player_.AnimatedNodeCount();
    if (nodeObjectsDue_ || version != nodeObjectsVersion_ || animated != nodeObjectsAnimated_) {
        nodeObjectsDue_ = false;
        nodeObjectsVersion_ = version;
        nodeObjectsAnimated_ = animated;
        nodeObjects_.clear();
        std::vector<bool> found(player_.Nodes().Count(), false);
        AddNodeObjectsBelow(Owner(), found);
    }
    return nodeObjects_;
}

void AnimationComponent::AddNodeObjectsBelow(Object& parent, std::vector<bool>& found) {
    // The first of a name is its node, as when the nodes were found.
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        Object& child = *parent.Child(i);
        const int node = player_.Nodes().Find(child.Name());
        if (node != NodeHierarchy::kNone && !found[node]) {
            found[node] = true;
            if (player_.AnimatesNode(node)) {
                const Transform& transform = child.GetTransform();
                nodeObjects_.push_back({&child, node, transform.LocalPosition(), transform.LocalPositionChanges()});
            }
        }
        AddNodeObjectsBelow(child, found);
    }
}

}  // namespace engine::animation
