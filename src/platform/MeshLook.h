#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Color.h"
#include "platform/NodeComponent.h"

namespace rr {

// One material slot of a drawn mesh. Every object has its own slots, so a
// colour set here changes this object only (a per-object material instance).
struct MaterialSlot {
    std::string material;
    Color color;
};

// A drawn mesh: which mesh, and a material and colour per slot. The game
// writes it; the renderer reads it.
class MeshLook : public NodeComponent {
  public:
    MeshLook() = default;
    explicit MeshLook(std::string meshName, std::size_t slotCount = 1)
        : mesh(std::move(meshName)), slots(slotCount) {}

    // The mesh asset's name.
    std::string mesh;
    // The renderer's handle for mesh, resolved by the renderer on first use; -1 until then.
    int32_t meshId = -1;
    // Sized once when the object is made; the colour setters never resize it.
    std::vector<MaterialSlot> slots;
    // False: the mesh is not drawn, although the node is shown.
    bool Shown() const { return shown_; }
    void SetShown(bool shown) {
        if (shown_ == shown)
            return;
        shown_ = shown;
        Changed();
    }
    // From now on every change to what the look draws (shown, colour, material) counts one on
    // changes, which must outlive the look: a renderer that keeps a picture of the look sees
    // from it that the picture is out of date.
    void ReportChangesTo(std::uint64_t* changes) { changes_ = changes; }

    std::size_t SlotCount() const { return slots.size(); }

    // Slots that do not exist are ignored (false), as a missing slot is a designer's gap.
    bool SetColor(std::size_t slot, const Color& color) {
        if (slot >= slots.size())
            return false;
        // A colour set again as it was is no change, so that a tint kept each frame does not
        // spoil a kept picture.
        if (!(slots[slot].color == color)) {
            slots[slot].color = color;
            Changed();
        }
        return true;
    }
    // White for a slot that does not exist.
    Color GetColor(std::size_t slot) const {
        return slot < slots.size() ? slots[slot].color : Color{};
    }

    bool SetMaterial(std::size_t slot, std::string material) {
        if (slot >= slots.size())
            return false;
        slots[slot].material = std::move(material);
        Changed();
        return true;
    }
    // Every slot gets this material, as when a renderer's one material is replaced.
    void SetAllMaterials(const std::string& material) {
        for (MaterialSlot& s : slots)
            s.material = material;
        Changed();
    }

  private:
    void Changed() {
        if (changes_ != nullptr)
            ++*changes_;
    }

    bool shown_ = true;
    std::uint64_t* changes_ = nullptr;
};

}  // namespace rr
