#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ISceneGraph.h"
#include "platform/SceneNode.h"

namespace rr {

// The scene objects of the props, kept hidden when no prop stands on them, so that the props
// laid and cleared beside new rails in play reuse them instead of making and freeing nodes.
// Every template has its own shelf of idle nodes, each a node of that name with its mesh.
class PropNodePool {
  public:
    PropNodePool(ISceneGraph& sceneGraph, SceneNode* parent);
    PropNodePool(const PropNodePool&) = delete;
    PropNodePool& operator=(const PropNodePool&) = delete;

    // Makes at least idle hidden nodes ready for every template of templates and frees the
    // idle nodes of every other template.
    void Prepare(const std::vector<std::string>& templates, std::size_t idle);

    // A shown node of this template: an idle one, or a new one when none is left.
    SceneNode* Take(const std::string& name);
    // Hides the node and keeps it for the next prop of its template; a node of a template
    // no longer kept is destroyed.
    void Give(SceneNode* node);

    std::size_t IdleCount(const std::string& name) const;

  private:
    struct Shelf {
        std::string name;
        std::vector<SceneNode*> idle;
        // Every node of the template, idle or in use, so that all of them fit back on the shelf.
        std::size_t made = 0;
    };

    const Shelf* Find(const std::string& name) const;
    Shelf* Find(const std::string& name);
    // The template's shelf, an empty one added when it has none yet.
    Shelf& ShelfOf(const std::string& name);
    SceneNode* Make(Shelf& shelf);

    ISceneGraph& sceneGraph_;
    SceneNode* parent_;
    std::vector<Shelf> shelves_;
};

}  // namespace rr
