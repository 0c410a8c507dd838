/*
 * Lends out scene nodes by template name and takes them back hidden for reuse. Prepare stocks the
 * shelves for a new set of templates, Take draws from a shelf or makes a node, and Give puts the
 * node back on the shelf that matches its name. The made count of a shelf covers idle and lent
 * nodes alike, and decides when the shelf can go.
 */
#include "scenery/PropNodePool.h"

#include <algorithm>
#include <utility>

#include "platform/MeshLook.h"

namespace rr {

PropNodePool::PropNodePool(ISceneGraph& sceneGraph, SceneNode* parent)
    : sceneGraph_(sceneGraph), parent_(parent) {}

const PropNodePool::Shelf* PropNodePool::Find(const std::string& name) const {
    for (const Shelf& shelf : shelves_) {
        if (shelf.name == name)
            return &shelf;
    }
    return nullptr;
}

PropNodePool::Shelf* PropNodePool::Find(const std::string& name) {
    return const_cast<Shelf*>(std::as_const(*this).Find(name));
}

// The reference holds only until shelves_ next changes, as adding or erasing a shelf can move the
// others.
PropNodePool::Shelf& PropNodePool::ShelfOf(const std::string& name) {
    if (Shelf* shelf = Find(name))
        return *shelf;
    shelves_.push_back(Shelf{name, {}, 0});
    return shelves_.back();
}

SceneNode* PropNodePool::Make(Shelf& shelf) {
    SceneNode* node = sceneGraph_.CreateNode(shelf.name, parent_);
    node->Add<MeshLook>(shelf.name, 2);
    ++shelf.made;
    // Room for every node made means that Give can push one back without allocating.
    shelf.idle.reserve(shelf.made);
    return node;
}

void PropNodePool::Prepare(const std::vector<std::string>& templates, std::size_t idle) {
    for (Shelf& shelf : shelves_) {
        if (std::find(templates.begin(), templates.end(), shelf.name) != templates.end())
            continue;
        for (SceneNode* node : shelf.idle)
            sceneGraph_.Destroy(node);
        // With 5 nodes made and 2 idle, the 2 are destroyed and made drops to 3, so the shelf
        // stays for the 3 still lent out.
        shelf.made -= shelf.idle.size();
        shelf.idle.clear();
    }
    // A shelf whose nodes are all gone is dropped; one with nodes still in use stays for them.
    shelves_.erase(std::remove_if(shelves_.begin(), shelves_.end(),
                                  [](const Shelf& shelf) { return shelf.made == 0; }),
                   shelves_.end());
    for (const std::string& name : templates) {
        Shelf& shelf = ShelfOf(name);
        while (shelf.idle.size() < idle) {
            SceneNode* node = Make(shelf);
            node->SetActive(false);
            shelf.idle.push_back(node);
        }
    }
}

SceneNode* PropNodePool::Take(const std::string& name) {
    Shelf& shelf = ShelfOf(name);
    if (shelf.idle.empty())
        return Make(shelf);
    SceneNode* node = shelf.idle.back();
    shelf.idle.pop_back();
    node->SetActive(true);
    return node;
}

// Each node must be given back once per Take; a second time would shelve it twice and let two
// props share it.
void PropNodePool::Give(SceneNode* node) {
    if (!node)
        return;
    Shelf* shelf = Find(node->Name());
    if (!shelf) {
        sceneGraph_.Destroy(node);
        return;
    }
    node->SetActive(false);
    shelf->idle.push_back(node);
}

std::size_t PropNodePool::IdleCount(const std::string& name) const {
    const Shelf* shelf = Find(name);
    return shelf ? shelf->idle.size() : 0;
}

}  // namespace rr
