#pragma once

#include <string>
#include <vector>

namespace rr {

// Scatters the zone's props beside the loop and clears them from the path of new rails.
class IPropsManager {
  public:
    virtual ~IPropsManager() = default;
    virtual void CreateField() = 0;
    virtual void Clear() = 0;
    // The prop templates of the zone being played, by template name.
    virtual const std::vector<std::string>& propTemplates() const = 0;
    virtual void SetPropTemplates(std::vector<std::string> templates) = 0;
};

}  // namespace rr
