/*
 * Keeps one list of entries per tracked kind and stores each entry's index in the node's own
 * component slot. That index lets Removed take an entry out without searching the list, so list
 * and slot must change together.
 */
#include "platform/TrackedComponents.h"

#include "platform/SceneNode.h"

namespace rr {

const std::vector<TrackedComponents::Entry>& TrackedComponents::NodesWith(
    ComponentTypeId type) const {
    // Static, so the reference handed out for an untracked kind stays valid.
    static const std::vector<Entry> kNone;
    const Kind* kind = Find(type);
    return kind != nullptr ? kind->nodes : kNone;
}

std::uint64_t TrackedComponents::Changes(ComponentTypeId type) const {
    const Kind* kind = Find(type);
    return kind != nullptr ? kind->changes : 0;
}

std::vector<TrackedComponents::Entry>& TrackedComponents::Track(ComponentTypeId type) {
    if (Kind* kind = Find(type))
        return kind->nodes;
    kinds_.push_back(std::make_unique<Kind>(Kind{type, {}}));
    return kinds_.back()->nodes;
}

TrackedComponents::Kind* TrackedComponents::Find(ComponentTypeId type) const {
    for (const std::unique_ptr<Kind>& kind : kinds_) {
        if (kind->type == type)
            return kind.get();
    }
    return nullptr;
}

void TrackedComponents::Attached(SceneNode& node, ComponentTypeId type, NodeComponent& component,
                                 std::size_t& listed) {
    Kind* kind = Find(type);
    if (kind == nullptr)
        return;
    listed = kind->nodes.size();
    kind->nodes.push_back(Entry{&node, &component});
    ++kind->changes;
}

void TrackedComponents::Removed(ComponentTypeId type, std::size_t& listed) {
    if (listed == SceneNode::kUnlisted)
        return;
    Kind* kind = Find(type);
    if (kind == nullptr)
        return;
    std::vector<Entry>& nodes = kind->nodes;
    const Entry last = nodes.back();
    // The last entry fills the gap and its node's slot takes the new index: with 4 entries,
    // removing index 1 moves entry 3 to 1. Removing the last entry needs only the pop.
    if (listed + 1 != nodes.size()) {
        nodes[listed] = last;
        last.node->SlotOf(type)->listed = listed;
    }
    nodes.pop_back();
    ++kind->changes;
    // Marks the slot so that a second call returns at once.
    listed = SceneNode::kUnlisted;
}

}  // namespace rr
