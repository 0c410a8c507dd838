#pragma once

#include <string>
#include <vector>

#include "field/IZonePlane.h"
#include "platform/Subscription.h"
#include "platform/Vec.h"

namespace rr {

class IFieldModifier;
class ILog;
class IRailManager;
class ISplineMeshGenerator;
class MeshLook;

// Builds the territory surface from a ring of points just inside the rail loop,
// one per rail, and has the spline mesh generator rebuild the mesh at once. The
// node that draws it carries meshRenderer and a MeshHolder sharing the
// generator's mesh.
class ZonePlane final : public IZonePlane {
  public:
    // computer, meshRenderer (may be null) and height are designer-set.
    ZonePlane(ISplineMeshGenerator& computer, MeshLook* meshRenderer, float height, ILog& log);

    // Rebuilds the surface after every loop change.
    void Init(IFieldModifier& fieldModifier, IRailManager& railManager);

    void GeneratePlane(IRailData* startRail) override;
    void GeneratePlane() override;
    void SetMaterial(const std::string& material) override;

    // The lift of the surface above the rails.
    float height;

  private:
    ISplineMeshGenerator& computer;
    MeshLook* meshRenderer;
    IRailManager* railManager = nullptr;
    ILog& _log;
    // Reused for every build.
    std::vector<Vec3> _points;
    Subscription _fieldUpdate;
};

}  // namespace rr
