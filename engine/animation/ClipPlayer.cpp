/*
 * Plays clips by name and merges the playing ones into a single pose, putting the work off until
 * something needs it. Advance moves the states on and usually just marks a sample as owed; Sample
 * records the playing clips in a held list; blending writes that list into the pose. Calls such as
 * Play, Stop and SetTime take the owed sample before they alter a state, since it must show the
 * clips as the last advance left them. Where nodes, targets or mixing change, the held list has to
 * be blended too, because it still refers to the states and to the present node indices.
 */
#include "engine/animation/ClipPlayer.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "engine/animation/PoseBlender.h"
#include "engine/core/Log.h"

namespace engine::animation {

namespace {

// Each missing name is logged once in the run: the players ask for their clips every step, and a
// missing clip file would otherwise fill the log.
void WarnOfMissingClip(std::string_view name) {
    // The transparent comparator lets a string_view be looked up without building a string, so a
    // repeated miss allocates nothing here.
    static std::set<std::string, std::less<>> warned;
    if (warned.find(name) != warned.end()) return;
    warned.emplace(name);
    Log::Warning("animation: no clip named \"" + std::string(name) + "\"; later uses of it are not logged");
}

}  // namespace

// The counts come from nodes_, which is declared before the other two and so is built first; the
// parameter has been moved from by then.
ClipPlayer::ClipPlayer(NodeHierarchy nodes)
    : nodes_(std::make_unique<NodeHierarchy>(std::move(nodes))),
      animatedNodes_(nodes_->Count(), false),
      pose_(nodes_->Count()) {}

void ClipPlayer::SetNodeSource(NodeSource source) {
    nodeSource_ = std::move(source);
    RefreshNodes();
}

// The owed sample is taken before the nodes are marked due. With an empty source nothing is
// marked, and the player keeps the nodes it has.
void ClipPlayer::RefreshNodes() {
    Settle();
    nodesDue_ = static_cast<bool>(nodeSource_);
}

// The flag drops before the source is called, so a source that calls back into the player does not
// end up here again.
void ClipPlayer::EnsureNodes() {
    if (!nodesDue_) return;
    nodesDue_ = false;
    BindNodes(nodeSource_());
}

// Carries the pose over to new nodes by name: a node at index 2 before and 5 now has its offset
// copied from 2 to 5. The held sample goes in first, while the old indices still hold. The
// hierarchy is assigned in place because the clip states keep a reference to it.
void ClipPlayer::BindNodes(NodeHierarchy nodes) {
    BlendHeldSample();
    std::vector<Vector3> offsets(nodes.Count());
    for (int n = 0; n < nodes.Count(); ++n)
        if (const int old = nodes_->Find(nodes.Name(n)); old != NodeHierarchy::kNone) offsets[n] = pose_.NodeOffset(old);
    *nodes_ = std::move(nodes);
    pose_.SetNodeOffsets(std::move(offsets));
    animatedNodes_.assign(nodes_->Count(), false);
    animatedNodeList_.clear();
    for (const auto& state : states_) {
        // Rebinding comes before noting, since Tracks reads a table that must already have the new
        // node count.
        state->BindNodes();
        NoteAnimatedNodes(*state);
    }
}

// The mark keeps the list free of duplicates: two clips with a track for node 3 add it once.
void ClipPlayer::NoteAnimatedNodes(const ClipState& state) {
    for (int n = 0; n < nodes_->Count(); ++n) {
        if (!state.Tracks(n) || animatedNodes_[n]) continue;
        animatedNodes_[n] = true;
        animatedNodeList_.push_back(n);
    }
}

bool ClipPlayer::AddClip(std::shared_ptr<const Clip> clip) {
    // The name is copied out before the pointer is moved. A null clip passes an empty name, but
    // the other overload tests the pointer first and so gives the right warning.
    std::string name = clip ? clip->name : std::string();
    return AddClip(std::move(clip), std::move(name));
}

bool ClipPlayer::AddClip(std::shared_ptr<const Clip> clip, std::string name) {
    if (!clip) {
        Log::Warning("animation: a missing clip cannot be added");
        return false;
    }
    if (const std::string problem = clip->Problem(); !problem.empty()) {
        Log::Warning("animation: clip not added: " + problem);
        return false;
    }
    if (name.empty()) {
        Log::Warning("animation: a clip cannot be added without a name");
        return false;
    }
    if (HasClip(name)) {
        Log::Warning("animation: the player already has a clip named \"" + name + "\"");
        return false;
    }
    // The new clip may add property slots and animated nodes, so the held sample is blended while
    // the targets are still those it was taken for.
    BringPoseUpToDate();
    auto state = std::make_unique<ClipState>(std::move(clip), name, *nodes_, pose_);
    // Read before the state joins the list, so the third clip gets 2. Activate sorts by this
    // number.
    state->order_ = states_.size();
    NoteAnimatedNodes(*state);
    // The map holds plain pointers. They stay valid as states_ grows, because the states live on
    // the heap and are not removed.
    byName_.emplace(std::move(name), state.get());
    states_.push_back(std::move(state));
    // A clip appears at most once in each of these lists, so room for every clip means that
    // filling them later does not reallocate.
    active_.reserve(states_.size());
    playing_.reserve(states_.size());
    heldSample_.reserve(states_.size());
    finished_.reserve(states_.size());
    return true;
}

// The copy shares the clip's keyframes and gets a fresh ClipState; a missing source has already
// been warned about when this returns false.
bool ClipPlayer::AddClipCopy(std::string_view source, std::string name) {
    const ClipState* original = FindOrWarn(source);
    return original && AddClip(original->Definition(), std::move(name));
}

ClipState* ClipPlayer::Find(std::string_view name) {
    return const_cast<ClipState*>(std::as_const(*this).Find(name));
}

const ClipState* ClipPlayer::Find(std::string_view name) const {
    // The game asks for the same few clips step after step: those found last are tried first.
    for (const ClipState* recent : recentlyFound_)
        if (recent != nullptr && recent->Name() == name) return recent;
    const auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    // The four slots are overwritten in turn, 0, 1, 2, 3 and 0 again, and only by a lookup that
    // missed them. Names that are not found take no slot. Even a const lookup writes here.
    recentlyFound_[nextRecent_] = it->second;
    nextRecent_ = (nextRecent_ + 1) % recentlyFound_.size();
    return it->second;
}

ClipState* ClipPlayer::FindOrWarn(std::string_view name) {
    return const_cast<ClipState*>(std::as_const(*this).FindOrWarn(name));
}

const ClipState* ClipPlayer::FindOrWarn(std::string_view name) const {
    const ClipState* state = Find(name);
    if (!state) WarnOfMissingClip(name);
    return state;
}

template <class Value>
Value ClipPlayer::Read(std::string_view clip, Value (ClipState::*get)() const) const {
    const ClipState* state = FindOrWarn(clip);
    return state ? (state->*get)() : Value{};
}

template <class Value>
bool ClipPlayer::Change(std::string_view clip, void (ClipState::*set)(Value), Value value) {
    ClipState* state = FindOrWarn(clip);
    if (state) {
        Settle();
        (state->*set)(value);
    }
    return state != nullptr;
}

float ClipPlayer::Speed(std::string_view clip) const { return Read(clip, &ClipState::Speed); }
bool ClipPlayer::SetSpeed(std::string_view clip, float speed) {
    // The speed moves the clips on at the next advance; the pose due now does not read it.
    ClipState* state = FindOrWarn(clip);
    if (state) state->SetSpeed(speed);
    return state != nullptr;
}
float ClipPlayer::Time(std::string_view clip) const { return Read(clip, &ClipState::Time); }
bool ClipPlayer::SetTime(std::string_view clip, float time) { return Change(clip, &ClipState::SetTime, time); }
float ClipPlayer::NormalizedTime(std::string_view clip) const { return Read(clip, &ClipState::NormalizedTime); }
bool ClipPlayer::SetNormalizedTime(std::string_view clip, float fraction) {
    return Change(clip, &ClipState::SetNormalizedTime, fraction);
}
float ClipPlayer::Length(std::string_view clip) const { return Read(clip, &ClipState::Length); }
float ClipPlayer::Weight(std::string_view clip) const { return Read(clip, &ClipState::Weight); }
bool ClipPlayer::SetWeight(std::string_view clip, float weight) { return Change(clip, &ClipState::SetWeight, weight); }
int ClipPlayer::Layer(std::string_view clip) const { return Read(clip, &ClipState::Layer); }
bool ClipPlayer::SetLayer(std::string_view clip, int layer) { return Change(clip, &ClipState::SetLayer, layer); }
bool ClipPlayer::SetWrap(std::string_view clip, WrapMode wrap) { return Change(clip, &ClipState::SetWrap, wrap); }

bool ClipPlayer::AddMixingNode(std::string_view clip, std::string_view node, bool includeChildren) {
    ClipState* state = FindOrWarn(clip);
    if (!state) return false;
    // The held sample must be blended under the old coverage. The nodes are then asked for
    // explicitly, because settling does so only when a sample was owed, and the name has to be
    // looked up among the current ones.
    BringPoseUpToDate();
    EnsureNodes();
    return state->AddMixingNode(node, includeChildren);
}

// Activate only lists the clip; Start must follow before Active next prunes the list, or the clip
// would be dropped as stopped. A clip already playing keeps its time and goes to full weight.
bool ClipPlayer::Play(std::string_view name, PlayMode mode) {
    ClipState* state = FindOrWarn(name);
    if (!state) return false;
    Settle();
    SettleOthers(*state, mode, 0.0f);
    Activate(*state);
    state->Start();
    return true;
}

bool ClipPlayer::PlayDefault() {
    if (states_.empty()) return false;
    return Play(states_.front()->Name());
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    // FadeTo divides by the length, so zero and negative lengths must not get past this line.
    if (fadeLength <= 0.0f) return Play(name, mode);
    ClipState* state = FindOrWarn(name);
    if (!state) return false;
    Settle();
    SettleOthers(*state, mode, fadeLength);
    Activate(*state);
    state->FadeIn(fadeLength);
    return true;
}

// Clips fading out share the length of the fade in, whatever their weight: one at 0.4 over 0.5 s
// loses 0.8 per second and reaches 0 as the chosen clip reaches 1.
void ClipPlayer::SettleOthers(const ClipState& chosen, PlayMode mode, float fadeLength) {
    for (const auto& other : states_) {
        if (other.get() == &chosen || !other->IsPlaying()) continue;
        if (mode == PlayMode::StopSameLayer && other->Layer() != chosen.Layer()) continue;
        if (fadeLength > 0.0f)
            other->FadeTo(0.0f, fadeLength);
        else
            other->Halt();
    }
}

bool ClipPlayer::Stop(std::string_view name) {
    ClipState* state = FindOrWarn(name);
    if (state) {
        Settle();
        state->Halt();
    }
    return state != nullptr;
}

// Stopped clips are halted as well, which discards a time set on them in advance.
void ClipPlayer::StopAll() {
    Settle();
    for (const auto& state : states_) state->Halt();
}

// Looks the name up without the warning, so asking about a clip the player lacks logs nothing.
bool ClipPlayer::IsPlaying(std::string_view name) const {
    const ClipState* state = Find(name);
    return state && state->IsPlaying();
}

bool ClipPlayer::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->IsPlaying(); });
}

// The time is set after StopAll, which would rewind it. Sample copies time and weight into the
// held list, so the final Halt does not disturb the frozen pose.
bool ClipPlayer::FreezeAt(std::string_view name, float time) {
    ClipState* state = FindOrWarn(name);
    StopAll();
    if (state) {
        state->SetTime(time);
        Activate(*state);
        state->Start();
        Sample();
        state->Halt();
    }
    return state != nullptr;
}

void ClipPlayer::Advance(float dt) {
    // While no clip's weight comes to 0, the next pose writes every target the due one would, over
    // it (a clip with weight covers its targets); a clip that fades out takes its targets along.
    // Neither sampling nor stepping changes which clips play.
    const std::vector<ClipState*>& active = Active();
    if (sampleDue_ &&
        std::any_of(active.begin(), active.end(), [dt](const ClipState* s) { return s->FadesOutWithin(dt); }))
        Sample();
    finished_.clear();
    // The active list may still hold clips stopped since it was last pruned, hence the test before
    // stepping.
    for (ClipState* state : active)
        if (state->IsPlaying() && state->Step(dt)) finished_.push_back(state);
    if (finished_.empty()) {
        sampleDue_ = true;
        return;
    }
    // Halt rewinds and zeroes the weight, so the sample has to come first. A once clip of length 1
    // at 0.95 stepped by 0.1 is sampled at 1, then returns to 0.
    Sample();
    for (ClipState* state : finished_) state->Halt();
}

void ClipPlayer::Settle() {
    if (sampleDue_) Sample();
}

void ClipPlayer::Sample() {
    sampleDue_ = false;
    // Binding may rebuild the animated node list, which the test for overwritten targets reads
    // below.
    EnsureNodes();
    GatherPlaying();
    // The sample held so far shows only in the targets this one leaves.
    if (heldSampleDue_ && !PoseBlender::WritesEveryTarget(playing_, animatedNodeList_, pose_)) BlendHeldSample();
    // The new sample becomes the held one and the old buffer the next scratch list, both keeping
    // their capacity. An old sample that was not blended is dropped here.
    std::swap(heldSample_, playing_);
    heldSampleDue_ = true;
}

void ClipPlayer::BringPoseUpToDate() {
    // Settling may replace the held sample, so it goes before the blend.
    Settle();
    BlendHeldSample();
}

void ClipPlayer::BlendHeldSample() {
    if (!heldSampleDue_) return;
    heldSampleDue_ = false;
    PoseBlender::Blend(heldSample_, animatedNodeList_, pose_);
}

// The search prevents a second entry, which Advance would step twice in one frame. Insertion keeps
// the order of adding: with clips 0 and 3 active, clip 1 goes between them.
void ClipPlayer::Activate(ClipState& state) {
    if (std::find(active_.begin(), active_.end(), &state) == active_.end()) {
        const auto later = std::upper_bound(active_.begin(), active_.end(), &state,
                                            [](const ClipState* a, const ClipState* b) { return a->order_ < b->order_; });
        active_.insert(later, &state);
    }
    activeDue_ = true;
}

// Prunes only after a clip was activated, so callers still have to check IsPlaying.
const std::vector<ClipState*>& ClipPlayer::Active() {
    if (activeDue_) {
        activeDue_ = false;
        std::erase_if(active_, [](const ClipState* state) { return !state->IsPlaying(); });
    }
    return active_;
}

void ClipPlayer::GatherPlaying() {
    // Highest layer first; within a layer, the order the clips were added in. The list never
    // outgrows the capacity reserved when clips were added.
    playing_.clear();
    for (const ClipState* state : Active()) {
        if (!state->IsPlaying()) continue;
        // Only a strictly lower layer gives way, so equals keep their order: clips added with
        // layers 0, 1, 0 come out as second, first, third.
        const auto below = std::find_if(playing_.begin(), playing_.end(),
                                        [&](const PlayingClip& p) { return p.state->Layer() < state->Layer(); });
        playing_.insert(below, {state, state->SampleTime(), state->Weight(), state->Layer()});
    }
}

const Pose& ClipPlayer::CurrentPose() {
    BringPoseUpToDate();
    return pose_;
}

// The index is looked up after the update, which may bind new nodes and renumber them.
Vector3 ClipPlayer::NodeOffset(std::string_view node) {
    BringPoseUpToDate();
    const int index = nodes_->Find(node);
    return index == NodeHierarchy::kNone ? Vector3::zero() : pose_.NodeOffset(index);
}

}  // namespace engine::animation
